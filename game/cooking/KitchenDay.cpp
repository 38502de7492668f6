#include "game/cooking/KitchenDay.h"

#include "game/cooking/GameController.h"

// Until the controller's definitions are in the tree the kitchen sees no day.
#if __has_include("game/cooking/GameController.cpp")
#define KITCHEN_HAS_CONTROLLER 1
#endif

namespace Chaatara::Game {

bool IsKitchenDayRunning() {
#ifdef KITCHEN_HAS_CONTROLLER
    GameController* controller = GameController::Instance();
    return controller && controller->IsPlaying();
#else
    return false;
#endif
}

}  // namespace Chaatara::Game
