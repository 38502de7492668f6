#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace Chaatara::Game {

// A random stream of its own for one working day: seeded once when the day
// starts, so that draws made elsewhere (effects, sounds) never shift what the
// day's customers and orders draw.
class DayRandom {
public:
    void Seed(uint32_t seed) { _engine.seed(seed); }
    // Uniform in [minInclusive, maxExclusive); minInclusive when max <= min.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    float Value();

    // Each position in turn swapped with a position drawn from the whole list.
    template <class T>
    void Shuffle(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        for (int i = 0; i < n; ++i) std::swap(list[i], list[Range(0, n)]);
    }

private:
    std::mt19937 _engine{5489u};
};

}  // namespace Chaatara::Game
