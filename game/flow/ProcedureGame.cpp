/*
 * Entering only writes a log line; the arguments are ignored.
 */
#include "game/flow/ProcedureGame.h"

#include "framework/GameLogger.h"

void ProcedureGame::OnEnter(const Orlenta::ProcedureArgs&) {
    Orlenta::GameLogger::Log("===进入流程【ProcedureGame】===");
}
