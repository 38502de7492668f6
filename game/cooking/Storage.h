#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

// A store of one ingredient of the truck.
class Storage : public engine::Component {
public:
    // Set by the scene.
    int32_t ingredientId = 0;
    int32_t GetIngredientId() const { return ingredientId; }
    void Describe(engine::FieldVisitor& v);
};

// Sends its ingredient by tap to the first target that can take it.
class ClickStorage : public Storage, public ICanClick {
public:
    // Objects that take ingredients (ICanAddIngredient), in priority order.
    std::vector<engine::Ref<engine::Node>> targetList;

    bool CanClick() override;
    void Click() override;
    void Describe(engine::FieldVisitor& v);

protected:
    // The first target that can take the ingredient now, or none.
    ICanAddIngredient* FindTaker() const;
};

// The crisp-ball store: shown only while its ingredient is unlocked; a tap
// sends up to six balls.
class CrispBallStorage : public ClickStorage {
public:
    static constexpr int kBallsPerTap = 6;
    void OnStart() override;
    void Click() override;
};

// Hands a new ingredient to the finger that taps it.
class DragStorage : public Storage, public ICanClick, public IDragStorage {
public:
    bool CanClick() override { return true; }
    void Click() override {}
    Ingredient* GetIngredient() override;
};

// A tap target that does nothing (pictures of goods that answer a tap).
class IngredientStorage : public engine::Component, public ICanClick {
public:
    bool CanClick() override { return true; }
    void Click() override {}
};

// Places that hold one ingredient each, filled by tap.
class StoragePlace : public engine::Component, public ICanAddIngredient {
public:
    int32_t ingredientId = 0;
    std::vector<engine::Ref<engine::Node>> placeTransList;

    bool CanAdd(int32_t id) override;
    void AddIngredient(int32_t id) override;
    bool HaveFreePlace() const { return GetFreePlaceCount() > 0; }
    int32_t GetFreePlaceCount() const;
    // The first place without a child, or none.
    engine::Node* GetFreePlaceTrans() const;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
