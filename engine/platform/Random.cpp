#include "engine/platform/Random.h"

#include <random>

namespace engine::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 gen{[] {
        std::random_device rd;
        return rd();
    }()};
    return gen;
}

// Uniform in [0, span) for span >= 1: multiply-shift with rejection (Lemire).
template <typename Next>
uint32_t Below(uint32_t span, Next&& next) {
    uint64_t m = uint64_t{next()} * span;
    auto low = static_cast<uint32_t>(m);
    if (low < span) {
        const uint32_t threshold = static_cast<uint32_t>(-span) % span;
        while (low < threshold) {
            m = uint64_t{next()} * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

}  // namespace

void Seed(uint32_t seed) {
    Generator().seed(seed);
}

uint32_t NextU32() {
    return static_cast<uint32_t>(Generator()());
}

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<uint32_t>(int64_t{maxExclusive} - int64_t{minInclusive});
    return static_cast<int>(int64_t{minInclusive} + Below(span, NextU32));
}

float Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.
    return static_cast<float>(NextU32() >> 8) / 16777215.0f;
}

float Range(float minInclusive, float maxInclusive) {
    const float v = Value();
    if (v >= 1.0f) return maxInclusive;
    return minInclusive + (maxInclusive - minInclusive) * v;
}

std::string RandomUid(size_t length) {
    // Each character: a fair coin between a capital letter and a digit, then
    // a uniform letter or digit (the player ids' long-standing rule).
    std::random_device rd;
    auto next = [&rd]() { return static_cast<uint32_t>(rd()); };
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        if (Below(2, next) == 1) {
            out.push_back(static_cast<char>('A' + Below(26, next)));
        } else {
            out.push_back(static_cast<char>('0' + Below(10, next)));
        }
    }
    return out;
}

}  // namespace engine::Random
