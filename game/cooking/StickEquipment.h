#pragma once
#include <string>

#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/Equipment.h"

namespace Chaatara::Game {

class BarbecueEquipment;
class ChopMeatEquipment;

// The skewer stand: a tap hands a bare skewer to the finger while the grill
// has room; at an automatic level it skewers a waiting block and lays the
// skewer on the grill by itself.
class StickEquipment : public CookEquipment, public ICanClick, public IDragStorage {
public:
    engine::Ref<ChopMeatEquipment> chopMeatEquip;
    engine::Ref<BarbecueEquipment> barbecueEquip;

    void Init() override;
    // Skewers a block from the chopper over `workTime`, then onto the grill.
    void DoWork() override;
    // A bare skewer at the stand, for the finger.
    Ingredient* GetIngredient() override;
    bool CanClick() override;
    void Click() override {}

    void OnUpdate(float dt) override;
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
