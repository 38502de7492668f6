#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The one shared random generator (main thread). A Mersenne Twister with our
// own mapping to ranges, so a seeded run draws the same numbers on every
// platform and standard library.
namespace engine::Random {

void Seed(uint32_t seed);
uint32_t NextU32();
// Uniform in [minInclusive, maxExclusive); minInclusive when max <= min.
int Range(int minInclusive, int maxExclusive);
// Uniform in [minInclusive, maxInclusive] (24-bit resolution).
float Range(float minInclusive, float maxInclusive);
// Uniform in [0, 1], both ends included.
float Value();

// An id of capital letters and digits: each character is a fair choice
// between a letter and a digit, then a uniform one of those, drawn from the system's non-deterministic source
// (it does not touch the shared generator).
std::string RandomUid(size_t length);

}  // namespace engine::Random
