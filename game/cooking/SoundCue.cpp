/*
 * Plays sounds, music and vibration by watching the game's state instead of being called by it.
 * Each update compares the current procedure, touches, customers, day and crank with what was
 * remembered from the update before, and a difference sets off the cue. Only prop gains and prop
 * flights arrive as events, listened to between OnEnable and OnDisable. The remembered kitchen
 * state belongs to one GameController and is dropped when that changes.
 */
#include "game/cooking/SoundCue.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "framework/ProcedureManager.h"
#include "framework/SoundManager.h"
#include "game/cooking/Customer.h"
#include "game/cooking/CustomerManager.h"
#include "game/cooking/GameController.h"
#include "game/cooking/Rocker.h"
#include "game/data/GameConstant.h"
#include "game/data/SettingManager.h"
#include "game/flow/ProcedureGame.h"
#include "game/flow/ProcedureMain.h"
#include "game/flow/ProcedureOutSide.h"

namespace Chaatara::Game {

using Orlenta::GameEvent;
using Orlenta::GameEventType;
using Orlenta::SoundManager;

// Null means that the procedure has no music of its own; UpdateMusic then starts nothing.
const char* SoundCue::MusicOf(const Orlenta::ProcedureBase* procedure) {
    if (dynamic_cast<const ProcedureGame*>(procedure)) return kDayMusic;
    if (dynamic_cast<const ProcedureMain*>(procedure) || dynamic_cast<const ProcedureOutSide*>(procedure))
        return kMainMusic;
    return nullptr;
}

void SoundCue::PlayEffect(const char* soundName) {
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlayEffect(soundName);
}

// Stays silent until the settings are initialized, so that a player's choice to turn vibration off
// is known before the first one.
void SoundCue::Vibrate(int milliseconds) {
    if (!SettingManager::HasInstance() || !SettingManager::Instance()->Initialized() ||
        !SettingManager::Instance()->Vibration())
        return;
    Orlenta::GameLogger::Log("Vibrate: {0} ms", milliseconds);
    engine::Services::Vibrate(milliseconds);
}

void SoundCue::OnEnable() {
    _listening.Listen<GameEventType::GetProp>(this, &SoundCue::OnGetProp);
    _listening.Listen<GameEventType::ShowPropFly>(this, &SoundCue::OnShowPropFly);
}

void SoundCue::OnDisable() {
    _listening.EndAll();
}

void SoundCue::OnUpdate(float dt) {
    // Reopens the reward sound for the events that come before the next update.
    _rewardThisFrame = false;
    UpdateMusic();
    UpdateButtons();
    UpdateKitchen(dt);
}

void SoundCue::UpdateMusic() {
    // Returning before the procedure is remembered means the music still starts later, once both
    // managers exist.
    if (!Orlenta::ProcedureManager::HasInstance() || !SoundManager::HasInstance()) return;
    const Orlenta::ProcedureBase* procedure = Orlenta::ProcedureManager::Instance()->CurrentProcedure();
    if (procedure == _musicProcedure) return;
    // A new procedure: the scene change before it silenced the music group
    // (at its end, so the old music plays on under the loading screen), and
    // the new procedure's music starts from the top (the same loop again
    // after a restarted day too).
    _musicProcedure = procedure;
    if (const char* music = MusicOf(procedure)) SoundManager::Instance()->PlayBGM(music);
}

void SoundCue::UpdateButtons() {
    engine::UISystem* ui = engine::UISystem::Current();
    if (!ui) return;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        // Only the first moment of a touch that the UI has claimed counts, so holding or dragging
        // a finger doesn't repeat the click.
        if (touch.phase != engine::TouchPhase::Began || !touch.claimedByUI) continue;
        const engine::PointerEvent* pointer = ui->PointerFor(touch.fingerId);
        engine::Node* pressed = pointer ? pointer->pointerPress.Get() : nullptr;
        auto* button = pressed ? pressed->GetComponent<engine::Selectable>() : nullptr;
        // A button that can't be used makes no sound.
        if (button && button->IsInteractable()) PlayEffect(kButtonSound);
    }
}

