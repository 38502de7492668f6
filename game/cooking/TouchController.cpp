/*
 * Gives touches to handlers that carry products, and ends a carry when its finger, the day or the
 * scene does. A handler in use sits either in touchHandlers, bound to a finger, or in _holding,
 * waiting for the next touch after a tap picked something up; otherwise it rests in the pool.
 * OnUpdate runs ProcessTouches while the kitchen day runs and EndAllDrags once when it stops.
 * CancelDrag is used where the product goes back, ForgetDrag where the handler just lets go of it.
 */
#include "game/cooking/TouchController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "game/cooking/KitchenDay.h"
#include "game/data/SettingManager.h"

namespace Chaatara::Game {

namespace {
std::optional<bool> s_tapToMoveOverride;
}

// An override wins even when it is false; without one, a settings manager that is absent or not
// yet initialized counts as off.
bool TouchController::TapToMove() {
    if (s_tapToMoveOverride) return *s_tapToMoveOverride;
    return SettingManager::HasInstance() && SettingManager::Instance()->Initialized() &&
           SettingManager::Instance()->TapToMove();
}

void TouchController::SetTapToMoveOverride(std::optional<bool> on) {
    s_tapToMoveOverride = on;
}

void TouchController::AddTouchHandler(TouchHandler* handler) {
    if (!handler) return;
    // Compares handlers by value, not by address, as RemoveHandler does too; RecycleTouchHandler
    // goes by address.
    auto same = [handler](const TouchHandler* h) { return *h == *handler; };
    if (std::find_if(touchHandlers.begin(), touchHandlers.end(), same) != touchHandlers.end()) return;
    touchHandlers.push_back(handler);
}

void TouchController::RemoveHandler(TouchHandler* handler) {
    if (!handler) return;
    auto same = [handler](const TouchHandler* h) { return *h == *handler; };
    touchHandlers.erase(std::remove_if(touchHandlers.begin(), touchHandlers.end(), same),
                        touchHandlers.end());
}

bool TouchController::TryGetHandler(int32_t fingerId, TouchHandler*& handler) const {
    for (TouchHandler* h : touchHandlers) {
        if (h->FingerId == fingerId) {
            handler = h;
            return true;
        }
    }
    return false;
}

TouchHandler* TouchController::GetTouchHandler() {
    if (!touchHandlersPool.empty()) {
        TouchHandler* h = touchHandlersPool.back();
        touchHandlersPool.pop_back();
        return h;
    }
    // _owned keeps the handler alive; the lists and _holding just point to it, so moving it
    // between them frees nothing.
    _owned.push_back(std::make_unique<TouchHandler>());
    return _owned.back().get();
}

void TouchController::RecycleTouchHandler(TouchHandler* touchHandler) {
    if (!touchHandler) return;
    auto it = std::find(touchHandlers.begin(), touchHandlers.end(), touchHandler);
    if (it != touchHandlers.end()) touchHandlers.erase(it);
    touchHandler->Reset();
    // Pooled once at most: a second entry would give one handler to two fingers.
    if (std::find(touchHandlersPool.begin(), touchHandlersPool.end(), touchHandler) ==
        touchHandlersPool.end())
        touchHandlersPool.push_back(touchHandler);
}

void TouchController::OnUpdate(float dt) {
    if (!IsKitchenDayRunning()) {
        // The day ended (or the upgrade mode began) under a finger: what it
        // carried goes back rather than staying stuck to it.
        if (_wasRunning) EndAllDrags();
        _wasRunning = false;
        return;
    }
    _wasRunning = true;
    ProcessTouches(dt);
}

void TouchController::ProcessTouches(float dt) {
    const auto& touches = engine::Input::Touches();
    for (const engine::Touch& touch : touches) {
        if (touch.claimedByUI) continue;
        TouchHandler* handler = nullptr;
        if (!TryGetHandler(touch.fingerId, handler)) {
            // A finger first seen after its touch-down (the day began under
            // it) starts nothing.
            if (touch.phase != engine::TouchPhase::Began) continue;
            // The touch after a tap that picked a product up places it.
            handler = _holding ? _holding : GetTouchHandler();
            _holding = nullptr;
            handler->FingerId = touch.fingerId;
            AddTouchHandler(handler);
        }
        // Process returns true when the handler is done with this finger: it then either keeps a
        // product for the next touch or goes to the pool.
        if (!handler->Process(touch, dt)) continue;
        if (!handler->isHolding) {
            RecycleTouchHandler(handler);
            continue;
        }
        // Two fingers each picked a product up: the older one goes back.
        if (_holding) {
            _holding->CancelDrag();
            RecycleTouchHandler(_holding);
        }
        // Out of the list, the held handler escapes the sweep below, which would cancel it for
        // having no finger.
        RemoveHandler(handler);
        handler->FingerId = -1;
        _holding = handler;
    }
    // A handler whose finger is gone without a lift ends as a cancel.
    for (size_t i = touchHandlers.size(); i-- > 0;) {
        // Walked from the back because recycling erases the entry: with three handlers the indexes
        // are 2, 1, 0.
        TouchHandler* h = touchHandlers[i];
        const bool present = std::any_of(touches.begin(), touches.end(), [h](const engine::Touch& t) {
            return t.fingerId == h->FingerId && !t.claimedByUI;
        });
        if (present) continue;
        h->CancelDrag();
        RecycleTouchHandler(h);
    }
}

void TouchController::EndAllDrags() {
    if (TouchHandler* h = std::exchange(_holding, nullptr)) {
        h->CancelDrag();
        RecycleTouchHandler(h);
    }
    while (!touchHandlers.empty()) {
        // Recycling takes the handler off the list, which is what ends the loop.
        TouchHandler* h = touchHandlers.back();
        h->CancelDrag();
        RecycleTouchHandler(h);
    }
}

void TouchController::ForgetDragged(engine::Node* go) {
    if (!go) return;
    if (_holding && _holding->dragGo.Raw() == go) {
        // No finger will lift for a held handler, so it is recycled here; those in the list stay
        // with their fingers.
        _holding->ForgetDrag();
        RecycleTouchHandler(std::exchange(_holding, nullptr));
    }
    for (TouchHandler* h : touchHandlers)
        if (h->isDragging && h->dragGo.Raw() == go) h->ForgetDrag();
}

bool TouchController::AnyDragging() const {
    if (_holding && _holding->dragGo.Get()) return true;
    return std::any_of(touchHandlers.begin(), touchHandlers.end(),
                       [](const TouchHandler* h) { return h->isDragging && h->dragGo.Get(); });
}

void TouchController::OnDisable() {
    // Nothing stays carried by a finger of a scene that stops playing.
    if (TouchHandler* h = std::exchange(_holding, nullptr)) {
        h->ForgetDrag();
        RecycleTouchHandler(h);
    }
    for (TouchHandler* h : touchHandlers) h->ForgetDrag();
    while (!touchHandlers.empty()) RecycleTouchHandler(touchHandlers.back());
}

void TouchController::OnDestroy() {
    // Finds nothing left to let go of if the component was disabled just before.
    OnDisable();
    Orlenta::SingletonDestroyMono<TouchController>::OnDestroy();
}

}  // namespace Chaatara::Game
