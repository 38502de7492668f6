#include "game/cooking/DayRandom.h"

namespace Chaatara::Game {

int DayRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift of a 32-bit draw: the same numbers on every standard library.
    const uint64_t draw = static_cast<uint32_t>(_engine());
    return minInclusive + static_cast<int>((draw * span) >> 32);
}

float DayRandom::Value() {
    const uint32_t bits = static_cast<uint32_t>(_engine()) >> 8;  // 24 bits
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float DayRandom::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace Chaatara::Game
