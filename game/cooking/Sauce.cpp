/*
 * A sauce that is put back is simply recycled, with no callbacks run here.
 */
#include "game/cooking/Sauce.h"

namespace Chaatara::Game {

void Sauce::Back() {
    RecycleSelf();
}

}  // namespace Chaatara::Game
