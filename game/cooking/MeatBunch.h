#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "framework/ui/VisibleStyle.h"
#include "game/cooking/Capabilities.h"
#include "game/cooking/Ingredient.h"

namespace engine {
class FieldVisitor;
struct EnumInfo;
}  // namespace engine

namespace Chaatara::Game {

class BarbecueEquipment;
class ChopMeatEquipment;

enum class MeatBunchState : int32_t { Stick = 0, WithRawMeat = 1, Cooked = 2, Burnt = 3 };
const engine::EnumInfo& EnumInfoOf(MeatBunchState);
const char* MeatBunchStateName(MeatBunchState state);

// A skewer: bare from the stand, with a raw block from the chopper, then
// grilled until cooked (dish 1007) and, left too long, burnt. Cooked skewers
// go to a customer or the serving place; burnt ones only into the bin.
class MeatBunch : public DragIngredient,
                  public ICanKeep,
                  public ICanClick,
                  public IContainer,
                  public IFood,
                  public ICanTrigger {
public:
    Orlenta::VisibleStyle stickStyle;
    Orlenta::VisibleStyle rawStyle;
    Orlenta::VisibleStyle cookedStyle;
    Orlenta::VisibleStyle burntStyle;
    float needTime = 0;
    // Seconds from cooked to burnt; 0 never burns.
    float overTime = 0;
    float curTime = 0;
    MeatBunchState state = MeatBunchState::Stick;
    bool haveMasala = false;
    engine::Ref<BarbecueEquipment> barbecueEquip;
    engine::Ref<ChopMeatEquipment> chopMeatEquip;

    float NeedTime() const override { return needTime; }
    float OverTime() const override { return overTime; }
    void SetTime(float need, float over) override {
        needTime = need;
        overTime = over;
    }

    // A bare skewer, no time on the grill, no masala.
    void Init() override;
    // Not while carried or cooking. At every level a cooked or burnt skewer
    // can be taken; at the grill's top level a cooked one leaves the grill by
    // itself and is taken from the serving place.
    bool CanDrag() override;
    // Raw: onto a free grill place (its block back to the chopper when there
    // is none, and the skewer to its pool); cooked or burnt: back to its grill
    // or serving place; bare: to its pool.
    void Back() override;
    // A block onto a bare skewer by tap, at the stand's second level.
    bool CanClick() override;
    void Click() override;
    void Trigger(int32_t id) override;
    // One frame on the grill: cooks, then burns (see Keep in the .cpp).
    void Keep() override;
    // Masala on a raw skewer, once.
    bool CanReceive(engine::Node* obj) override;
    bool Receive(engine::Node* obj) override;
    MeatBunchState GetState() const { return state; }
    void SetState(MeatBunchState s);
    // Back to the pool: callbacks dropped, the raw look.
    void Reset() override;
    // 1007 while cooked, else none.
    int32_t GetFoodId() override;
    void OnReceived() override;
    // Its own price, plus the masala's when it has some.
    int32_t CalculatePrice() override;
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    // A block from the chopper onto a bare skewer, which then goes to the grill.
    void TakeBlock();
};

}  // namespace Chaatara::Game
