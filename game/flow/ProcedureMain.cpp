#include "game/flow/ProcedureMain.h"

#include "framework/GameLogger.h"
#include "framework/ui/UIManager.h"
#include "game/screens/WelcomeBackView.h"

void ProcedureMain::OnEnter(const Orlenta::ProcedureArgs&) {
    Orlenta::GameLogger::Log("===进入流程【ProcedureMain】===");
    if (auto* ui = Orlenta::UIManager::Instance()) ui->Open(MainViewName, {}, nullptr);
    // What the decorations gathered while the game was closed, once.
    Chaatara::Game::WelcomeBackView::OpenIfCollected();
}
