#pragma once

#include "game/cooking/Ingredient.h"

namespace Chaatara::Game {

// A portion of meat curry from the meat saucepan. Dropped nowhere it goes
// back into the pot (through its back callback) and to its pool.
class MeatCurry : public DragIngredient {
public:
    void Back() override;
};

}  // namespace Chaatara::Game
