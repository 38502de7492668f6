/*
 * Extends the button's colour tint to the graphics below it. OnCreate collects them once, and each
 * state change then picks the state's colour, scales it and cross-fades all collected graphics
 * that still exist.
 */
#include "framework/ui/UIButton.h"

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orlenta {

void UIButton::OnCreate() {
    engine::Button::OnCreate();
    _targetGraphics.clear();
    std::vector<engine::Graphic*> graphics;
    // The true includes inactive children, so an icon switched on later is tinted too; graphics
    // added after this point are not in the list.
    GetNode()->GetComponentsInChildren<engine::Graphic>(graphics, true);
    for (engine::Graphic* g : graphics) _targetGraphics.emplace_back(g);
}

void UIButton::OnStateTransition(engine::SelectionState state, bool instant) {
    engine::Button::OnStateTransition(state, instant);
    // The base class has already handled its own transition; the child tint applies only in
    // ColorTint mode.
    if (!transChildImageColor || transition != engine::SelectableTransition::ColorTint) return;
    engine::Color c = engine::Color::White();
    switch (state) {
        case engine::SelectionState::Normal:
            c = colors.normalColor;
            break;
        case engine::SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case engine::SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case engine::SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case engine::SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    const float m = colors.colorMultiplier;
    // The multiplier scales alpha as well: with 1.5, a red of 0.6 becomes 0.9 and an alpha of 0.5
    // becomes 0.75.
    const engine::Color target{c.r * m, c.g * m, c.b * m, c.a * m};
    const float duration = instant ? 0.0f : colors.fadeDuration;
    for (auto& ref : _targetGraphics)
        if (engine::Graphic* g = ref.Get()) g->CrossFadeColor(target, duration, true, true);
}

void UIButton::Describe(engine::FieldVisitor& v) {
    engine::Button::Describe(v);
    v.Field("transChildImageColor", transChildImageColor);
}

}  // namespace Orlenta
