#include "game/flow/ProcedureStart.h"

#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "framework/ProcedureManager.h"
#include "framework/YieldUtility.h"
#include "game/data/DateManager.h"
#include "game/data/RecordManager.h"
#include "game/data/SettingManager.h"
#include "game/data/StorageManager.h"

void ProcedureStart::OnEnter(const Orlenta::ProcedureArgs&) {
    Orlenta::GameLogger::Log("===进入流程【ProcedureStart】===");
    if (_started) {
        Orlenta::GameEvent::Instance()->TriggerEvent(Orlenta::GameEventType::GameReady);
        return;
    }
    if (_starting) return;
    // The procedure manager lives for the run and owns this procedure, so the
    // routine never outlives it.
    if (auto* procedures = Orlenta::ProcedureManager::Instance()) {
        _starting = true;
        procedures->StartRoutine(StartGame());
    }
}

engine::Routine ProcedureStart::StartGame() {
    // The managers start in this order; each takes its part of the save.
    SettingManager::Instance()->Init();
    StorageManager::Instance()->LoadGameData();
    // FeedBackManager.Init (the feedback mailer) follows the save directly.
    // TaskManager.Init (tasks and achievements) comes next,
    // then IconManager.Init and BagManager.Init (props),
    // then LevelManager.Init and ManageManager.Init (management upgrades).
    RecordManager::Instance()->Init();
    DateManager::Instance()->Init();

    co_await Orlenta::YieldUtility::WaitForSceonds(0.5f);
    _started = true;
    _starting = false;
    Orlenta::GameEvent::Instance()->TriggerEvent(Orlenta::GameEventType::GameReady);
    // The scene change into "Main" (SceneUtility.EnterMainScene) follows here
    // once the scene loading exists.
}
