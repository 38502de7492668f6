#pragma once
#include <cstdint>
#include <memory>

#include "engine/assets/AssetTypes.h"
#include "engine/render/Sprite.h"
#include "framework/Singleton.h"
#include "game/config/Tables.h"

namespace engine {
class Node;
}

namespace Chaatara::Game {

// Questions about ingredients from TbIngredient and the upgrade levels:
// level, lock, price and picture at the current level, and the ingredient's
// scene object template.
class IngredientManager : public Orlenta::Singleton<IngredientManager> {
public:
    // Takes TbIngredient from the current tables if not yet set.
    void Init() override;
    // The upgrade level (1 when the save has no entry).
    int32_t GetIngredientLevel(int32_t id) const;
    // Level above 0.
    bool IsIngredientUnlock(int32_t ingredientId) const;
    // The Price of the level entry at max(level - 1, 0); 0 without a row.
    int32_t GetIngredientPrice(int32_t id) const;
    // The SpritePath of that entry in the "Food" group; none when empty.
    std::shared_ptr<engine::Sprite> GetIngredientSprite(int32_t id) const;
    // The row; false (info untouched) without one.
    bool TryGetIngredientInfo(int32_t id, const cfg::IngredientInfo*& info) const;
    const cfg::IngredientInfo* FindIngredient(int32_t id) const;
    // The template of the ingredient's PrefabPath; none without a row or
    // asset (one error line).
    std::shared_ptr<engine::TemplateAsset> GetIngredientAsset(int32_t id) const;
    // An active instance of that template with no parent; none on failure.
    engine::Node* InstantiateIngredient(int32_t id) const;

    const cfg::game::TbIngredient* IngredientTable() const { return ingredientTable; }

private:
    const cfg::game::TbIngredient* Table() const;
    const cfg::game::IngredientLevelInfo* CurrentLevelEntry(int32_t id) const;

    std::shared_ptr<const cfg::Tables> _tables;
    const cfg::game::TbIngredient* ingredientTable = nullptr;
};

}  // namespace Chaatara::Game
