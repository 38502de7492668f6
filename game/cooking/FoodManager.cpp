/*
 * Answers questions about dishes by joining the dish table with the current kitchen levels. Init
 * must run first: it takes the table, and until then FindFood finds nothing and the queries answer
 * as for an unknown dish. Prices, locks and picture levels are read from KitchenLevels::Current()
 * at the time of the call and not cached here. A picture is resolved in two steps, first its name
 * and then the sprite.
 */
#include "game/cooking/FoodManager.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "framework/GameLogger.h"
#include "framework/TableManager.h"
#include "framework/ui/UIUtility.h"
#include "game/cooking/Ingredient.h"
#include "game/cooking/KitchenLevels.h"

namespace Chaatara::Game {

void FoodManager::Init() {
    // _tables keeps the set alive for as long as _foodTable points into it.
    _tables = Orlenta::TableManager::Instance()->Tables();
    _foodTable = _tables ? &_tables->TbFood() : nullptr;
}

const cfg::FoodInfo* FoodManager::FindFood(int32_t id) const {
    return _foodTable ? _foodTable->GetOrDefault(id) : nullptr;
}

bool FoodManager::TryGetFoodInfo(int32_t id, cfg::FoodInfo& info) const {
    const cfg::FoodInfo* found = FindFood(id);
    if (!found) return false;
    info = *found;
    return true;
}

int32_t FoodManager::GetFoodPrice(int32_t id) const {
    const cfg::FoodInfo* food = FindFood(id);
    if (!food) return 0;
    const KitchenLevels& kitchen = KitchenLevels::Current();
    int32_t price = 0;
    // An ingredient listed twice is charged twice: prices 2, 2 and 5 give 9.
    for (int32_t ingredient : food->IngredientIds) price += kitchen.IngredientPrice(ingredient);
    return price;
}

bool FoodManager::IsFoodUnlock(int32_t foodId) const {
    const cfg::FoodInfo* food = FindFood(foodId);
    if (!food) return false;
    const KitchenLevels& kitchen = KitchenLevels::Current();
    if (food->EquipmentId > 0) return kitchen.IsEquipmentUnlock(food->EquipmentId);
    if (food->IngredientId > 0) return kitchen.IsIngredientUnlock(food->IngredientId);
    // With neither id set the dish counts as locked.
    return false;
}

bool FoodManager::IsContainIngredient(int32_t foodId, int32_t ingredientId) const {
    const cfg::FoodInfo* food = FindFood(foodId);
    if (!food) return false;
    return std::find(food->IngredientIds.begin(), food->IngredientIds.end(), ingredientId) !=
           food->IngredientIds.end();
}

int32_t FoodManager::GetFoodId(engine::Node* obj) const {
    // Without the table even a tray answers 0.
    if (!obj || !_foodTable) return 0;
    // A tray (and any other servable whole) names its dish itself.
    if (IFood* food = obj->GetComponent<IFood>()) return food->GetFoodId();
    if (Ingredient* ingredient = obj->GetComponent<Ingredient>()) {
        const int32_t id = ingredient->GetId();
        for (const cfg::FoodInfo& row : _foodTable->DataList())
            if (std::find(row.IngredientIds.begin(), row.IngredientIds.end(), id) != row.IngredientIds.end())
                return row.Id;
    }
    return 0;
}

std::string FoodManager::GetFoodSpriteName(int32_t id) const {
    const cfg::FoodInfo* food = FindFood(id);
    if (!food) return {};
    if (food->FoodImgPath.empty()) {
        Orlenta::GameLogger::LogError("[Food]: dish {0} has no picture", id);
        return {};
    }
    const KitchenLevels& kitchen = KitchenLevels::Current();
    int32_t level = 1;
    // EquipmentId and IngredientId decide just which kind of level is read; the id looked up is
    // ShowImgId. With neither set, level 1 stands.
    if (food->EquipmentId >= 1)
        level = kitchen.EquipmentLevel(food->ShowImgId);
    else if (food->IngredientId >= 1)
        level = kitchen.IngredientLevel(food->ShowImgId);
    // Level 1 is the first name. With three names, level 2 gives index 1, level 0 is raised to
    // index 0, and level 4 gives index 3, which is logged and lowered to 2.
    size_t index = static_cast<size_t>(std::max(level - 1, 0));
    if (index >= food->FoodImgPath.size()) {
        Orlenta::GameLogger::LogError("[Food]: dish {0} has no picture for level {1}; the last one is shown",
                                      id, level);
        index = food->FoodImgPath.size() - 1;
    }
    return food->FoodImgPath[index];
}

std::shared_ptr<engine::Sprite> FoodManager::GetFoodSprite(int32_t id) const {
    const std::string name = GetFoodSpriteName(id);
    // An empty name stands for an unknown dish as well as one without pictures; nothing is loaded
    // then.
    if (name.empty()) return nullptr;
    return Orlenta::UIUtility::LoadSceneSprite("Food", name);
}

}  // namespace Chaatara::Game
