/*
 * Sends an untaken portion home: origin first, callbacks next, pool last.
 */
#include "game/cooking/Masala.h"

namespace Chaatara::Game {

void Masala::Back() {
    ReturnToOrigin();
    RunBackCallbacks();
    RecycleSelf();
}

}  // namespace Chaatara::Game
