#pragma once
#include <cstdint>
#include <string>

#include "game/cooking/Ingredient.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// A cup of tea carried from the tea place to a customer (dish 1006).
class MasalaTea : public DragIngredient, public IFood {
public:
    static constexpr const char* kServeSound = "tea_serve.wav";

    bool haveMasala = false;

    void Init() override;
    int32_t GetFoodId() override;
    // The back callbacks run (the cup is full again), then it goes to its pool.
    void Back() override;
    // The customer took it.
    void OnReceived() override;
    void AddMasala() { haveMasala = true; }
    bool HaveMasala() const { return haveMasala; }
    // The tea's current price, plus the masala's when it has some.
    int32_t CalculatePrice() override;

    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
