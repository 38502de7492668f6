#include "game/flow/ProcedureOutSide.h"

#include "framework/GameLogger.h"

void ProcedureOutSide::OnEnter(const Orlenta::ProcedureArgs&) {
    Orlenta::GameLogger::Log("===进入流程【ProcedureOutSide】===");
}
