#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/Equipment.h"

namespace engine {
class ParticleEmitter;
}

namespace Chaatara::Game {

class VegetablePlace;
class VegetableStateItem;

// The vegetable board: raw vegetables by tap, chopped by tapping the board,
// then portions wait on the vegetable place until sent to the saucepan.
class ChopVegetableEquipment : public CookEquipment, public ICanClick, public ICanAddIngredient {
public:
    static constexpr const char* kChopSound = "chop.wav";

    engine::Ref<VegetablePlace> vegetablePlace;
    engine::Ref<VegetableStateItem> vegetableStateItem;
    engine::Ref<engine::ParticleEmitter> chopFx;
    int32_t clickTimes = 0;
    int32_t needClickTimes = 0;
    bool haveVegetable = false;

    void Init() override;
    bool CanClick() override;
    // One chop; the last one hands the portions to the place.
    void Click() override;
    bool CanAdd(int32_t ingredientId) override;
    void AddIngredient(int32_t ingredientId) override;
    void DoWork() override { Output(); }
    // A batch of `capacity` portions onto the place; the board is empty again.
    void Output() override;
    bool HaveVegetable() const;
    void Reset() { clickTimes = 0; }

    // At an automatic level it chops a batch whenever the place is empty, so
    // the place never holds more than one batch.
    void OnUpdate(float dt) override;
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
