#include "framework/FrameworkStart.h"

#include "framework/FeedBackManager.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "framework/GameManager.h"
#include "framework/ProcedureManager.h"
#include "framework/ResourceManager.h"
#include "framework/SoundManager.h"
#include "framework/TableManager.h"
#include "framework/TimerManager.h"
#include "framework/ui/UIManager.h"

namespace Orlenta {

engine::Routine FrameworkStart::Init() {
    s_stopReason.clear();
    GameEvent::Instance()->Init();
    GameLogger::Log("===游戏事件管理器启动===");

    co_await ResourceManager::Instance()->Init();
    GameLogger::Log("===资源管理器启动===");

    // Logs "===配置表加载完毕===" itself. Without any tables nothing can go on:
    // the start-up stops here, before the procedures (and with them the save)
    // are touched.
    TableManager* tables = TableManager::Instance();
    if (!tables->LoadTables() && !tables->Tables()) {
        s_stopReason = tables->LastError();
        GameLogger::LogError("框架启动中止 ---> 配置表加载失败，不进入游戏流程！");
        co_return;
    }
    GameLogger::Log("===配置表管理器启动===");

    // The view list is in place before anything can open a view.
    UIManager* ui = UIManager::Instance();
    ui->Init();
    co_await engine::WaitForOperation{ui->LoadConfig()};
    GameLogger::Log("===UI管理器启动===");

    SoundManager::Instance()->Init();
    SoundManager::Instance()->LoadSoundConfig();
    GameLogger::Log("===音频管理器启动===");

    ProcedureManager::Instance()->LoadAllProcedure();
    GameLogger::Log("===流程管理器启动===");

    TimerManager::Instance()->StopAll();
    GameLogger::Log("===计时管理器启动===");

    // Started here so that the day refresh refills the feedback sends.
    FeedBackManager::Instance()->Init();
    GameLogger::Log("===反馈邮件管理器启动===");

    GameManager::Instance()->Init();
    GameLogger::Log("===游戏管理器启动===");

    GameLogger::Log("===Orlenta启动完毕===");
    co_return;
}

}  // namespace Orlenta
