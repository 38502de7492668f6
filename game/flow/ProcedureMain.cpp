#include "game/flow/ProcedureMain.h"

#include "framework/GameLogger.h"

void ProcedureMain::OnEnter(const Orlenta::ProcedureArgs&) {
    Orlenta::GameLogger::Log("===进入流程【ProcedureMain】===");
}
