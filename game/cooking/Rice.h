#pragma once

#include "game/cooking/Ingredient.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// A portion of cooked rice from the rice cooker. Dropped nowhere it goes
// back into the pot (through its back callback) and to its pool.
class Rice : public DragIngredient {
public:
    bool haveMasala = false;

    void Init() override;
    void Back() override;
    void AddMasala() { haveMasala = true; }
    // Its own price, plus the masala's when it has some.
    int32_t CalculatePrice() override;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
