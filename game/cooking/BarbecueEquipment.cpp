/*
 * Tracks skewers by parentage: a grill position is free when its node has no child, so placing a
 * skewer means hanging it under the first free position. OnUpdate then keeps whatever lies there
 * and recounts the raw skewers, which decides whether the sizzle loop runs. AddMeatBunchToEquip
 * brings a skewer in, and AutoFlyToPlace passes one on to the serving place. Capacity limits where
 * new skewers may go, while keeping and counting walk the whole position list.
 */
#include "game/cooking/BarbecueEquipment.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/SoundManager.h"
#include "framework/Utility.h"
#include "game/cooking/BarbecuePlace.h"
#include "game/cooking/Ingredient.h"
#include "game/cooking/MeatBunch.h"

namespace Chaatara::Game {

void BarbecueEquipment::Init() {
    CookEquipment::Init();
    StopSizzle();
}

// Capacity is tested before the cast, because a negative value would turn into a huge size_t.
// Three listed positions with capacity 2 give 2; capacity 0 gives 0.
size_t BarbecueEquipment::UsablePositions() const {
    return capacity > 0 ? std::min(meatBunchTransList.size(), static_cast<size_t>(capacity)) : 0;
}

// Writes trans only on success. A position whose node is gone is skipped, not treated as free.
bool BarbecueEquipment::TryGetFreeTrans(engine::Node*& trans) const {
    const size_t n = UsablePositions();
    for (size_t i = 0; i < n; ++i) {
        engine::Node* place = meatBunchTransList[i].Get();
        if (place && place->ChildCount() == 0) {
            trans = place;
            return true;
        }
    }
    return false;
}

int32_t BarbecueEquipment::GetMeatBunchFreePosCount() const {
    const size_t n = UsablePositions();
    int32_t count = 0;
    for (size_t i = 0; i < n; ++i)
        if (engine::Node* place = meatBunchTransList[i].Get(); place && place->ChildCount() == 0) ++count;
    return count;
}

bool BarbecueEquipment::AddMeatBunchToEquip(Ingredient* ingredient) {
    engine::Node* place = nullptr;
    engine::Node* go = ingredient ? ingredient->GetNode() : nullptr;
    // Everything that can fail is checked before the first change, so a refused skewer keeps its
    // parent, layer and times.
    if (!go || !TryGetFreeTrans(place)) return false;
    Orlenta::CommonUtility::SetLayer(go, "Equipment", kSortingOrder, true);
    Orlenta::GameObjectExtensions::SetParentEx(go, place);
    // Comes after the reparenting, so that the origin is taken from the grill position and not
    // from the old parent.
    ingredient->RefreshOriginParent();
    if (auto* keep = dynamic_cast<ICanKeep*>(ingredient)) keep->SetTime(workTime, overTime);
    // Cooking from now on: no finger takes it before its first frame on the fire.
    ingredient->SetIsBusy(true);
    // The callback holds a Ref and tests it, since the node may be gone by the time the skewer is
    // sent back.
    engine::Ref<engine::Node> self(go);
    ingredient->SetBackCallback([self]() {
        if (engine::Node* n = self.Get())
            Orlenta::CommonUtility::SetLayer(n, "Equipment", kSortingOrder, true);
    });
    return true;
}

// Looks through the full list, including positions beyond the capacity. A null place is refused
// first, as it would otherwise match an empty entry.
bool BarbecueEquipment::IsGrillPlace(const engine::Node* place) const {
    return place && std::any_of(meatBunchTransList.begin(), meatBunchTransList.end(),
                                [place](const engine::Ref<engine::Node>& ref) { return ref.Get() == place; });
}

bool BarbecueEquipment::AutoFlyToPlace(engine::Node* obj) {
    BarbecuePlace* place = barbecuePlace.Get();
    return place && place->Receive(obj);
}

void BarbecueEquipment::DoWork() {
    for (const auto& ref : meatBunchTransList) {
        engine::Node* place = ref.Get();
        if (!place || place->ChildCount() == 0) continue;
        if (auto* keep = place->Child(0)->GetComponent<ICanKeep>()) keep->Keep();
    }
}

// Cooked and burnt skewers are not counted, so a grill holding only those is silent.
int32_t BarbecueEquipment::CookingCount() const {
    int32_t n = 0;
    for (const auto& ref : meatBunchTransList) {
        engine::Node* place = ref.Get();
        if (!place || place->ChildCount() == 0) continue;
        if (auto* skewer = place->Child(0)->GetComponent<MeatBunch>();
            skewer && skewer->GetState() == MeatBunchState::WithRawMeat)
            ++n;
    }
    return n;
}

void BarbecueEquipment::OnUpdate(float /*dt*/) {
    // Runs before the count, so a skewer that leaves the raw state in this frame no longer feeds
    // the sizzle. It also runs without a sound manager.
    DoWork();
    // The grill sizzles while anything on it cooks.
    if (!Orlenta::SoundManager::HasInstance()) return;
    const bool cooking = CookingCount() > 0;
    // An id of 0 means no loop is playing; without this test a new loop would start every frame.
    if (cooking && _sizzleId == 0) {
        Orlenta::SoundPlayParam param;
        param.volume = 0.6f;
        param.loop = true;
        _sizzleId =
            Orlenta::SoundManager::Instance()->Play(kSizzleSound, Orlenta::SoundManager::EffectGroup, param);
    } else if (!cooking) {
        StopSizzle();
    }
}

void BarbecueEquipment::StopSizzle() {
    if (_sizzleId != 0 && Orlenta::SoundManager::HasInstance())
        Orlenta::SoundManager::Instance()->Stop(_sizzleId);
    // Cleared even when no sound manager is left, or the stale id would keep the next sizzle from
    // starting.
    _sizzleId = 0;
}

std::string BarbecueEquipment::DebugState() const {
    std::string states;
    for (const auto& ref : meatBunchTransList) {
        engine::Node* place = ref.Get();
        if (!place || place->ChildCount() == 0) continue;
        if (auto* skewer = place->Child(0)->GetComponent<MeatBunch>()) {
            if (!states.empty()) states += ',';
            states += MeatBunchStateName(skewer->GetState());
        }
    }
    return fmt::format("{} capacity={} free={} skewers=[{}]", CookEquipment::DebugState(), capacity,
                       GetMeatBunchFreePosCount(), states);
}

void BarbecueEquipment::Describe(engine::FieldVisitor& v) {
    CookEquipment::Describe(v);
    v.Field("meatBunchTransList", meatBunchTransList);
    v.Field("barbecuePlace", barbecuePlace);
}

}  // namespace Chaatara::Game
