/*
 * Runs a chopping board that turns one vegetable into a batch of portions on the vegetable place.
 * A hand-worked board goes from AddIngredient through counted Clicks to DoWork and Output; an
 * automatic one goes from OnUpdate through timed work straight to Output. The two routes exclude
 * each other, because CanAdd and CanClick both refuse when CanAuto is true.
 */
#include "game/cooking/ChopVegetableEquipment.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/render/ParticleEmitter.h"
#include "framework/SoundManager.h"
#include "game/cooking/VegetablePlace.h"
#include "game/cooking/VegetableStateItem.h"

namespace Chaatara::Game {

void ChopVegetableEquipment::Init() {
    CookEquipment::Init();
    clickTimes = 0;
    needClickTimes = equipmentLevel <= 1 ? 3 : 2;
    haveVegetable = false;
    if (VegetablePlace* place = vegetablePlace.Get()) place->Init(capacity, outputId);
    if (VegetableStateItem* item = vegetableStateItem.Get()) item->HideAll();
}

// Asks about finished portions on the place, unlike the haveVegetable field, which means a raw
// piece is on the board. A missing place counts as empty.
bool ChopVegetableEquipment::HaveVegetable() const {
    const VegetablePlace* place = vegetablePlace.Get();
    return place && place->GetCount() > 0;
}

bool ChopVegetableEquipment::CanAdd(int32_t ingredientId) {
    return std::find(inputIds.begin(), inputIds.end(), ingredientId) != inputIds.end() && !haveVegetable &&
           !HaveVegetable() && !CanAuto();
}

void ChopVegetableEquipment::AddIngredient(int32_t ingredientId) {
    // Checked again here, so a call made without asking CanAdd first can't replace a piece that is
    // already partly chopped.
    if (!CanAdd(ingredientId)) return;
    haveVegetable = true;
    if (VegetableStateItem* item = vegetableStateItem.Get()) item->Refresh(0, 0, false);
}

bool ChopVegetableEquipment::CanClick() {
    return haveVegetable && !CanAuto();
}

void ChopVegetableEquipment::Click() {
    if (!CanClick()) return;
    if (engine::ParticleEmitter* fx = chopFx.Get()) fx->Play();
    if (Orlenta::SoundManager::HasInstance()) Orlenta::SoundManager::Instance()->PlayEffect(kChopSound);
    clickTimes += 1;
    if (VegetableStateItem* item = vegetableStateItem.Get()) item->Refresh(clickTimes, 0, false);
    // At level 2 needClickTimes is 2, so the first tap only redraws the piece and the second one
    // also delivers the batch.
    if (clickTimes >= needClickTimes) DoWork();
}

void ChopVegetableEquipment::Output() {
    // Busy is cleared here for both routes, which lets OnUpdate start another batch once the place
    // has run empty.
    SetIsBusy(false);
    haveVegetable = false;
    clickTimes = 0;
    if (VegetablePlace* place = vegetablePlace.Get()) place->AddVegetable(capacity);
}

void ChopVegetableEquipment::OnUpdate(float /*dt*/) {
    if (!CanAuto() || IsBusy() || HaveVegetable()) return;
    engine::Ref<ChopVegetableEquipment> self(this);
    StartTimedWork(workTime, [self]() {
        if (ChopVegetableEquipment* chopper = self.Get()) chopper->Output();
    });
}

std::string ChopVegetableEquipment::DebugState() const {
    const VegetablePlace* place = vegetablePlace.Get();
    return fmt::format("{} haveVegetable={} clickTimes={} needClickTimes={} portions={}",
                       CookEquipment::DebugState(), haveVegetable ? "true" : "false", clickTimes,
                       needClickTimes, place ? place->GetCount() : 0);
}

void ChopVegetableEquipment::Describe(engine::FieldVisitor& v) {
    CookEquipment::Describe(v);
    v.Field("vegetablePlace", vegetablePlace);
    v.Field("vegetableStateItem", vegetableStateItem);
    v.Field("chopFx", chopFx);
    v.Field("clickTimes", clickTimes);
    v.Field("needClickTimes", needClickTimes);
    v.Field("haveVegetable", haveVegetable);
}

}  // namespace Chaatara::Game
