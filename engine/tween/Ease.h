#pragma once
#include <cstdint>

namespace engine {

struct EnumInfo;

// Easing curves: map the linear progress of a tween (0..1) to the progress
// of its value. OutQuad is what a tween gets unless it asks for another.
enum class Ease : uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    OutBack,  // overshoots the end a little, then settles
};
const EnumInfo& EnumInfoOf(Ease);

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for a linear progress t (clamped to 0..1). Every curve
// gives 0 at 0 and 1 at 1.
float ApplyEase(Ease ease, float t);

}  // namespace engine
