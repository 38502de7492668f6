#include "game/cooking/GameController.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "framework/ui/UIManager.h"
#include "game/config/TaskEnums.h"
#include "game/cooking/ContainerManager.h"
#include "game/cooking/CustomerManager.h"
#include "game/cooking/DayInfoManager.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/FoodManager.h"
#include "game/cooking/GameProgressManager.h"
#include "game/cooking/IngredientManager.h"
#include "game/cooking/OrderManager.h"
#include "game/data/RecordManager.h"
#include "game/flow/SceneUtility.h"
#include "game/manage/TaskManager.h"
#include "game/screens/GameView.h"

namespace Chaatara::Game {

using Orlenta::GameEvent;
using Orlenta::GameEventType;

void GameController::OnCreate() {
    // Registers this scene's controller as the instance.
    (void)GameController::Instance();
    InitManagers();
}

void GameController::OnStart() {
    Orlenta::UIManager::Instance()->Open("GameView");
    Init();
}

void GameController::InitManagers() {
    GameProgressManager::Instance()->Init();
    DayInfoManager::Instance()->Init();
    FoodManager::Instance()->Init();
    ContainerManager::Instance()->Init();
    IngredientManager::Instance()->Init();
    if (EquipmentManager* equipment = EquipmentManager::Instance()) equipment->Init();
    if (CustomerManager* customers = CustomerManager::Instance()) customers->Init();
    OrderManager::Instance()->Init();
}

void GameController::Init() {
    _day = (RecordManager::HasInstance() ? RecordManager::Instance()->CurDay() : 0) + 1;
    _limitTime = DayInfoManager::Instance()->GetLimitTime(_day);
    _timer = 0.0f;
    _getCoins = 0;
    _getCustomers = 0;
    _isComplete = false;
    _leaving = false;
    _clockHeld = false;
    // One seed per day, taken from the shared generator: a seeded run plays
    // the same day, and later draws elsewhere do not shift it.
    _random.Seed(engine::Random::NextU32());
    if (Orlenta::UIManager::HasInstance())
        if (engine::Camera* main = engine::Camera::Main())
            Orlenta::UIManager::Instance()->AddUICameraToMain(main);
    Orlenta::GameLogger::Log("[Day]: day {0} starts, {1} seconds", _day, _limitTime);
}

void GameController::Replay() {
    if (_leaving) return;
    LeaveDay();
    engine::Time::SetTimeScale(1.0f);
    SceneUtility::EnterGameScene();
}

void GameController::OnUpdate(float dt) {
    TickClock(dt);
    // A running day moves all the time (customers walk, pots cook) and keeps
    // its pace of drawn frames; a paused one stands still.
    if (IsPlaying() && engine::Time::TimeScale() > 0) engine::KeepDrawing();
}

void GameController::TickClock(float dt) {
    if (!IsPlaying() || _clockHeld) return;
    _timer += dt;
    if (_timer < 1.0f) return;
    _limitTime -= 1.0f;
    _timer -= 1.0f;
    GameEvent::Instance()->TriggerEvent(GameEventType::GameTimeUpdate, _limitTime);
    if (_limitTime <= 0.0f) CompleteDay();
}

RecordInfo GameController::BuildRecord() const {
    const float full = DayInfoManager::Instance()->GetLimitTime(_day);
    return RecordInfo(_day, static_cast<int32_t>(std::trunc(full)), _getCoins, _getCustomers, 0);
}

void GameController::CompleteDay() {
    if (_isComplete) return;
    _isComplete = true;
    // The customers at the counter settle before the record is made, so the
    // revenue holds every coin the day banked.
    if (CustomerManager* customers = CustomerManager::Instance()) customers->SettleAll();
    const RecordInfo info = BuildRecord();
    Orlenta::GameLogger::Log("[Day]: day {0} over: revenue {1}, customers {2}", info.day, info.revenue,
                             info.customer);
    if (RecordManager::HasInstance()) RecordManager::Instance()->RecordADay(info);
    if (TaskManager::HasInstance())
        TaskManager::Instance()->ReportProgress(cfg::task::ETaskSubType::LevelFinish, 0, 1);
    Orlenta::UIManager::Instance()->Open("GameCompleteView", std::any(info));
}

void GameController::OnApplicationPause(bool paused) {
    if (!paused || !IsPlaying()) return;
    // The day stands still behind the pause window; the save is written by
    // the storage manager on the same notice.
    if (auto* e = engine::Engine::Current())
        if (GameView* view = e->Scenes().FindComponent<GameView>(false)) {
            view->PauseGame();
            return;
        }
    engine::Time::SetTimeScale(0.0f);
}

std::string GameController::DebugState() const {
    return fmt::format("day={} limitTime={:g} coins={} customers={} complete={}", _day, _limitTime, _getCoins,
                       _getCustomers, _isComplete ? "true" : "false");
}

void GameController::Describe(engine::FieldVisitor& /*v*/) {}

}  // namespace Chaatara::Game
