/*
 * Turns a waiting meat block into a raw-meat skewer over a timed job, or hands a bare skewer to a
 * finger. Init looks up the chopper and the grill, and the other methods read them through refs
 * that may be empty. In automatic play OnUpdate checks that a block and grill room exist, DoWork
 * takes the block and starts the job, and the job's callback puts the meat on the skewer.
 */
#include "game/cooking/StickEquipment.h"

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "framework/GameLogger.h"
#include "game/cooking/BarbecueEquipment.h"
#include "game/cooking/ChopMeatEquipment.h"
#include "game/cooking/EquipmentIDMap.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/IngredientPoolManager.h"
#include "game/cooking/MeatBunch.h"

namespace Chaatara::Game {

void StickEquipment::Init() {
    CookEquipment::Init();
    chopMeatEquip = engine::Ref<ChopMeatEquipment>();
    barbecueEquip = engine::Ref<BarbecueEquipment>();
    if (!EquipmentManager::HasInstance()) return;
    Equipment* equipment = nullptr;
    // A found machine of another class fails the cast and leaves the ref empty, the same as one
    // that is not found.
    if (EquipmentManager::Instance()->TryGetEquipment(EquipmentIDMap::ChopMeat, equipment))
        chopMeatEquip = engine::Ref<ChopMeatEquipment>(dynamic_cast<ChopMeatEquipment*>(equipment));
    equipment = nullptr;
    if (EquipmentManager::Instance()->TryGetEquipment(EquipmentIDMap::Barbecue, equipment))
        barbecueEquip = engine::Ref<BarbecueEquipment>(dynamic_cast<BarbecueEquipment*>(equipment));
}

// Asks for grill room but not for a meat block, since the finger gets a bare skewer.
bool StickEquipment::CanClick() {
    const BarbecueEquipment* grill = barbecueEquip.Get();
    return !IsBusy() && grill && grill->HaveFreePos();
}

Ingredient* StickEquipment::GetIngredient() {
    auto* pools = IngredientPoolManager::Instance();
    return pools ? pools->Get(IngredientIDMap::MeatBunch, GetNode()) : nullptr;
}

void StickEquipment::DoWork() {
    ChopMeatEquipment* chopper = chopMeatEquip.Get();
    auto* pools = IngredientPoolManager::Instance();
    if (!chopper || !pools || !chopper->HaveMeatBlock()) return;
    Ingredient* made = pools->Get(outputId, GetNode());
    auto* skewer = dynamic_cast<MeatBunch*>(made);
    if (!skewer) {
        if (made) {
            Orlenta::GameLogger::LogError("StickEquipment: ingredient {0} is not a MeatBunch", outputId);
            pools->Recycle(made);
        }
        return;
    }
    // The block is used up once a proper skewer is in hand, so an empty pool or a wrong type costs
    // no meat.
    chopper->ConsumeMeatBlock();
    // It is skewered lying over the stand (the middle of its touch area), and
    // no finger takes it meanwhile.
    if (const auto* area = GetNode()->GetComponent<engine::BoxCollider>())
        skewer->GetNode()->SetLocalPosition({area->offset.x, area->offset.y, 0});
    skewer->SetIsBusy(true);
    engine::Ref<MeatBunch> making(skewer);
    // The skewer may be gone or in another state when the time is up; the callback then leaves it
    // alone. The meat goes on before Back, so Back acts on a raw-meat skewer.
    StartTimedWork(workTime, [making]() {
        MeatBunch* s = making.Get();
        if (!s || s->GetState() != MeatBunchState::Stick) return;
        s->SetIsBusy(false);
        s->SetState(MeatBunchState::WithRawMeat);
        s->Back();
    });
}

void StickEquipment::OnUpdate(float /*dt*/) {
    const ChopMeatEquipment* chopper = chopMeatEquip.Get();
    const BarbecueEquipment* grill = barbecueEquip.Get();
    if (!CanAuto() || IsBusy() || !chopper || !chopper->HaveMeatBlock() || !grill || !grill->HaveFreePos())
        return;
    DoWork();
}

std::string StickEquipment::DebugState() const {
    const BarbecueEquipment* grill = barbecueEquip.Get();
    // A missing grill prints 0, like a full one.
    return fmt::format("{} grillFree={}", CookEquipment::DebugState(),
                       grill ? grill->GetMeatBunchFreePosCount() : 0);
}

void StickEquipment::Describe(engine::FieldVisitor& v) {
    CookEquipment::Describe(v);
    v.Field("chopMeatEquip", chopMeatEquip);
    v.Field("barbecueEquip", barbecueEquip);
}

}  // namespace Chaatara::Game
