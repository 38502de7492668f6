#pragma once
#include <cstdint>

namespace Chaatara::Game {

// What the cooking scene is doing: only Game lets the day run (clock,
// arrivals, touches, automatic equipment work).
enum class Mode : int32_t { Game = 0, Upgrade = 1 };

}  // namespace Chaatara::Game
