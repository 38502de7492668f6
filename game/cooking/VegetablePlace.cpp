/*
 * Keeps a count of waiting portions and moves them one by one into the saucepan found by Init.
 * Every count change goes through AddVegetable or Consume, which also refresh the picture.
 */
#include "game/cooking/VegetablePlace.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/SaucepanEquipment.h"
#include "game/cooking/VegetableStateItem.h"

namespace Chaatara::Game {

// Pictures 3 and 4 of the board stand for two or more and one waiting portion.
static constexpr int32_t kChoppedPictureBase = 3;

void VegetablePlace::Init(int32_t capacity_, int32_t ingredientId_) {
    capacity = capacity_;
    ingredientId = ingredientId_;
    // Cleared first, so a failed lookup leaves no target and Click does nothing.
    target = engine::Ref<SaucepanEquipment>();
    if (EquipmentManager::HasInstance()) {
        Equipment* equipment = nullptr;
        if (EquipmentManager::Instance()->TryGetEquipment(kVegetableSaucepanId, equipment))
            if (auto* pot = dynamic_cast<SaucepanEquipment*>(equipment))
                target = engine::Ref<SaucepanEquipment>(pot);
    }
}

void VegetablePlace::RefreshPictures() {
    // One portion shows picture 4, two or more show picture 3, and none hides them all.
    if (VegetableStateItem* item = vegetableStateItem.Get()) item->Refresh(kChoppedPictureBase, count, true);
}

void VegetablePlace::AddVegetable(int32_t num) {
    // Capacity is not an upper limit here; only negative totals are cut, so 2 plus -5 gives 0.
    count = std::max(count + num, 0);
    RefreshPictures();
}

void VegetablePlace::Consume(int32_t num) {
    count = std::max(count - num, 0);
    RefreshPictures();
}

void VegetablePlace::Click() {
    SaucepanEquipment* pot = target.Get();
    // The saucepan is asked before anything is consumed, so a refusal costs no portion.
    if (!pot || count <= 0 || !pot->CanAdd(ingredientId)) return;
    Consume(1);
    pot->AddIngredient(ingredientId);
}

std::string VegetablePlace::DebugState() const {
    return fmt::format("count={} capacity={} target={}", count, capacity, target.Get() ? "yes" : "none");
}

void VegetablePlace::Describe(engine::FieldVisitor& v) {
    v.Field("vegetableStateItem", vegetableStateItem);
    v.Field("target", target);
    v.Field("ingredientId", ingredientId);
    v.Field("capacity", capacity);
    v.Field("count", count);
}

}  // namespace Chaatara::Game
