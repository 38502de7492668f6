#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/Equipment.h"

namespace Chaatara::Game {

class BarbecuePlace;
class Ingredient;

// The grill: skewers with raw meat lie on its positions (as many as the
// level's capacity) and are kept every frame until cooked, then burnt. At its
// top level cooked skewers move to the serving place by themselves.
class BarbecueEquipment : public CookEquipment, public IContainer {
public:
    static constexpr const char* kSizzleSound = "grill_sizzle_loop.wav";
    static constexpr int kSortingOrder = 15;

    std::vector<engine::Ref<engine::Node>> meatBunchTransList;
    engine::Ref<BarbecuePlace> barbecuePlace;

    void Init() override;
    // Nothing is dropped on the grill itself.
    bool CanReceive(engine::Node* /*obj*/) override { return false; }
    bool Receive(engine::Node* /*obj*/) override { return false; }
    // One frame of every skewer on the grill.
    void DoWork() override;
    bool TryGetFreeTrans(engine::Node*& trans) const;
    bool HaveFreePos() const { return GetMeatBunchFreePosCount() > 0; }
    int32_t GetMeatBunchFreePosCount() const;
    // The skewer onto the first free grill position with the grill's cooking
    // and burning times; false (and nothing changes) when none is free.
    bool AddMeatBunchToEquip(Ingredient* ingredient);
    // One of its grill positions.
    bool IsGrillPlace(const engine::Node* place) const;
    // Hands a skewer to the serving place.
    bool AutoFlyToPlace(engine::Node* obj);
    // Skewers on the grill still cooking.
    int32_t CookingCount() const;

    void OnUpdate(float dt) override;
    void OnDisable() override { StopSizzle(); }
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    size_t UsablePositions() const;
    void StopSizzle();
    int32_t _sizzleId = 0;
};

}  // namespace Chaatara::Game
