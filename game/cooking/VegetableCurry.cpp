/*
 * Runs the back callbacks before the curry recycles itself.
 */
#include "game/cooking/VegetableCurry.h"

namespace Chaatara::Game {

void VegetableCurry::Back() {
    RunBackCallbacks();
    RecycleSelf();
}

}  // namespace Chaatara::Game
