/*
 * Logs the entry, then requests the start view with no open callback; without a UI manager nothing
 * opens.
 */
#include "game/flow/ProcedureOutSide.h"

#include "framework/GameLogger.h"
#include "framework/ui/UIManager.h"

void ProcedureOutSide::OnEnter(const Orlenta::ProcedureArgs&) {
    Orlenta::GameLogger::Log("===进入流程【ProcedureOutSide】===");
    if (auto* ui = Orlenta::UIManager::Instance()) ui->Open(StartViewName, {}, nullptr);
}
