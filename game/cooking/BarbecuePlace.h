#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

// The serving place beside the grill: cooked skewers wait there, off the
// fire, until a customer takes them.
class BarbecuePlace : public engine::Component, public IContainer {
public:
    static constexpr int kSortingOrder = 27;

    int32_t placeIngredientId = 0;
    // Serving positions; a position is free without a child.
    std::vector<engine::Ref<engine::Node>> placeFoodTransList;

    // A cooked skewer of its ingredient.
    bool CanReceive(engine::Node* obj) override;
    // Onto the first free position, which becomes the skewer's origin; false
    // when none is free.
    bool Receive(engine::Node* obj) override;
    bool TryGetFreePlaceTrans(engine::Node*& trans) const;
    bool HaveFreePlace() const { return GetFreePlaceCount() > 0; }
    int32_t GetFreePlaceCount() const;

    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    // The positions the grill's level offers: its place capacity, or all of
    // them without a grill.
    size_t UsablePositions() const;
};

}  // namespace Chaatara::Game
