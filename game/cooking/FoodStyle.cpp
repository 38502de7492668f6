/*
 * Matches lists of held ingredients to dishes, both for the looks of a scene object and for a Food
 * kept as a plain value. Both leave the comparison to FoodUtility::IsSame, so a look and a Food
 * follow the same rule.
 */
#include "game/cooking/FoodStyle.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "game/cooking/FoodUtility.h"

namespace Chaatara::Game {

void Describe(FoodItem& item, engine::FieldVisitor& v) {
    v.Field("IngredientIdList", item.IngredientIdList);
    v.Field("FoodGo", item.FoodGo);
}

void Describe(FoodStyle& style, engine::FieldVisitor& v) {
    v.Field("FoodList", style.FoodList);
}

void FoodStyle::Refresh(const std::vector<int32_t>& ingredientIdList) {
    if (FoodList.empty()) return;
    // Hiding comes first and covers all looks, so when no list matches below, nothing from the
    // previous ingredients stays visible.
    for (const FoodItem& item : FoodList)
        if (engine::Node* go = item.FoodGo.Get()) go->SetActive(false);
    for (const FoodItem& item : FoodList) {
        if (!FoodUtility::IsSame(item.IngredientIdList, ingredientIdList)) continue;
        if (engine::Node* go = item.FoodGo.Get()) go->SetActive(true);
        return;
    }
}

void Food::Init(int32_t foodId, int32_t foodPrice, std::vector<int32_t> ids) {
    id = foodId;
    price = foodPrice;
    ingredientIds = std::move(ids);
}

bool Food::IsSame(const std::vector<int32_t>& ids) const {
    return FoodUtility::IsSame(ingredientIds, ids);
}

}  // namespace Chaatara::Game
