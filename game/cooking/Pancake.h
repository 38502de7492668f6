#pragma once

#include "game/cooking/Ingredient.h"

namespace Chaatara::Game {

// A piece of a cut big pancake, carried to a tray. Dropped nowhere it goes
// back onto its big pancake (through its back callback) and to its pool.
class Pancake : public DragIngredient {
public:
    void Back() override;
};

}  // namespace Chaatara::Game
