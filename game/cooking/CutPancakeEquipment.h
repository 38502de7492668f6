#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/Equipment.h"

namespace Chaatara::Game {

class BigPancake;

// The pancake board: big pancakes from the oven lie on its places (the first
// `capacity` of them), one each, to be cut and taken apart there.
class CutPancakeEquipment : public CookEquipment, public IContainer {
public:
    std::vector<engine::Ref<engine::Node>> inputPlaceTransList;

    // A big pancake that is not burnt, while a place is free.
    bool CanReceive(engine::Node* obj) override;
    // Onto the first free place, which becomes its origin; it lies there busy.
    bool Receive(engine::Node* obj) override;
    bool PutBigPancake(engine::Node* obj) { return Receive(obj); }
    // `placeCapacity` times the common output.
    void DoWork() override;
    bool HaveFreeInputPlace() const { return GetFreeInputPlaceTrans() != nullptr; }
    // Free places among the first `capacity`.
    int32_t GetInputPlaceCount() const;
    engine::Node* GetFreeInputPlaceTrans() const;
    // The big pancakes lying on the places in use, in place order.
    std::vector<BigPancake*> GetBigPancakes() const;

    // At a level that works by itself, the big pancakes lying on the board
    // are cut both ways.
    void OnUpdate(float dt) override;
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    size_t PlacesInUse() const;
};

}  // namespace Chaatara::Game
