/*
 * Bakes dough into a big pancake and keeps it until it is carried off or handed to the board.
 * AddIngredient leads to DoWork, which starts the bake and, at the lowest level, the burn timer;
 * FinishBaking then makes the pancake as a child of PancakePlace. That child is the state the
 * other methods read: inactive means lying in the oven, active means carried, and no pancake there
 * means room for new dough. The pancake's callbacks and Burn keep the window's look in step with
 * it.
 */
#include "game/cooking/OvenEquipment.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/GameLogger.h"
#include "framework/SoundManager.h"
#include "framework/TimerManager.h"
#include "framework/ui/SwitchItem.h"
#include "game/cooking/BigPancake.h"
#include "game/cooking/BigPancakeInOven.h"
#include "game/cooking/CutPancakeEquipment.h"
#include "game/cooking/EquipmentIDMap.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/IngredientPoolManager.h"

namespace Chaatara::Game {

void OvenEquipment::Init() {
    CookEquipment::Init();
    // A burn timer of an earlier day must not reach this day's pancakes.
    StopBurnTimer();
    // Dropped first, so a scene without the board keeps no reference from an earlier Init.
    cutEquip.Reset();
    Equipment* board = nullptr;
    if (auto* manager = EquipmentManager::Instance();
        manager && manager->TryGetEquipment(EquipmentIDMap::CutPancake, board))
        cutEquip = dynamic_cast<CutPancakeEquipment*>(board);
    if (auto* l = lid.Get()) l->SetOn();
    if (BigPancakeInOven* look = bigPancakeInOven.Get()) look->ShowEmpty();
}

engine::Node* OvenEquipment::PancakePlace() const {
    engine::Node* place = bigPancakeParent.Get();
    return place ? place : GetNode();
}

BigPancake* OvenEquipment::OwnBigPancake() const {
    const engine::Node* place = PancakePlace();
    if (!place) return nullptr;
    // A carried pancake counts too; callers tell it apart by its active node.
    for (size_t i = 0; i < place->ChildCount(); ++i)
        if (auto* big = place->Child(i)->GetComponent<BigPancake>()) return big;
    return nullptr;
}

BigPancake* OvenEquipment::GetBigPancake() const {
    BigPancake* big = OwnBigPancake();
    return big && !big->GetNode()->ActiveSelf() ? big : nullptr;
}

bool OvenEquipment::CanAdd(int32_t ingredientId) {
    // Asks OwnBigPancake, not GetBigPancake, so no dough goes in while a pancake is being carried
    // and may still come back.
    return !IsBusy() && std::find(inputIds.begin(), inputIds.end(), ingredientId) != inputIds.end() &&
           !OwnBigPancake();
}

void OvenEquipment::AddIngredient(int32_t ingredientId) {
    if (CanAdd(ingredientId)) DoWork();
}

void OvenEquipment::OpenLid() {
    if (auto* l = lid.Get()) l->SetOn();
    if (BigPancakeInOven* look = bigPancakeInOven.Get()) look->ShowNormal();
}

void OvenEquipment::CloseLid() {
    if (auto* l = lid.Get()) l->SetOff();
    if (BigPancakeInOven* look = bigPancakeInOven.Get()) look->ShowRaw();
}

void OvenEquipment::DoWork() {
    CloseLid();
    if (Orlenta::SoundManager::HasInstance() && workTime > 0) {
        Orlenta::SoundPlayParam param;
        param.volume = 0.6f;
        param.time = workTime;
        param.loop = true;
        _bakeSoundId =
            Orlenta::SoundManager::Instance()->Play(kBakeSound, Orlenta::SoundManager::EffectGroup, param);
    }
    // Looked up again when a callback fires; if the oven is gone by then, the callback does
    // nothing.
    engine::Ref<OvenEquipment> self(this);
    StartTimedWork(workTime, [self]() {
        if (OvenEquipment* oven = self.Get()) oven->FinishBaking();
    });
    // Only the lowest level burns what is left in it.
    StopBurnTimer();
    auto* timers = Orlenta::TimerManager::Instance();
    // Level 1 burns, level 2 just keeps the pancake, and level 3 upwards hands it over. The level
    // is read as the bake starts, so a later upgrade does not by itself stop a timer already
    // running.
    if (equipmentLevel <= 1 && overTime > 0 && timers) {
        // Started together with the bake, so IsBurnPending is already true while the dough is
        // baking.
        _burnTimerId = timers->StartTimer(
            overTime, workTime, 0.02f, nullptr, nullptr,
            [self]() {
                if (OvenEquipment* oven = self.Get()) oven->Burn();
            },
            engine::Ref<engine::Object>(this));
    }
}

void OvenEquipment::FinishBaking() {
    StopBakeSound();
    // Shows the normal look first; the failure path below replaces it with the empty one.
    OpenLid();
    auto* pools = IngredientPoolManager::Instance();
    // Created under PancakePlace, because OwnBigPancake searches only there.
    Ingredient* made = pools ? pools->Get(outputId, PancakePlace()) : nullptr;
    auto* big = dynamic_cast<BigPancake*>(made);
    if (!big) {
        // Nothing came out (one error line from the pool): the oven is empty again.
        if (made) pools->Recycle(made);
        StopBurnTimer();
        if (BigPancakeInOven* look = bigPancakeInOven.Get()) look->ShowEmpty();
        return;
    }
    // Hiding marks it as lying in the oven; left active it would pass for carried, and neither a
    // tap nor the hand-over would take it.
    big->GetNode()->SetActive(false);
    engine::Ref<OvenEquipment> self(this);
    engine::Ref<BigPancake> baked(big);
    // When the pancake comes back the window shows it again; it may have burnt while carried, so
    // the look is chosen at that moment.
    big->SetBackCallback([self, baked]() {
        OvenEquipment* oven = self.Get();
        BigPancake* b = baked.Get();
        BigPancakeInOven* look = oven ? oven->bigPancakeInOven.Get() : nullptr;
        if (!look || !b) return;
        if (b->IsOverTime())
            look->ShowOver();
        else
            look->ShowNormal();
    });
    big->SetReceivedCallback([self]() {
        if (OvenEquipment* oven = self.Get()) oven->ResetBigPancakeInOven();
    });
    Orlenta::GameLogger::Log("get bigpancake!");
    if (Orlenta::SoundManager::HasInstance()) Orlenta::SoundManager::Instance()->PlayEffect(kReadySound);
}

void OvenEquipment::Burn() {
    // The timer has fired, so its id is dropped and IsBurnPending turns false even if no pancake
    // is found.
    _burnTimerId = 0;
    BigPancake* big = OwnBigPancake();
    if (!big) return;
    big->Over();
    // While it is carried the window stays empty; the back callback shows the burnt look if it
    // returns.
    if (!big->GetNode()->ActiveSelf())
        if (BigPancakeInOven* look = bigPancakeInOven.Get()) look->ShowOver();
    Orlenta::GameLogger::Log("bigpancake over time");
}

void OvenEquipment::StopBurnTimer() {
    if (_burnTimerId != 0 && Orlenta::TimerManager::HasInstance())
        Orlenta::TimerManager::Instance()->StopTimer(_burnTimerId);
    _burnTimerId = 0;
}

void OvenEquipment::StopBakeSound() {
    if (_bakeSoundId != 0 && Orlenta::SoundManager::HasInstance())
        Orlenta::SoundManager::Instance()->Stop(_bakeSoundId);
    _bakeSoundId = 0;
}

void OvenEquipment::ResetBigPancakeInOven() {
    StopBurnTimer();
    if (BigPancakeInOven* look = bigPancakeInOven.Get()) look->ShowEmpty();
}

bool OvenEquipment::BoardTakes(BigPancake* big) const {
    CutPancakeEquipment* board = cutEquip.Get();
    return big && board && board->GetNode() && board->GetNode()->ActiveInHierarchy() &&
           board->CanReceive(big->GetNode());
}

bool OvenEquipment::CanClick() {
    BigPancake* big = GetBigPancake();
    // From level 3 the hand-over takes it, unless the board is locked or full.
    return big && (equipmentLevel < 3 || !BoardTakes(big));
}

Ingredient* OvenEquipment::GetIngredient() {
    BigPancake* big = GetBigPancake();
    if (!big) return nullptr;
    big->GetNode()->SetActive(true);
    // Only the look changes here. The burn timer runs on, so the pancake can burn in the hand
    // until the received callback stops it.
    if (BigPancakeInOven* look = bigPancakeInOven.Get()) look->ShowEmpty();
    return big;
}

void OvenEquipment::OnUpdate(float /*dt*/) {
    if (equipmentLevel <= 2) return;
    BigPancake* big = GetBigPancake();
    if (!BoardTakes(big)) return;
    // Made active before the hand-over, so GetBigPancake no longer finds it and the next frame
    // does not hand it over again.
    big->GetNode()->SetActive(true);
    // A burn timer may still be running from a bake begun at level 1.
    ResetBigPancakeInOven();
    cutEquip.Get()->Receive(big->GetNode());
}

void OvenEquipment::OnDestroy() {
    // The looped sound is played by SoundManager and could outlast the oven.
    StopBakeSound();
    CookEquipment::OnDestroy();
}

std::string OvenEquipment::DebugState() const {
    const BigPancake* big = OwnBigPancake();
    const BigPancakeInOven* look = bigPancakeInOven.Get();
    return fmt::format("{} bigPancake={} burnPending={} look={}", CookEquipment::DebugState(),
                       !big ? "none" : (big->GetNode()->ActiveSelf() ? "carried" : "lying"),
                       _burnTimerId != 0 ? "true" : "false",
                       look ? BigPancakeInOven::LookName(look->Shown()) : "none");
}

void OvenEquipment::Describe(engine::FieldVisitor& v) {
    CookEquipment::Describe(v);
    v.Field("bigPancakeParent", bigPancakeParent);
    v.Field("lid", lid);
    v.Field("bigPancakeInOven", bigPancakeInOven);
    v.Field("cutEquip", cutEquip);
    v.Field("IsDragging", _isDragging);
}

}  // namespace Chaatara::Game
