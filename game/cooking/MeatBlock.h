#pragma once

#include "game/cooking/Ingredient.h"

namespace Chaatara::Game {

// A chopped block of meat: a tap sends it to the first equipment of its list
// that takes it (the meat saucepan).
class MeatBlock : public ClickIngredient {};

}  // namespace Chaatara::Game
