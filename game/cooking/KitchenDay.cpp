#include "game/cooking/KitchenDay.h"

#include "game/cooking/GameController.h"

namespace Chaatara::Game {

namespace {
std::optional<bool> g_running;
}

bool IsKitchenDayRunning() {
    if (g_running) return *g_running;
    GameController* controller = GameController::Instance();
    return controller && controller->IsPlaying();
}

void SetKitchenDayRunning(std::optional<bool> running) {
    g_running = running;
}

}  // namespace Chaatara::Game
