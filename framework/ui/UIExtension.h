#pragma once
#include <cstdint>

#include "engine/ui/RectTransform.h"

namespace engine {
struct EnumInfo;
}

namespace Orlenta {

// Where a rectangle's anchors go (the values are the numbers templates use).
enum class AnchorPresets : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottonCenter = 7,
    BottomRight = 8,
    BottomStretch = 9,  // leaves the anchors as they are
    VertStretchLeft = 10,
    VertStretchRight = 11,
    VertStretchCenter = 12,
    HorStretchTop = 13,
    HorStretchMiddle = 14,
    HorStretchBottom = 15,
    StretchAll = 16,  // also zeroes the size difference
};
const engine::EnumInfo& EnumInfoOf(AnchorPresets);

// Where a rectangle's pivot goes.
enum class PivotPresets : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};
const engine::EnumInfo& EnumInfoOf(PivotPresets);

// Small helpers on rectangles.
class UIExtension {
public:
    // The anchored position becomes (offsetX, offsetY), then the anchors
    // take the preset's place. A null rectangle is ignored.
    static void SetAnchor(engine::RectTransform* source, AnchorPresets allign, float offsetX = 0,
                          float offsetY = 0);
    // The pivot of the preset; a value outside the presets changes nothing.
    static void SetPivot(engine::RectTransform* source, PivotPresets preset);
};

}  // namespace Orlenta
