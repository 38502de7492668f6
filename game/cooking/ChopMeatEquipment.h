#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/Equipment.h"

namespace engine {
class ParticleEmitter;
}

namespace Chaatara::Game {

class MeatBlockPlace;
class MeatStateItem;

// The meat board: raw meat by tap, chopped by tapping the board (or by time at
// an automatic level) into a stack of blocks on the block place. A bare skewer
// dropped on it takes a block and goes onto the grill.
class ChopMeatEquipment : public CookEquipment,
                          public ICanClick,
                          public ICanAddIngredient,
                          public IContainer {
public:
    static constexpr const char* kChopSound = "meat_chop.wav";

    engine::Ref<MeatStateItem> meatStateItem;
    engine::Ref<MeatBlockPlace> meatBlockPlace;
    std::vector<int32_t> triggerIds;
    engine::Ref<engine::ParticleEmitter> chopFx;
    int32_t clickTimes = 0;
    int32_t needClickTimes = 0;
    bool haveMeat = false;

    void Init() override;
    bool CanClick() override;
    // One chop; the last one hands the blocks to the place.
    void Click() override;
    // Raw meat, while the board and the block place are empty and the board
    // is worked by hand.
    bool CanAdd(int32_t ingredientId) override;
    void AddIngredient(int32_t ingredientId) override;
    void DoWork() override { Output(); }
    // A full stack of `capacity` blocks onto the place; the board is empty again.
    void Output() override;
    bool HaveMeatBlock() const;
    // One block taken from the place.
    void ConsumeMeatBlock();
    // A block that was taken comes back (a skewer that found no grill place).
    void ReturnMeatBlock();
    void Reset() { clickTimes = 0; }
    // A bare skewer, while a block waits.
    bool CanReceive(engine::Node* obj) override;
    bool Receive(engine::Node* obj) override;

    // At an automatic level it chops a stack whenever the place is empty.
    void OnUpdate(float dt) override;
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
