#include "game/flow/ProcedurePreload.h"

#include "framework/GameLogger.h"

void ProcedurePreload::OnEnter(const Orlenta::ProcedureArgs&) {
    Orlenta::GameLogger::Log("===进入流程【ProcedurePreload】===");
}
