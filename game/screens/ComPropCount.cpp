/*
 * Draws a prop's icon with its amount beside it. One kind of counter follows the bag: a GetProp or
 * UseProp event reaches OnPropChange, the subclass's OnPropUpdate decides whether the prop
 * concerns it, and ShowProp then sets the number or starts ShowTextTask to run it there over
 * frames. The other kind shows the icon and count it is handed and listens to nothing. ShowProp
 * and the task share _curCount, the number on display, so an animation that is cut short continues
 * from what the player last saw.
 */
#include "game/screens/ComPropCount.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Time.h"
#include "framework/GameEvent.h"
#include "game/manage/BagManager.h"
#include "game/manage/IconManager.h"
#include "game/manage/ManageSupport.h"
#include "game/screens/CountText.h"

namespace Chaatara::Game {

namespace {
using Orlenta::GameEvent;
using Orlenta::GameEventType;

void SetCountText(engine::Label* label, int64_t count) {
    if (label) label->SetText(GetTextCount(count));
}
}  // namespace

void GetIconToImage(engine::Image* target, int32_t iconID) {
    if (!target) return;
    std::shared_ptr<engine::Sprite> sprite = IconManager::Instance()->GetIcon(iconID);
    // Read before the move below, which leaves the local pointer empty.
    const bool found = sprite != nullptr;
    target->SetSprite(std::move(sprite));
    target->SetEnabled(found);
}

std::string PropNameKey(int32_t propID) {
    const auto tables = Manage::CurrentTables();
    const cfg::Prop* prop = tables ? tables->TbProp().GetOrDefault(propID) : nullptr;
    return prop && !prop->Name.empty() ? prop->Name : "prop_name_" + std::to_string(propID);
}

int32_t PropIconId(int32_t propID) {
    const auto tables = Chaatara::Manage::CurrentTables();
    const cfg::Prop* row = tables ? tables->TbProp().GetOrDefault(propID) : nullptr;
    return row ? row->IconId : 0;
}

// ---- ComPropCount

void ComPropCount::OnAddListener() {
    UISubView::OnAddListener();
    auto* events = GameEvent::Instance();
    events->AddListener(GameEventType::GetProp, this, &ComPropCount::OnPropChange);
    events->AddListener(GameEventType::UseProp, this, &ComPropCount::OnPropChange);
}

void ComPropCount::OnRemoveListener() {
    UISubView::OnRemoveListener();
    StopCounting();
    // Without an event hub there is nothing to detach from, and asking for the instance is
    // avoided.
    if (!GameEvent::HasInstance()) return;
    auto* events = GameEvent::Instance();
    events->RemoveListener(GameEventType::GetProp, this, &ComPropCount::OnPropChange);
    events->RemoveListener(GameEventType::UseProp, this, &ComPropCount::OnPropChange);
}

void ComPropCount::OnPropChange(int32_t propID, int32_t) {
    OnPropUpdate(propID);
}

void ComPropCount::StopCounting() {
    // Zero means no routine is running, so calling this on an idle counter does nothing.
    if (_showTextRoutine != 0) StopRoutine(_showTextRoutine);
    _showTextRoutine = 0;
}

void ComPropCount::ShowProp(int32_t propID, bool needTween) {
    GetIconToImage(_icon.Get(), PropIconId(propID));
    const int32_t count = BagManager::Instance()->GetPropCount(propID);
    if (!needTween) {
        StopCounting();
        _curCount = count;
        SetCountText(_txtCount.Get(), count);
        return;
    }
    // A new change stops the running animation where it stands.
    StopCounting();
    if (!IsActiveAndEnabled()) {
        // A hidden counter has no frames to count on: it shows the value when opened.
        _curCount = count;
        SetCountText(_txtCount.Get(), count);
        return;
    }
    _showTextRoutine = StartRoutine(ShowTextTask(count));
}

void ComPropCount::OnUpdate(float dt) {
    // Stops exactly at zero, the value ShowTextTask waits for before it starts to count.
    if (_holdSeconds > 0) _holdSeconds = std::max(0.0f, _holdSeconds - dt);
}

engine::Routine ComPropCount::ShowTextTask(int32_t count) {
    // Props still flying here: the count starts as the first of them lands.
    while (_holdSeconds > 0) co_await engine::NextFrame{};
    // Taken once, after the hold, so the speed stays the same for the whole run. The 64-bit type
    // keeps the difference of two int32 values from overflowing.
    const int64_t delta = int64_t{count} - _curCount;
    while (_curCount != count) {
        co_await engine::NextFrame{};
        const double dt = engine::Time::DeltaTime();
        if (delta < 0) {
            // Falling runs at twice the rising speed: from 100 to 40 with frames of 0.25 s, each
            // step is 0.25 * -60 * 2 = -30, so two frames do it. The limit of -1 keeps a small
            // difference moving, and the max below stops it at the target.
            const int64_t step = static_cast<int64_t>(std::min(dt * static_cast<double>(delta) * 2.0, -1.0));
            _curCount = static_cast<int32_t>(std::max<int64_t>(count, int64_t{_curCount} + step));
        } else {
            // From 40 to 100 with frames of 0.25 s each step is 15, so the count arrives in four
            // frames, about a second. At least 1 is added per frame, or a small difference would
            // truncate to 0 and never end.
            const int64_t step = static_cast<int64_t>(std::max(dt * static_cast<double>(delta), 1.0));
            _curCount = static_cast<int32_t>(std::min<int64_t>(count, int64_t{_curCount} + step));
        }
        SetCountText(_txtCount.Get(), _curCount);
    }
    // The task clears its own id at the end, so IsCounting turns false and StopCounting has no
    // finished routine to stop.
    _showTextRoutine = 0;
}

void ComPropCount::Describe(engine::FieldVisitor& v) {
    v.Field("_icon", _icon);
    v.Field("_txtCount", _txtCount);
}

// ---- ComItemCount

void ComItemCount::ShowItem(int32_t itemID, int64_t count) {
    GetIconToImage(_icon.Get(), PropIconId(itemID));
    SetCountText(_txtCount.Get(), count);
}

void ComItemCount::Describe(engine::FieldVisitor& v) {
    v.Field("_icon", _icon);
    v.Field("_txtCount", _txtCount);
}

}  // namespace Chaatara::Game
