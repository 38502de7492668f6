#include "game/flow/ProcedureStart.h"

#include "framework/GameLogger.h"

void ProcedureStart::OnEnter(const Orlenta::ProcedureArgs&) {
    Orlenta::GameLogger::Log("===进入流程【ProcedureStart】===");
}
