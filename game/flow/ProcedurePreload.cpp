#include "game/flow/ProcedurePreload.h"

#include "framework/GameLogger.h"
#include "framework/ProcedureManager.h"
#include "game/flow/ProcedureStart.h"

void ProcedurePreload::OnEnter(const Orlenta::ProcedureArgs&) {
    Orlenta::GameLogger::Log("===进入流程【ProcedurePreload】===");
    _handedOver = false;
}

void ProcedurePreload::OnUpdate(float) {
    if (_handedOver) return;
    _handedOver = true;
    // The download check and the reload of the tables come with the asset system.
    if (auto* procedures = Orlenta::ProcedureManager::Instance())
        procedures->EnterProcedure<ProcedureStart>();
}
