#pragma once

#include "game/cooking/Ingredient.h"

namespace Chaatara::Game {

// A spoon of yoghurt or chutney from a sauce storage. It is used up on a
// crisp ball; dropped anywhere else it simply goes back to its pool.
class Sauce : public DragIngredient {
public:
    void Back() override;
};

}  // namespace Chaatara::Game
