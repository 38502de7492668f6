#include "framework/GameManager.h"

namespace Orlenta {

void GameManager::Init() {
    // The configuration asset is loaded here once the resource manager exists.
}

}  // namespace Orlenta
