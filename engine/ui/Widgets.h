#pragma once
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// A selectable that raises onClick when tapped (down and up on it without a
// drag in between) while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEvent& e) override;
    // Raises onClick as a tap would (when interactable).
    void Press();
    void Describe(FieldVisitor& v);
};

// An on/off switch: a tap flips it; `graphic` (the check mark) shows while
// it is on. In a group, switching one on switches the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    // Sets the value without raising the event (the group still keeps at most one on).
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEvent& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v);

private:
    void Set(bool on, bool notify);
    void ShowGraphic(bool instant);
    bool _isOn = true;
    Ref<ToggleGroup> _group;
};

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Switches the others off (raising their events) because `t` went on.
    void NotifyToggleOn(Toggle* t, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    void Describe(FieldVisitor& v);

private:
    std::vector<Ref<Toggle>> _toggles;
};

enum class SliderDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
const EnumInfo& EnumInfoOf(SliderDirection);

// A value between minValue and maxValue, shown by a fill rectangle and a
// handle; pressing or dragging in the slider's rectangle sets it.
class Slider : public Selectable, public IDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UIEvent<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEnable() override;
    void Describe(FieldVisitor& v);
    void UpdateVisuals();

private:
    void Set(float v, bool notify);
    void SetFromPointer(Vec2 screen);
    float _value = 0;
};

enum class ScrollbarDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
const EnumInfo& EnumInfoOf(ScrollbarDirection);

// A bar with a handle whose length is `size` (0..1) of the bar and whose
// position is `value` (0..1); dragging the handle sets the value.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    Ref<RectTransform> handleRect;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    UIEvent<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float Size() const { return _size; }
    void SetSize(float s);

    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEnable() override;
    void Describe(FieldVisitor& v);
    void UpdateVisuals();

private:
    float _value = 0;
    float _size = 0.2f;
    Vec2 _dragOffset{};
};

}  // namespace engine
