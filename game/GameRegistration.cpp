#include "game/GameRegistration.h"

#include "engine/assets/NodeDocument.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "framework/FeedBackManager.h"
#include "framework/FrameworkRegistration.h"
#include "framework/GameBoot.h"
#include "framework/LanguageUtility.h"
#include "framework/ProcedureManager.h"
#include "game/cooking/CookingRegistration.h"
#include "game/data/SettingManager.h"
#include "game/data/StorageManager.h"
#include "game/flow/ProcedureChangeScene.h"
#include "game/flow/ProcedureGame.h"
#include "game/flow/ProcedureMain.h"
#include "game/flow/ProcedureOutSide.h"
#include "game/flow/ProcedurePreload.h"
#include "game/flow/ProcedureStart.h"
#include "game/screens/GuideDirector.h"
#include "game/screens/LoadingView.h"
#include "game/screens/ScreenRegistration.h"

namespace Chaatara {

void RegisterGameTypes(engine::TypeRegistry& registry) {
    Orlenta::RegisterFrameworkTypes(registry);
    // Screens.
    registry.Add<LoadingView>();
    Game::RegisterScreenTypes(registry);
    Game::RegisterCookingTypes(registry);
}

void RegisterGame() {
    RegisterGameTypes(engine::TypeRegistry::Global());
    engine::InstallNodeDocumentLoaders();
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
    // Localized text follows the player's language setting.
    Orlenta::LanguageUtility::SetLanguageSource([] { return SettingManager::Instance()->Language(); });
    // The feedback mailer keeps its sends left, and reads the player's id, in the save.
    Orlenta::FeedBackManager::SetSaveDataSource([]() -> ::GameData* {
        return StorageManager::HasInstance() ? StorageManager::Instance()->GameData() : nullptr;
    });
}

engine::Scene* CreateBootScene(const BootSettings& settings, std::string* error) {
    if (!engine::Engine::Current()) return nullptr;
    auto built = engine::SceneLoader::BuildNow(kBootSceneAddress, error);
    if (!built) return nullptr;
    // Built inactive, so the fields are in place before the boot's creation hook.
    auto* boot = built->FindComponent<Orlenta::GameBoot>();
    if (!boot) {
        const std::string why = std::string(kBootSceneAddress) + ": the boot scene has no GameBoot";
        engine::Log::Error(why);
        if (error) *error = why;
        return nullptr;
    }
    if (settings.debug) boot->Debug = *settings.debug;
    if (settings.targetFrameRate) boot->targetFrameRate = *settings.targetFrameRate;
    if (settings.logOutputFile) boot->logOutputFile = *settings.logOutputFile;
    if (settings.logLevel) boot->logLevel = *settings.logLevel;
    engine::Scene* scene = built->Activate();
    // The guides start only where they are turned on (the game; the runner when asked).
    if (scene) Game::GuideDirector::Install();
    return scene;
}

}  // namespace Chaatara
