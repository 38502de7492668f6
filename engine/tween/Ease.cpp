/*
 * Maps linear progress to eased progress with one closed formula per curve, and holds the table
 * that names the curves for reflection.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

const EnumInfo& EnumInfoOf(Ease) {
    // The numbers repeat the order of the enumerators in Ease.h, so a curve added in the middle
    // there shifts every later number here.
    static constexpr EnumEntry names[] = {
        {"Linear", 0},     {"InQuad", 1}, {"OutQuad", 2}, {"InOutQuad", 3}, {"InCubic", 4}, {"OutCubic", 5},
        {"InOutCubic", 6}, {"InSine", 7}, {"OutSine", 8}, {"InOutSine", 9}, {"OutBack", 10}};
    static constexpr EnumInfo info{names};
    return info;
}

float ApplyEase(Ease ease, float t) {
    constexpr float kPi = 3.14159265358979f;
    // Returning the ends exactly keeps rounding in the sine curves from leaving a tween slightly
    // off its end value.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            const float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(kPi * t)) / 2;
        case Ease::OutBack: {
            // Since c3 is c1 + 1, the curve starts at 1 - c3 + c1 = 0. Halfway, u = -0.5 gives
            // about 1.088, already past the end.
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            const float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

}  // namespace engine
