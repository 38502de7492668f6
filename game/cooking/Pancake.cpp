/*
 * Runs the piece's back callbacks before recycling it to its pool.
 */
#include "game/cooking/Pancake.h"

namespace Chaatara::Game {

void Pancake::Back() {
    RunBackCallbacks();
    RecycleSelf();
}

}  // namespace Chaatara::Game
