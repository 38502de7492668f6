/*
 * Getting a sauce from this storage is left wholly to DragStorage.
 */
#include "game/cooking/SauceStorage.h"

namespace Chaatara::Game {

Ingredient* SauceStorage::GetIngredient() {
    return DragStorage::GetIngredient();
}

}  // namespace Chaatara::Game
