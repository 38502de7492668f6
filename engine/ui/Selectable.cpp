/*
 * Reduces a widget's interactable, pressed and selected conditions to one SelectionState and tints
 * the target graphic to match. The pointer handlers and SetInteractable change a flag and then
 * call EvaluateState, which asks Compute for the state and acts only when it differs from the last
 * one or the call is instant. OnUpdate repeats that check, so changes made elsewhere, such as a
 * canvas group switched above or a new selection in UISystem, show up without a notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine {

const EnumInfo& EnumInfoOf(SelectionState) {
    static constexpr EnumEntry names[] = {
        {"Normal", 0}, {"Highlighted", 1}, {"Pressed", 2}, {"Selected", 3}, {"Disabled", 4}};
    static constexpr EnumInfo info{names};
    return info;
}

const EnumInfo& EnumInfoOf(SelectableTransition) {
    static constexpr EnumEntry names[] = {{"None", 0}, {"ColorTint", 1}};
    static constexpr EnumInfo info{names};
    return info;
}

Color ColorBlock::ColorOf(SelectionState s) const {
    switch (s) {
        case SelectionState::Normal:
            return normalColor;
        case SelectionState::Highlighted:
            return highlightedColor;
        case SelectionState::Pressed:
            return pressedColor;
        case SelectionState::Selected:
            return selectedColor;
        case SelectionState::Disabled:
            return disabledColor;
    }
    // Reached only when s holds a value outside the enum.
    return Color::White();
}

void ColorBlock::Describe(FieldVisitor& v) {
    v.Field("normalColor", normalColor);
    v.Field("highlightedColor", highlightedColor);
    v.Field("pressedColor", pressedColor);
    v.Field("selectedColor", selectedColor);
    v.Field("disabledColor", disabledColor);
    v.Field("colorMultiplier", colorMultiplier);
    v.Field("fadeDuration", fadeDuration);
}

void Selectable::SetInteractable(bool on) {
    if (_interactable == on) return;
    _interactable = on;
    // Drops a press in progress, so the widget does not come back as Pressed if it is switched on
    // again before the finger lifts.
    if (!on) _pressed = false;
    // Before creation only the flag is stored; OnEnable evaluates the state later.
    if (IsCreated()) EvaluateState(false);
}

bool Selectable::IsInteractable() const {
    return _interactable && GroupsAllowInteraction(GetNode());
}

// The order of the tests is the priority: a widget both pressed and selected reads Pressed, and
// turns Selected once the press ends. Highlighted is not produced here.
SelectionState Selectable::Compute() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pressed) return SelectionState::Pressed;
    if (UISystem* ui = UISystem::Current(); ui && GetNode() && ui->Selected() == GetNode())
        return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::EvaluateState(bool instant) {
    const SelectionState s = Compute();
    // _hasState lets the first evaluation through even when the state equals the initial Normal.
    // An instant call also passes, to put the tint in place without a fade.
    if (_hasState && s == _state && !instant) return;
    _state = s;
    _hasState = true;
    if (transition == SelectableTransition::ColorTint)
        if (Graphic* g = targetGraphic.Get()) {
            const Color c = colors.ColorOf(s);
            // The multiplier scales alpha too: with 0.5, the default pressed colour 0.78 becomes
            // 0.39 and its alpha 1 becomes 0.5.
            const float m = colors.colorMultiplier;
            g->CrossFadeColor({c.r * m, c.g * m, c.b * m, c.a * m}, instant ? 0 : colors.fadeDuration, true,
                              true);
        }
    OnStateTransition(s, instant);
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!IsInteractable()) return;
    _pressed = true;
    EvaluateState(false);
}

void Selectable::OnPointerUp(PointerEvent&) {
    _pressed = false;
    EvaluateState(false);
}

void Selectable::OnEnable() {
    if (!targetGraphic && GetNode()) targetGraphic = Ref<Graphic>(GetNode()->GetComponent<Graphic>());
    _pressed = false;
    EvaluateState(true);
}

void Selectable::OnDisable() {
    _pressed = false;
    // Makes the next evaluation count as the first one, whatever _state still holds.
    _hasState = false;
    if (transition == SelectableTransition::ColorTint)
        if (Graphic* g = targetGraphic.Get()) g->CrossFadeColor(Color::White(), 0, true, true);
}

void Selectable::OnUpdate(float) {
    EvaluateState(false);
}

void Selectable::Describe(FieldVisitor& v) {
    v.Field("interactable", _interactable);
    v.Field("transition", transition);
    v.Field("colors", colors);
    v.Field("targetGraphic", targetGraphic);
}

}  // namespace engine
