/*
 * Runs a chopping board that turns one piece of meat into a stack of blocks and gives those blocks
 * to bare skewers. By hand, AddIngredient puts the piece on the board, each Click counts one chop,
 * and the last chop calls DoWork, which leads to Output. At an automatic level, OnUpdate starts
 * timed work that ends in the same Output. The haveMeat flag covers the piece on the board, while
 * the count in the block place covers the finished blocks, and a new piece needs both to be clear.
 */
#include "game/cooking/ChopMeatEquipment.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "engine/render/ParticleEmitter.h"
#include "framework/SoundManager.h"
#include "game/cooking/MeatBlockPlace.h"
#include "game/cooking/MeatBunch.h"
#include "game/cooking/MeatStateItem.h"

namespace Chaatara::Game {

void ChopMeatEquipment::Init() {
    CookEquipment::Init();
    clickTimes = 0;
    // Levels 0 and 1 need three chops; level 2 and up need two.
    needClickTimes = equipmentLevel <= 1 ? 3 : 2;
    haveMeat = false;
    if (MeatBlockPlace* place = meatBlockPlace.Get()) place->Init(capacity, outputId);
    if (MeatStateItem* item = meatStateItem.Get()) item->HideAll();
}

bool ChopMeatEquipment::HaveMeatBlock() const {
    const MeatBlockPlace* place = meatBlockPlace.Get();
    return place && place->GetCount() > 0;
}

void ChopMeatEquipment::ConsumeMeatBlock() {
    if (MeatBlockPlace* place = meatBlockPlace.Get()) place->Consume(1);
}

void ChopMeatEquipment::ReturnMeatBlock() {
    if (MeatBlockPlace* place = meatBlockPlace.Get()) place->AddMeat(1);
}

// Refuses while a piece lies on the board or even one block is left, so Output's full stack lands
// on an empty place.
bool ChopMeatEquipment::CanAdd(int32_t ingredientId) {
    return std::find(inputIds.begin(), inputIds.end(), ingredientId) != inputIds.end() && !haveMeat &&
           !HaveMeatBlock() && !CanAuto();
}

void ChopMeatEquipment::AddIngredient(int32_t ingredientId) {
    if (!CanAdd(ingredientId)) return;
    haveMeat = true;
    if (MeatStateItem* item = meatStateItem.Get()) item->Refresh(0, 0, false);
}

bool ChopMeatEquipment::CanClick() {
    return haveMeat && !CanAuto();
}

void ChopMeatEquipment::Click() {
    if (!CanClick()) return;
    if (engine::ParticleEmitter* fx = chopFx.Get()) fx->Play();
    if (Orlenta::SoundManager::HasInstance()) Orlenta::SoundManager::Instance()->PlayEffect(kChopSound);
    clickTimes += 1;
    if (MeatStateItem* item = meatStateItem.Get()) item->Refresh(clickTimes, 0, false);
    // With needClickTimes at 3, the first two taps leave clickTimes at 1 and 2; the third reaches
    // 3 and Output sets it back to 0.
    if (clickTimes >= needClickTimes) DoWork();
}

void ChopMeatEquipment::Output() {
    SetIsBusy(false);
    haveMeat = false;
    clickTimes = 0;
    if (MeatBlockPlace* place = meatBlockPlace.Get()) place->AddMeat(capacity);
}

bool ChopMeatEquipment::CanReceive(engine::Node* obj) {
    auto* skewer = obj ? obj->GetComponent<MeatBunch>() : nullptr;
    return skewer && HaveMeatBlock() && skewer->GetState() == MeatBunchState::Stick;
}

bool ChopMeatEquipment::Receive(engine::Node* obj) {
    // After this test, obj and its MeatBunch are known to exist and a block is waiting, so the
    // steps below need no checks of their own.
    if (!CanReceive(obj)) return false;
    auto* skewer = obj->GetComponent<MeatBunch>();
    ConsumeMeatBlock();
    skewer->SetState(MeatBunchState::WithRawMeat);
    skewer->Back();
    return true;
}

void ChopMeatEquipment::OnUpdate(float /*dt*/) {
    // Any leftover block holds back the next batch, so automatic chopping resumes only after the
    // last one is taken.
    if (!CanAuto() || IsBusy() || HaveMeatBlock()) return;
    // The whole piece lies on the board while the level's own hand chops it.
    if (MeatStateItem* item = meatStateItem.Get()) item->Refresh(0, 0, false);
    if (engine::ParticleEmitter* fx = chopFx.Get()) fx->Play();
    if (Orlenta::SoundManager::HasInstance()) Orlenta::SoundManager::Instance()->PlayEffect(kChopSound);
    // The timer may fire after the board is gone, so the callback holds a Ref and checks it
    // instead of keeping a bare pointer.
    engine::Ref<ChopMeatEquipment> self(this);
    StartTimedWork(workTime, [self]() {
        if (ChopMeatEquipment* chopper = self.Get()) chopper->Output();
    });
}

std::string ChopMeatEquipment::DebugState() const {
    const MeatBlockPlace* place = meatBlockPlace.Get();
    return fmt::format("{} haveMeat={} clickTimes={} needClickTimes={} blocks={}",
                       CookEquipment::DebugState(), haveMeat ? "true" : "false", clickTimes, needClickTimes,
                       place ? place->GetCount() : 0);
}

void ChopMeatEquipment::Describe(engine::FieldVisitor& v) {
    CookEquipment::Describe(v);
    v.Field("meatStateItem", meatStateItem);
    v.Field("meatBlockPlace", meatBlockPlace);
    v.Field("triggerIds", triggerIds);
    v.Field("chopFx", chopFx);
    v.Field("clickTimes", clickTimes);
    v.Field("needClickTimes", needClickTimes);
    v.Field("haveMeat", haveMeat);
}

}  // namespace Chaatara::Game
