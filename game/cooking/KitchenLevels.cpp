/*
 * Answers price, level and lock questions by asking the ingredient and equipment managers afresh
 * on each call, so nothing is cached here. Callers go through Current(), which Replace can point
 * at another object.
 */
#include "game/cooking/KitchenLevels.h"

#include "game/cooking/EquipmentManager.h"
#include "game/cooking/IngredientManager.h"

namespace Chaatara::Game {

namespace {
const KitchenLevels* g_replaced = nullptr;
}

int32_t KitchenLevels::IngredientPrice(int32_t id) const {
    return IngredientManager::Instance()->GetIngredientPrice(id);
}

int32_t KitchenLevels::IngredientLevel(int32_t id) const {
    return IngredientManager::Instance()->GetIngredientLevel(id);
}

bool KitchenLevels::IsIngredientUnlock(int32_t id) const {
    return IngredientManager::Instance()->IsIngredientUnlock(id);
}

// Without an equipment manager the level is 0, and IsEquipmentUnlock likewise answers false.
int32_t KitchenLevels::EquipmentLevel(int32_t id) const {
    EquipmentManager* equipment = EquipmentManager::Instance();
    return equipment ? equipment->GetEquipmentLevel(id) : 0;
}

bool KitchenLevels::IsEquipmentUnlock(int32_t id) const {
    EquipmentManager* equipment = EquipmentManager::Instance();
    return equipment && equipment->IsEquipmentUnlock(id);
}

const KitchenLevels& KitchenLevels::Current() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const KitchenLevels managers;
    return g_replaced ? *g_replaced : managers;
}

void KitchenLevels::Replace(const KitchenLevels* levels) {
    g_replaced = levels;
}

}  // namespace Chaatara::Game
