/*
 * Gives kitchen equipment its working values and the shared steps of cooking. A cook equipment
 * first copies its row and level entry from EquipmentManager in Init; the place search, the
 * automatic check and the output then work from those copies, so a new level takes effect here
 * after the next Init. Timed work holds _isBusy for its whole length, and products come from
 * IngredientPoolManager, either onto a free place or handed out under the equipment's own node.
 */
#include "game/cooking/Equipment.h"

#include <fmt/format.h>

#include <utility>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/GameLogger.h"
#include "framework/TimerManager.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/Ingredient.h"
#include "game/cooking/IngredientPoolManager.h"
#include "game/cooking/KitchenDay.h"

namespace Chaatara::Game {

void Equipment::Show() {
    if (GetNode()) GetNode()->SetActive(true);
}

void Equipment::Hide() {
    if (GetNode()) GetNode()->SetActive(false);
}

// The base class stores no level, so it asks the manager and prints 0 when there is none;
// CookEquipment prints the copy taken in Init.
std::string Equipment::DebugState() const {
    auto* manager = EquipmentManager::Instance();
    const int32_t level = manager ? manager->GetEquipmentLevel(equipmentId) : 0;
    return fmt::format("id={} level={} busy={}", equipmentId, level, _isBusy ? "true" : "false");
}

void Equipment::Describe(engine::FieldVisitor& v) {
    v.Field("equipmentId", equipmentId);
    v.Field("IsBusy", _isBusy);
}

void CookEquipment::Init() {
    const cfg::EquipmentInfo* info = nullptr;
    auto* manager = EquipmentManager::Instance();
    if (!manager || !manager->TryGetEquipmentInfo(equipmentId, info)) {
        Orlenta::GameLogger::LogError("Can't find equipment id : {0}", equipmentId);
        return;
    }
    // The ids and the level are stored before the level entry is looked up, so they are set even
    // when no entry is found and the timings and capacities keep their earlier values.
    inputIds = info->InputIds;
    outputId = info->OutputId;
    equipmentLevel = manager->GetEquipmentLevel(equipmentId);
    const cfg::game::EquipmentLevelInfo* entry = nullptr;
    // Entries are picked by position, level 1 being Levels[0]. With three entries, level 2 reads
    // Levels[1], level 5 logs and falls back to Levels[2], and level 0 logs and leaves at the null
    // check below.
    if (equipmentLevel >= 1 && static_cast<size_t>(equipmentLevel) <= info->Levels.size()) {
        entry = &info->Levels[static_cast<size_t>(equipmentLevel - 1)];
    } else {
        Orlenta::GameLogger::LogError("Equipment id : {0} don't have level:{1}", equipmentId, equipmentLevel);
        // A saved level past the ladder works at the top level rather than
        // with no working values at all.
        if (equipmentLevel > 0 && !info->Levels.empty()) entry = &info->Levels.back();
    }
    if (!entry) return;
    workTime = entry->ProduceCD;
    overTime = entry->DestroyCD;
    capacity = entry->Capacity;
    placeCapacity = entry->PlaceCapacity;
    isAuto = entry->IsAuto;
}

bool CookEquipment::TryGetFreePlaceTrans(engine::Node*& trans) const {
    // Places beyond placeCapacity don't count: five places with a capacity of 2 give n = 2. The
    // capacity is tested for being positive first, because a negative value cast to size_t would
    // become huge.
    const size_t n =
        placeCapacity > 0 ? std::min(placeFoodTransList.size(), static_cast<size_t>(placeCapacity)) : 0;
    for (size_t i = 0; i < n; ++i) {
        engine::Node* place = placeFoodTransList[i].Get();
        if (place && place->ChildCount() == 0) {
            trans = place;
            return true;
        }
    }
    // trans is left as the caller set it.
    return false;
}

int32_t CookEquipment::GetFreePlaceCount() const {
    const size_t n =
        placeCapacity > 0 ? std::min(placeFoodTransList.size(), static_cast<size_t>(placeCapacity)) : 0;
    int32_t count = 0;
    for (size_t i = 0; i < n; ++i) {
        engine::Node* place = placeFoodTransList[i].Get();
        if (place && place->ChildCount() == 0) ++count;
    }
    return count;
}

bool CookEquipment::CanAuto() const {
    return isAuto && IsKitchenDayRunning();
}

void CookEquipment::Output() {
    engine::Node* place = nullptr;
    // The place is found before the pool is asked, so a full equipment draws no product that would
    // have nowhere to go.
    if (!TryGetFreePlaceTrans(place)) return;
    auto* pools = IngredientPoolManager::Instance();
    if (!pools || !pools->Get(outputId, place)) return;
    Orlenta::GameLogger::Log("output ingredient:{0}", outputId);
}

// Does not test IsBusy itself: a second call during running work would start another timer and
// overwrite _workTimerId.
void CookEquipment::StartTimedWork(float seconds, std::function<void()> onFinish) {
    _isBusy = true;
    auto* timers = Orlenta::TimerManager::Instance();
    // Without a timer manager the work finishes at once, in the same order as in the timer
    // callback: onFinish, then the busy flag.
    if (!timers) {
        if (onFinish) onFinish();
        _isBusy = false;
        return;
    }
    engine::Ref<CookEquipment> self(this);
    _workTimerId = timers->StartTimer(
        seconds, 0.0f, 0.02f, nullptr, nullptr,
        [self, onFinish = std::move(onFinish)]() {
            CookEquipment* equipment = self.Get();
            if (!equipment) return;
            // onFinish runs with the timer id already 0 and IsBusy still true.
            equipment->_workTimerId = 0;
            if (onFinish) onFinish();
            equipment->_isBusy = false;
        },
        engine::Ref<engine::Object>(this));
}

Ingredient* CookEquipment::HandOutProduct(int32_t ingredientId, std::function<void()> onBack) {
    auto* pools = IngredientPoolManager::Instance();
    Ingredient* product = pools ? pools->Get(ingredientId, GetNode()) : nullptr;
    // On a null result onBack was not registered, so the caller must not count a portion as taken.
    if (!product) return nullptr;
    if (onBack) product->SetBackCallback(std::move(onBack));
    return product;
}

std::string CookEquipment::DebugState() const {
    return fmt::format("id={} level={} busy={}", equipmentId, equipmentLevel, _isBusy ? "true" : "false");
}

void CookEquipment::Describe(engine::FieldVisitor& v) {
    Equipment::Describe(v);
    v.Field("placeFoodTransList", placeFoodTransList);
    v.Field("inputIds", inputIds);
    v.Field("outputId", outputId);
    v.Field("workTime", workTime);
    v.Field("overTime", overTime);
    v.Field("capacity", capacity);
    v.Field("placeCapacity", placeCapacity);
    v.Field("isAuto", isAuto);
    v.Field("equipmentLevel", equipmentLevel);
}

}  // namespace Chaatara::Game
