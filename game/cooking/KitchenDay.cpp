#include "game/cooking/KitchenDay.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/cooking/GameController.h"

namespace Chaatara::Game {

namespace {
std::optional<bool> g_running;
}

bool IsKitchenDayRunning() {
    if (g_running) return *g_running;
    // Looked up, never made: a kitchen object outside the cooking scene must
    // not start a day.
    GameController* controller = nullptr;
    if (GameController::HasInstance()) {
        controller = GameController::Instance();
    } else if (auto* e = engine::Engine::Current(); e && e->Scenes().FindComponent<GameController>(true)) {
        controller = GameController::Instance();
    }
    return controller && controller->IsPlaying();
}

void SetKitchenDayRunning(std::optional<bool> running) {
    g_running = running;
}

}  // namespace Chaatara::Game
