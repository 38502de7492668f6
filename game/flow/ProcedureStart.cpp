#include "game/flow/ProcedureStart.h"

#include "framework/FrameworkStart.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "framework/ProcedureManager.h"
#include "framework/YieldUtility.h"
#include "game/cooking/SoundCue.h"
#include "game/data/DateManager.h"
#include "game/data/RecordManager.h"
#include "game/data/SettingManager.h"
#include "game/data/StorageManager.h"
#include "game/flow/SceneUtility.h"
#include "game/manage/BagManager.h"
#include "game/manage/IconManager.h"
#include "game/manage/LevelManager.h"
#include "game/manage/ManageManager.h"
#include "game/manage/RecordProgress.h"
#include "game/manage/TaskManager.h"

namespace {

// A new save takes its management levels, tasks and level parameters from the
// managers that own them (unless something else already supplies them).
void UseManagersForNewSaves() {
    NewGameDefaults defaults = StorageManager::GetNewGameDefaults();
    if (!defaults.manageData)
        defaults.manageData = [] { return Chaatara::Manage::ManageManager::CreateNewManageData(); };
    if (!defaults.taskData) defaults.taskData = [] { return TaskManager::CreateNewTaskData(); };
    if (!defaults.levelData) defaults.levelData = [] { return LevelManager::CreateNewLevelData(); };
    StorageManager::SetNewGameDefaults(std::move(defaults));
}

}  // namespace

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
    Orlenta::FrameworkStart::Step("start procedure");
    SettingManager::Instance()->Init();
    UseManagersForNewSaves();
    StorageManager::Instance()->LoadGameData();
    // FeedBackManager.Init (the feedback mailer) follows the save directly.
    TaskManager::Instance()->Init();
    IconManager::Instance()->Init();
    BagManager::Instance()->Init();
    LevelManager::Instance()->Init();
    Chaatara::Manage::ManageManager::Instance()->Init();
    RecordManager::Instance()->Init();
    // The record's progress shares follow the managers from here on.
    Chaatara::Manage::RecordProgress::Instance()->Init();
    DateManager::Instance()->Init();
    // The music and the sounds of the game's moments, from here to the end of the run.
    Chaatara::Game::SoundCue::Instance();
    Orlenta::FrameworkStart::Step("managers done");

    co_await Orlenta::YieldUtility::WaitForSceonds(0.5f);
    _started = true;
    _starting = false;
    Orlenta::GameEvent::Instance()->TriggerEvent(Orlenta::GameEventType::GameReady);
    SceneUtility::EnterMainScene();
}
