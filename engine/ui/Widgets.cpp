/*
 * Turns pointer events and setter calls into the state of buttons, toggles, sliders and
 * scrollbars, then shows that state and raises events. Toggles and sliders funnel their setters
 * into a private Set, whose notify flag decides whether listeners hear of a change. A toggle going
 * on tells its group, which switches the others off through their own setters. Sliders and
 * scrollbars draw by moving the anchors of the rectangles assigned to them, and read the pointer
 * back as a fraction of those rectangles' parent.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

const EnumInfo& EnumInfoOf(SliderDirection) {
    static constexpr EnumEntry names[] = {
        {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}};
    static constexpr EnumInfo info{names};
    return info;
}

const EnumInfo& EnumInfoOf(ScrollbarDirection) {
    static constexpr EnumEntry names[] = {
        {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}};
    static constexpr EnumInfo info{names};
    return info;
}

// Button

void Button::OnPointerClick(PointerEvent&) {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
}

void ToggleGroup::Describe(FieldVisitor& v) {
    v.Field("allowSwitchOff", allowSwitchOff);
}

// Toggle

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    // An inactive toggle or a disabled group skips this rule, so the toggle can then go off even
    // as the last one on.
    if (!on && _group && _group->Enabled() && !_group->allowSwitchOff && IsActiveAndEnabled()) {
        // The last toggle of a group that must keep one on stays on.
        bool otherOn = false;
        for (Toggle* t : _group->ActiveToggles()) otherOn = otherOn || t != this;
        if (!otherOn) return;
    }
    // Stored before the group is told: switching the others off runs this same method on them, and
    // their test for another toggle being on must already find this one. With A on and B switched
    // on, A's event comes before B's.
    _isOn = on;
    if (on && _group && _group->Enabled() && IsActiveAndEnabled()) _group->NotifyToggleOn(this, notify);
    ShowGraphic(false);
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0 : 0.1f, true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group.Get() == group) return;
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(this);
    _group = Ref<ToggleGroup>(group);
    if (group && IsActiveAndEnabled()) {
        // Registration comes first, since a toggle told to go off looks for another one on among
        // the registered toggles. Unlike OnEnable, joining raises the others' events.
        group->RegisterToggle(this);
        if (_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = _group.Get()) {
        g->RegisterToggle(this);
        if (_isOn) g->NotifyToggleOn(this, false);
    }
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = _group.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
    v.Field("isOn", _isOn);
    v.Field("graphic", graphic);
    v.Field("group", _group);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : _toggles)
        if (r.Get() == t) return;
    _toggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(_toggles, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Walks a copy, because listeners run inside the loop and may register or unregister toggles,
    // which would invalidate iterators into _toggles.
    const auto list = _toggles;
    for (auto& r : list) {
        Toggle* t = r.Get();
        if (!t || t == on || !t->IsOn()) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& r : _toggles)
        if (r && r->IsOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : _toggles)
        if (r && r->IsOn()) out.push_back(r.Get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    // With the flag off, the last toggle on would refuse to go off in Toggle::Set, so the rule is
    // lifted for the loop and the previous setting put back after it.
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;
    const auto list = _toggles;
    for (auto& r : list)
        if (Toggle* t = r.Get()) {
            if (notify)
                t->SetIsOn(false);
            else
                t->SetIsOnWithoutNotify(false);
        }
    allowSwitchOff = keep;
}

// Slider

float Slider::NormalizedValue() const {
    // Avoids a division by zero for an empty range. A reversed range works too: from 10 to 0, a
    // value of 7.5 gives -2.5 / -10 = 0.25.
    if (maxValue == minValue) return 0;
    return Clamp01((_value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Lerp(minValue, maxValue, Clamp01(n)));
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    // std::clamp needs the lower bound first, and minValue may be the larger one.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    const bool changed = v != _value;
    // The rectangles are placed even when the value stays the same, which OnEnable relies on to
    // show the starting value. The event comes last, so listeners read the new value.
    _value = v;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    auto set = [axis](Vec2 v, float value) {
        if (axis == 0)
            v.x = value;
        else
            v.y = value;
        return v;
    };
    if (RectTransform* f = fillRect.Get()) {
        // The fill grows from the starting edge: at n = 0.25 it spans 0 to 0.25, or 0.75 to 1 when
        // reversed. The other axis stays at full stretch.
        Vec2 min{0, 0}, max{1, 1};
        if (reversed)
            min = set(min, 1 - n);
        else
            max = set(max, n);
        f->SetAnchors(min, max);
    }
    if (RectTransform* h = handleRect.Get()) {
        const float p = reversed ? 1 - n : n;
        h->SetAnchors(set({0, 0}, p), set({1, 1}, p));
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    // Anchors are fractions of the parent's rectangle, so the pointer is measured in the parent of
    // the handle, or else of the fill; the slider's own rectangle is the last resort.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get(); h && h->GetNode()->Parent())
        area = h->GetNode()->Parent()->GetComponent<RectTransform>();
    if (!area)
        if (RectTransform* f = fillRect.Get(); f && f->GetNode()->Parent())
            area = f->GetNode()->Parent()->GetComponent<RectTransform>();
    if (!area && GetNode()) area = GetNode()->GetComponent<RectTransform>();
    Vec2 local;
    if (!area || !area->ScreenToLocal(screen, local)) return;
    const UIRect r = area->Rect();
    const bool vertical =
        direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // With r.y = -50, a height of 200 and local.y = 100, n is 150 / 200 = 0.75, which TopToBottom
    // turns into 0.25. No extent gives 0.
    float n = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                       : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    n = Clamp01(n);
    SetNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEvent& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a value written straight to the field into range, and rounds it for whole numbers,
    // without an event.
    Set(_value, false);
}

void Slider::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
    v.Field("fillRect", fillRect);
    v.Field("handleRect", handleRect);
    v.Field("direction", direction);
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
    v.Field("wholeNumbers", wholeNumbers);
    v.Field("value", _value);
}

// Scrollbar

void Scrollbar::SetValue(float v) {
    v = Clamp01(v);
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    onValueChanged.Invoke(_value);
}

void Scrollbar::SetValueWithoutNotify(float v) {
    _value = Clamp01(v);
    UpdateVisuals();
}

void Scrollbar::SetSize(float s) {
    s = Clamp01(s);
    if (s == _size) return;
    _size = s;
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect.Get();
    if (!h) return;
    const bool vertical =
        direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom;
    const bool reversed =
        direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
    // The handle takes _size of the bar, so only the rest is left to travel. At size 0.2 and value
    // 0.5 it spans 0.4 to 0.6; reversed at value 0 it spans 0.8 to 1.
    const float movement = (1 - _size) * (reversed ? 1 - _value : _value);
    Vec2 min{0, 0}, max{1, 1};
    if (vertical) {
        min.y = movement;
        max.y = movement + _size;
    } else {
        min.x = movement;
        max.x = movement + _size;
    }
    h->SetAnchors(min, max);
}

void Scrollbar::OnBeginDrag(PointerEvent& e) {
    _dragOffset = e.position;
}

void Scrollbar::OnDrag(PointerEvent& e) {
    if (!IsInteractable() || !GetNode()) return;
    RectTransform* area = handleRect && handleRect->GetNode()->Parent()
                              ? handleRect->GetNode()->Parent()->GetComponent<RectTransform>()
                              : GetNode()->GetComponent<RectTransform>();
    Vec2 local;
    if (!area || !area->ScreenToLocal(e.position, local)) return;
    const UIRect r = area->Rect();
    const bool vertical =
        direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom;
    const bool reversed =
        direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
    const float len = (vertical ? r.height : r.width) * (1 - _size);
    if (len <= 0) return;
    // Half the handle is taken off so that its centre goes under the pointer. On a bar 100 wide at
    // size 0.2, a pointer 50 from the left gives (50 - 10) / 80 = 0.5.
    const float pos =
        (vertical ? local.y - r.y : local.x - r.x) - (vertical ? r.height : r.width) * _size * 0.5f;
    const float n = Clamp01(pos / len);
    SetValue(reversed ? 1 - n : n);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
    v.Field("handleRect", handleRect);
    v.Field("direction", direction);
    v.Field("value", _value);
    v.Field("size", _size);
}

}  // namespace engine
