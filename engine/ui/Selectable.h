#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class FieldVisitor;
class Graphic;
struct EnumInfo;

enum class SelectionState : uint8_t { Normal, Highlighted, Pressed, Selected, Disabled };
const EnumInfo& EnumInfoOf(SelectionState);

enum class SelectableTransition : uint8_t { None, ColorTint };
const EnumInfo& EnumInfoOf(SelectableTransition);

// The tint of each state; the tint is colour × multiplier, faded in over
// fadeDuration seconds of unscaled time.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    Color ColorOf(SelectionState s) const;
    void Describe(FieldVisitor& v);
};

// A widget the pointer works: interactable or not (also switched off by a
// canvas group above), with a state (normal, pressed, selected, disabled)
// that tints its target graphic. A non-interactable selectable declines the
// pointer, which then goes on to what lies below or above it.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    // The graphic tinted by the state (default: the first graphic of the node).
    Ref<Graphic> targetGraphic;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool on);
    // Interactable, and no canvas group above forbids it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }
    SelectionState CurrentState() const { return _state; }

    bool AcceptsPointer() const override { return IsInteractable(); }
    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float dt) override;
    void Describe(FieldVisitor& v);

protected:
    // After every change of state, once the tint transition has started.
    virtual void OnStateTransition(SelectionState /*state*/, bool /*instant*/) {}
    void EvaluateState(bool instant);

private:
    SelectionState Compute() const;
    bool _interactable = true;
    bool _pressed = false;
    SelectionState _state = SelectionState::Normal;
    bool _hasState = false;
};

}  // namespace engine
