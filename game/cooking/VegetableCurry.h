#pragma once

#include "game/cooking/Ingredient.h"

namespace Chaatara::Game {

// A portion of vegetable curry from the vegetable saucepan. Dropped nowhere it goes
// back into the pot (through its back callback) and to its pool.
class VegetableCurry : public DragIngredient {
public:
    void Back() override;
};

}  // namespace Chaatara::Game
