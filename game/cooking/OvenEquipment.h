#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/Equipment.h"

namespace Orlenta {
class SwitchItem;
}

namespace Chaatara::Game {

class BigPancake;
class BigPancakeInOven;
class CutPancakeEquipment;

// The oven: dough by tap bakes into a big pancake, which waits hidden in the
// oven (seen through its window) until it is pulled out onto the board. At
// the lowest level it burns if left there too long; from level 3 the oven
// hands it to the board by itself, and by hand while the board cannot take it.
class OvenEquipment : public CookEquipment, public ICanClick, public ICanAddIngredient, public IDragStorage {
public:
    static constexpr const char* kBakeSound = "oven_bake.wav";
    static constexpr const char* kReadySound = "oven_ding.wav";

    // Where the baked big pancake lies, hidden, until it is taken.
    engine::Ref<engine::Node> bigPancakeParent;
    // "on" look open, "off" look baking.
    engine::Ref<Orlenta::SwitchItem> lid;
    engine::Ref<BigPancakeInOven> bigPancakeInOven;
    // The pancake board of the scene, found at Init.
    engine::Ref<CutPancakeEquipment> cutEquip;

    bool IsDragging() const { return _isDragging; }
    void SetIsDragging(bool dragging) { _isDragging = dragging; }

    void Init() override;
    // Idle, one of its inputs, and nothing left in the oven.
    bool CanAdd(int32_t ingredientId) override;
    void AddIngredient(int32_t ingredientId) override;
    void DoWork() override;
    // A big pancake lies in the oven, and no automatic hand-over takes it.
    bool CanClick() override;
    void Click() override {}
    // The big pancake to the finger; none when none lies in the oven.
    Ingredient* GetIngredient() override;
    // The big pancake lying (hidden) in the oven, not one being carried.
    BigPancake* GetBigPancake() const;
    bool HaveBigPancake() const { return GetBigPancake() != nullptr; }
    void OpenLid();
    void CloseLid();
    // The big pancake left the oven: it shows empty and nothing burns.
    void ResetBigPancakeInOven();
    // The burn timer is running.
    bool IsBurnPending() const { return _burnTimerId != 0; }

    // From level 3 a baked big pancake goes to the board by itself.
    void OnUpdate(float dt) override;
    void OnDestroy() override;
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    engine::Node* PancakePlace() const;
    // Any big pancake of the oven: lying in it or being carried from it.
    BigPancake* OwnBigPancake() const;
    bool BoardTakes(BigPancake* big) const;
    void FinishBaking();
    void Burn();
    void StopBurnTimer();
    void StopBakeSound();

    bool _isDragging = false;
    int32_t _burnTimerId = 0;
    int32_t _bakeSoundId = 0;
};

}  // namespace Chaatara::Game
