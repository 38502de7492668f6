#include "game/flow/ProcedureChangeScene.h"

#include "framework/GameLogger.h"

void ProcedureChangeScene::OnEnter(const Orlenta::ProcedureArgs&) {
    Orlenta::GameLogger::Log("===进入流程【ProcedureChangeScene】===");
}
