#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "framework/Singleton.h"
#include "game/config/FoodInfo.h"
#include "game/config/Tables.h"
#include "game/cooking/Capabilities.h"

namespace engine {
class Node;
}

namespace Chaatara::Game {

// Answers questions about dishes from TbFood: price, lock, ingredients,
// picture, and which dish a scene object is.
class FoodManager : public Orlenta::Singleton<FoodManager> {
public:
    // Takes TbFood from the current tables.
    void Init() override;
    // The dish's row; false (info untouched) for an unknown dish.
    bool TryGetFoodInfo(int32_t id, cfg::FoodInfo& info) const;
    const cfg::FoodInfo* FindFood(int32_t id) const;
    // Sum of the current prices of the dish's ingredients; 0 when unknown.
    int32_t GetFoodPrice(int32_t id) const;
    // By the dish's equipment when it has one, else by its ingredient;
    // never for an unknown dish.
    bool IsFoodUnlock(int32_t foodId) const;
    bool IsContainIngredient(int32_t foodId, int32_t ingredientId) const;
    // A tray answers its curry dish; an ingredient the first dish holding it;
    // anything else 0.
    int32_t GetFoodId(engine::Node* obj) const;
    // The dish's picture for the current level of its ShowImgId; none for an
    // unknown dish.
    std::shared_ptr<engine::Sprite> GetFoodSprite(int32_t id) const;
    // The picture name GetFoodSprite loads; empty for an unknown dish. An
    // index past the end of FoodImgPath uses the last name (one error line).
    std::string GetFoodSpriteName(int32_t id) const;

private:
    std::shared_ptr<const cfg::Tables> _tables;
    const cfg::game::TbFood* _foodTable = nullptr;
};

}  // namespace Chaatara::Game
