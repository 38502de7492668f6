#pragma once

#include "game/cooking/Ingredient.h"

namespace Chaatara::Game {

// A portion of masala pulled out of the grinder. Dropped on nothing that
// takes it, it returns to its origin, hands its portion back to the grinder
// (the back callbacks) and goes to its pool.
class Masala : public DragIngredient {
public:
    void Back() override;
};

}  // namespace Chaatara::Game
