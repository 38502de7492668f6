/*
 * Hands the portion back through its callbacks before recycling it.
 */
#include "game/cooking/MeatCurry.h"

namespace Chaatara::Game {

void MeatCurry::Back() {
    RunBackCallbacks();
    RecycleSelf();
}

}  // namespace Chaatara::Game