// Also clears _rockerLooked, so that the crank is searched for again in the next kitchen.
void SoundCue::ForgetKitchen() {
    _waiting.clear();
    _controller.Reset();
    _dayComplete = false;
    _rocker.Reset();
    _rockerLooked = false;
    _crankAngle = 0;
    _crankWait = 0;
}

void SoundCue::UpdateKitchen(float dt) {
    GameController* controller = GameController::Current();
    if (!controller) {
        if (_controller.IsSet()) ForgetKitchen();
        return;
    }
    // A different controller means a new kitchen. Its completion state is taken over as it is, so
    // a day that was already complete when first seen plays no end sound.
    if (_controller.Get() != controller) {
        ForgetKitchen();
        _controller = controller;
        _dayComplete = controller->IsComplete();
    }
    // This must come before UpdateCustomers: customers who leave in the same update in which the
    // day ends then find _dayComplete set and don't sound as lost.
    if (!_dayComplete && controller->IsComplete()) {
        _dayComplete = true;
        PlayEffect(kDayEndSound);
    }
    UpdateCustomers();
    UpdateCrank(dt);
}

void SoundCue::UpdateCustomers() {
    // Those who stopped waiting: served when their order is complete; the
    // customers sent off by the day's end are not counted as lost.
    for (size_t i = _waiting.size(); i-- > 0;) {
        Customer* customer = _waiting[i].Get();
        if (customer && customer->IsWaiting()) continue;
        if (customer && customer->GetPhase() == Customer::Phase::Leaving) {
            if (customer->GetOrder().IsCompleted()) {
                PlayEffect(kServedSound);
                Vibrate(kServedVibration);
            } else if (!_dayComplete) {
                PlayEffect(kLostSound);
                Vibrate(kLostVibration);
            }
        }
        _waiting.erase(_waiting.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!CustomerManager::HasInstance()) return;
    // A waiting customer who isn't in the list yet has just arrived. Adding them to _waiting makes
    // the arrival sound play once per wait.
    for (Customer* customer : CustomerManager::Instance()->CustomersAtSpots()) {
        if (!customer || !customer->IsWaiting()) continue;
        const bool known =
            std::any_of(_waiting.begin(), _waiting.end(),
                        [customer](const engine::Ref<Customer>& c) { return c.Get() == customer; });
        if (known) continue;
        _waiting.emplace_back(customer);
        PlayEffect(kArriveSound);
    }
}

void SoundCue::UpdateCrank(float dt) {
    // The scene search is made once per kitchen, whether or not it finds a crank. Taking over the
    // present angle keeps an earlier turn from sounding at once.
    if (!_rockerLooked) {
        _rockerLooked = true;
        if (auto* engine = engine::Engine::Current())
            if (Rocker* rocker = engine->Scenes().FindComponent<Rocker>(true)) {
                _rocker = rocker;
                _crankAngle = rocker->totalAngle;
            }
    }
    _crankWait = std::max(0.0f, _crankWait - dt);
    Rocker* rocker = _rocker.Get();
    if (!rocker) return;
    // Any difference counts as turning, which also covers the wrap at 360: from 350 to 5 degrees
    // is still a change.
    const bool turned = rocker->totalAngle != _crankAngle;
    // Stored even while the wait is running, so movement during the wait isn't made up for later;
    // the crank must be turning when the wait is over to sound again.
    _crankAngle = rocker->totalAngle;
    if (!turned || _crankWait > 0) return;
    _crankWait = kCrankRepeat;
    PlayEffect(kCrankSound);
}

// Only coins gained are heard; spending them or gaining other props is not.
void SoundCue::OnGetProp(int32_t propId, int32_t added) {
    if (propId == GameConstant::Prop::CoinID && added > 0) PlayEffect(kCoinSound);
}

// Several props may fly at once, so only the first event between two updates plays the sound.
void SoundCue::OnShowPropFly(int32_t, engine::Vec3) {
    if (_rewardThisFrame) return;
    _rewardThisFrame = true;
    PlayEffect(kRewardSound);
}

}  // namespace Chaatara::Game
