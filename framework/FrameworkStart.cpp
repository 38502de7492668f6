#include "framework/FrameworkStart.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIAssets.h"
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

namespace {
// The font of the stop screen: the Latin set, which every build ships.
constexpr const char* kStopScreenFont = "Assets/GameRes/Fonts/NotoSans.fontset";
}  // namespace

void FrameworkStart::Stop(const std::string& reason) {
    if (!s_stopReason.empty()) return;
    s_stopReason = reason.empty() ? std::string("unknown fault") : reason;
    GameLogger::LogError("游戏中止 ---> " + s_stopReason);
    ShowStopScreen();
}

void FrameworkStart::ShowStopScreen() {
    if (s_stopReason.empty() || !engine::Engine::Current()) return;
    engine::Node* root = engine::Node::Create("StartupFault");
    if (!root) return;
    engine::KeepAcrossScenes(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->mode = engine::CanvasMode::ScreenOverlay;
    canvas->overrideSorting = true;
    canvas->sortingOrder = 32000;
    canvas->receivesPointer = true;
    auto stretch = [](engine::Node* node) {
        engine::RectTransform* rect = engine::EnsureRect(node);
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        return rect;
    };
    engine::Node* back = engine::Node::Create("Back", root);
    stretch(back);
    auto* image = back->AddComponent<engine::Image>();
    image->color = {0.12f, 0.1f, 0.1f, 1};
    image->raycastTarget = true;  // nothing under it takes a tap
    engine::Node* message = engine::Node::Create("Message", root);
    stretch(message)->SetSizeDelta({-80, -80});
    auto* label = message->AddComponent<engine::Label>();
    label->SetFontAddress(kStopScreenFont);
    label->fontSize = 32;
    label->color = engine::Color::White();
    label->SetText("The game cannot go on:\n" + s_stopReason);
}

engine::Routine FrameworkStart::Init() {
    s_stopReason.clear();
    Step("framework begin");
    // Content a view or scene names that cannot be loaded stops the game with its name.
    engine::UIAssets::SetFailureHook([](const std::string& address, const std::string& error) {
        Stop(address + " could not be loaded" + (error.empty() ? std::string() : " (" + error + ")"));
    });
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
        ShowStopScreen();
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
    Step("framework done");
    co_return;
}

}  // namespace Orlenta
