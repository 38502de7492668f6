#pragma once

#include "game/cooking/Ingredient.h"

namespace Chaatara::Game {

// A portion of chopped vegetables, carried like any other ingredient.
class Vegetable : public DragIngredient {};

}  // namespace Chaatara::Game
