/*
 * Places a rectangle's anchors and pivot from named presets and supplies the name tables for both
 * preset enums. The setters ignore a null rectangle and convert a preset to the engine's enum by
 * its number, so the numbers must stay in step with the engine's.
 */
#include "framework/ui/UIExtension.h"

#include "engine/reflect/TypeRegistry.h"

namespace Orlenta {

// The unnamed parameter only selects the overload by enum type; its value is not used. Names and
// numbers here mirror the enum in the header, including the spelling BottonCenter for 7, so a
// change to one needs the same change in the other.
const engine::EnumInfo& EnumInfoOf(AnchorPresets) {
    static constexpr engine::EnumEntry names[] = {{"TopLeft", 0},
                                                  {"TopCenter", 1},
                                                  {"TopRight", 2},
                                                  {"MiddleLeft", 3},
                                                  {"MiddleCenter", 4},
                                                  {"MiddleRight", 5},
                                                  {"BottomLeft", 6},
                                                  {"BottonCenter", 7},
                                                  {"BottomRight", 8},
                                                  {"BottomStretch", 9},
                                                  {"VertStretchLeft", 10},
                                                  {"VertStretchRight", 11},
                                                  {"VertStretchCenter", 12},
                                                  {"HorStretchTop", 13},
                                                  {"HorStretchMiddle", 14},
                                                  {"HorStretchBottom", 15},
                                                  {"StretchAll", 16}};
    // Both the table and the info are static because the returned reference must outlive the call.
    static constexpr engine::EnumInfo info{names};
    return info;
}

const engine::EnumInfo& EnumInfoOf(PivotPresets) {
    // The nine values run row by row from the top, three to a row: BottomCenter is row 2, column
    // 1, so 2 * 3 + 1 = 7.
    static constexpr engine::EnumEntry names[] = {{"TopLeft", 0},    {"TopCenter", 1},    {"TopRight", 2},
                                                  {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                                  {"BottomLeft", 6}, {"BottomCenter", 7}, {"BottomRight", 8}};
    static constexpr engine::EnumInfo info{names};
    return info;
}

void UIExtension::SetAnchor(engine::RectTransform* source, AnchorPresets allign, float offsetX,
                            float offsetY) {
    if (!source) return;
    // The framework's presets carry the engine's numbers.
    source->SetAnchorPreset(static_cast<engine::AnchorPreset>(allign), {offsetX, offsetY});
}

void UIExtension::SetPivot(engine::RectTransform* source, PivotPresets preset) {
    if (!source) return;
    // The cast keeps the number, so MiddleCenter goes over as 4.
    source->SetPivotPreset(static_cast<engine::PivotPreset>(preset));
}

}  // namespace Orlenta
