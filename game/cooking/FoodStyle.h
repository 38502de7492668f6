#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

// One look of a dish: the ingredients it stands for and the object shown.
struct FoodItem {
    std::vector<int32_t> IngredientIdList;
    engine::Ref<engine::Node> FoodGo;
};
void Describe(FoodItem& item, engine::FieldVisitor& v);

// The looks of a dish by the ingredients it holds: only the look whose
// ingredients are the same as the held ones shows.
struct FoodStyle {
    std::vector<FoodItem> FoodList;

    // Hides every look, then shows the first whose ingredients IsSame the
    // given list. An empty list of looks does nothing.
    void Refresh(const std::vector<int32_t>& ingredientIdList);
};
void Describe(FoodStyle& style, engine::FieldVisitor& v);

// A dish as a value: its id, price and ingredients.
struct Food {
    int32_t id = 0;
    int32_t price = 0;
    std::vector<int32_t> ingredientIds;

    void Init(int32_t foodId, int32_t foodPrice, std::vector<int32_t> ids);
    // FoodUtility::IsSame of its ingredients and `ids`.
    bool IsSame(const std::vector<int32_t>& ids) const;
};

}  // namespace Chaatara::Game
