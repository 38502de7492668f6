#include "framework/GameBoot.h"

#include "engine/core/Engine.h"
#include "framework/FrameworkStart.h"
#include "framework/GameLogger.h"
#include "framework/GameManager.h"
#include "framework/ProcedureManager.h"
#include "framework/YieldUtility.h"

namespace Orlenta {

void GameBoot::OnCreate() {
    GameManager::Debug = Debug;
    if (auto* e = engine::Engine::Current()) e->SetTargetFrameRate(targetFrameRate);
    GameLogger::Init(logLevel, logOutputFile);
    StartRoutine(BootRoutine());
}

engine::Routine GameBoot::BootRoutine() {
    co_await FrameworkStart::Init();
    // A start-up that stopped has shown its error; the game goes no further.
    if (FrameworkStart::Stopped()) co_return;
    co_await YieldUtility::WaitForEndOfFrame;
    ProcedureManager::Instance()->EnterEntryProcedure();
    _booted = true;
}

}  // namespace Orlenta
