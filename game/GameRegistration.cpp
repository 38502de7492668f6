#include "game/GameRegistration.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "framework/GameBoot.h"
#include "framework/ProcedureManager.h"
#include "game/flow/ProcedureChangeScene.h"
#include "game/flow/ProcedureGame.h"
#include "game/flow/ProcedureMain.h"
#include "game/flow/ProcedureOutSide.h"
#include "game/flow/ProcedurePreload.h"
#include "game/flow/ProcedureStart.h"

namespace Chaatara {

void RegisterGame() {
    using Orlenta::ProcedureManager;
    ProcedureManager::ClearRegistrations();
    // Table order: this is the order in which they are created and initialised.
    ProcedureManager::RegisterProcedure<ProcedureChangeScene>();
    ProcedureManager::RegisterProcedure<ProcedureGame>();
    ProcedureManager::RegisterProcedure<ProcedureMain>();
    ProcedureManager::RegisterProcedure<ProcedureOutSide>();
    ProcedureManager::RegisterProcedure<ProcedurePreload>();
    ProcedureManager::RegisterProcedure<ProcedureStart>();
    ProcedureManager::SetEntryProcedure<ProcedurePreload>();
}

engine::Scene* CreateBootScene(const BootSettings& settings) {
    auto* e = engine::Engine::Current();
    if (!e) return nullptr;
    engine::Scene* scene = e->Scenes().CreateScene("Boot");
    e->Scenes().SetActiveScene(scene);
    // Built inactive so the fields are in place before the boot's creation hook.
    engine::Node* node = engine::Node::CreateIn(scene, "GameBoot");
    node->SetActive(false);
    auto* boot = node->AddComponent<Orlenta::GameBoot>();
    boot->Debug = settings.debug;
    boot->targetFrameRate = settings.targetFrameRate;
    boot->logOutputFile = settings.logOutputFile;
    boot->logLevel = settings.logLevel;
    node->SetActive(true);
    return scene;
}

}  // namespace Chaatara
