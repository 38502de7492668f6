#pragma once
#include <cstdint>

namespace Chaatara::Game {

// A waiting customer's mood, by the share of patience left.
enum class MoodType : int32_t { Happy = 0, Normal = 1, Sad = 2, Angry = 3 };

const char* MoodName(int32_t mood);

}  // namespace Chaatara::Game
