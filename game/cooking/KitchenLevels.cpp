#include "game/cooking/KitchenLevels.h"

#if __has_include("game/cooking/IngredientManager.h")
#include "game/cooking/IngredientManager.h"
#define DAY_HAS_INGREDIENTS 1
#endif
#if __has_include("game/cooking/EquipmentManager.h")
#include "game/cooking/EquipmentManager.h"
#define DAY_HAS_EQUIPMENT 1
#endif

namespace Chaatara::Game {

namespace {
const KitchenLevels* g_replaced = nullptr;
}

int32_t KitchenLevels::IngredientPrice(int32_t id) const {
#ifdef DAY_HAS_INGREDIENTS
    return IngredientManager::Instance()->GetIngredientPrice(id);
#else
    (void)id;
    return 0;
#endif
}

int32_t KitchenLevels::IngredientLevel(int32_t id) const {
#ifdef DAY_HAS_INGREDIENTS
    return IngredientManager::Instance()->GetIngredientLevel(id);
#else
    (void)id;
    return 0;
#endif
}

bool KitchenLevels::IsIngredientUnlock(int32_t id) const {
#ifdef DAY_HAS_INGREDIENTS
    return IngredientManager::Instance()->IsIngredientUnlock(id);
#else
    (void)id;
    return false;
#endif
}

int32_t KitchenLevels::EquipmentLevel(int32_t id) const {
#ifdef DAY_HAS_EQUIPMENT
    EquipmentManager* equipment = EquipmentManager::Instance();
    return equipment ? equipment->GetEquipmentLevel(id) : 0;
#else
    (void)id;
    return 0;
#endif
}

bool KitchenLevels::IsEquipmentUnlock(int32_t id) const {
#ifdef DAY_HAS_EQUIPMENT
    EquipmentManager* equipment = EquipmentManager::Instance();
    return equipment && equipment->IsEquipmentUnlock(id);
#else
    (void)id;
    return false;
#endif
}

const KitchenLevels& KitchenLevels::Current() {
    static const KitchenLevels managers;
    return g_replaced ? *g_replaced : managers;
}

void KitchenLevels::Replace(const KitchenLevels* levels) {
    g_replaced = levels;
}

}  // namespace Chaatara::Game
