#include "framework/FrameworkStart.h"

#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "framework/GameManager.h"
#include "framework/ProcedureManager.h"
#include "framework/ResourceManager.h"
#include "framework/TimerManager.h"

namespace Orlenta {

engine::Routine FrameworkStart::Init() {
    GameEvent::Instance()->Init();
    GameLogger::Log("===游戏事件管理器启动===");

    co_await ResourceManager::Instance()->Init();
    GameLogger::Log("===资源管理器启动===");

    ProcedureManager::Instance()->LoadAllProcedure();
    GameLogger::Log("===流程管理器启动===");

    TimerManager::Instance()->StopAll();
    GameLogger::Log("===计时管理器启动===");

    GameManager::Instance()->Init();
    GameLogger::Log("===游戏管理器启动===");

    GameLogger::Log("===Orlenta启动完毕===");
    co_return;
}

}  // namespace Orlenta
