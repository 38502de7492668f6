/*
 * Works out price and dish from the list of received ingredient ids on each call. Nothing is
 * cached, so both follow the contents.
 */
#include "game/cooking/Tray.h"

#include <algorithm>

#include "game/cooking/FoodIDMap.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/IngredientManager.h"

namespace Chaatara::Game {

int32_t Tray::CalcPrice() const {
    int32_t sum = 0;
    // An id listed twice is paid for twice.
    for (int32_t ingredientId : receiveIngredientIds)
        sum += IngredientManager::Instance()->GetIngredientPrice(ingredientId);
    return sum;
}

// Only presence counts: two vegetable curries and some other ingredient still make Vegetable, and
// ids that are not curries are ignored.
CurryType Tray::GetCurryType() const {
    auto holds = [this](int32_t ingredientId) {
        return std::find(receiveIngredientIds.begin(), receiveIngredientIds.end(), ingredientId) !=
               receiveIngredientIds.end();
    };
    const bool vegetable = holds(IngredientIDMap::VegetableCurry);
    const bool meat = holds(IngredientIDMap::MeatCurry);
    if (vegetable && meat) return CurryType::Mix;
    if (vegetable) return CurryType::Vegetable;
    if (meat) return CurryType::Meat;
    return CurryType::None;
}

int32_t Tray::GetFoodId() {
    switch (GetCurryType()) {
        case CurryType::Vegetable:
            return FoodIDMap::VegetableCurry;
        case CurryType::Meat:
            return FoodIDMap::MeatCurry;
        case CurryType::Mix:
            return FoodIDMap::MixCurry;
        case CurryType::None:
            break;
    }
    return 0;
}

// The tray is emptied before it goes back, so it does not return with the served contents.
void Tray::OnReceived() {
    Reset();
    Back();
}

}  // namespace Chaatara::Game
