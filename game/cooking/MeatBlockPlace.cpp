/*
 * Keeps the count of chopped blocks waiting beside the board and passes them to the meat saucepan
 * one tap at a time. Init must come first, as it sets the capacity and finds the pot; until then
 * AddMeat can store nothing. AddMeat and Consume both refresh the pictures after changing the
 * count.
 */
#include "game/cooking/MeatBlockPlace.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "game/cooking/EquipmentIDMap.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/MeatStateItem.h"
#include "game/cooking/SaucepanEquipment.h"

namespace Chaatara::Game {

// Pictures 3, 4 and 5 of the board stand for three or more, two and one block.
static constexpr int32_t kBlockPictureBase = 3;

void MeatBlockPlace::Init(int32_t capacity_, int32_t ingredientId_) {
    capacity = capacity_;
    ingredientId = ingredientId_;
    // Cleared first, so a repeated Init that finds no pot does not keep the old one.
    target = engine::Ref<SaucepanEquipment>();
    if (EquipmentManager::HasInstance()) {
        Equipment* equipment = nullptr;
        if (EquipmentManager::Instance()->TryGetEquipment(EquipmentIDMap::MeatSaucepan, equipment))
            if (auto* pot = dynamic_cast<SaucepanEquipment*>(equipment))
                target = engine::Ref<SaucepanEquipment>(pot);
    }
}

void MeatBlockPlace::RefreshPictures() {
    if (MeatStateItem* item = meatStateItem.Get()) item->Refresh(kBlockPictureBase, count, true);
}

void MeatBlockPlace::AddMeat(int32_t num) {
    // Surplus is dropped: 3 blocks plus 2 at capacity 4 leave 4. A negative capacity counts as 0,
    // which keeps the clamp bounds in order.
    count = std::clamp(count + num, 0, std::max(capacity, 0));
    RefreshPictures();
}

void MeatBlockPlace::Consume(int32_t num) {
    count = std::max(count - num, 0);
    RefreshPictures();
}

void MeatBlockPlace::Click() {
    SaucepanEquipment* pot = target.Get();
    // The pot is asked before anything is consumed, so a refused block stays on the board.
    if (!pot || count <= 0 || !pot->CanAdd(ingredientId)) return;
    Consume(1);
    pot->AddIngredient(ingredientId);
}

std::string MeatBlockPlace::DebugState() const {
    return fmt::format("count={} capacity={} target={}", count, capacity, target.Get() ? "yes" : "none");
}

void MeatBlockPlace::Describe(engine::FieldVisitor& v) {
    v.Field("meatStateItem", meatStateItem);
    v.Field("target", target);
    v.Field("ingredientId", ingredientId);
    v.Field("capacity", capacity);
    v.Field("count", count);
}

}  // namespace Chaatara::Game
