/*
 * Picks the look of an ingredient, piece of equipment or dish from its level. Skin asks the
 * manager that fits skinType for the level or the sprite, and InitSkin, run from OnStart, applies
 * the result. FoodGoSkin does so by switching scene objects, FoodSpriteSkin by changing a
 * renderer's sprite. A level that changes later shows only when InitSkin runs again.
 */
#include "game/cooking/Skin.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/FoodManager.h"
#include "game/cooking/IngredientManager.h"

namespace Chaatara::Game {

// The numbers must match the values of SkinType in the header. The table is static because a
// reference to it is returned.
const engine::EnumInfo& EnumInfoOf(SkinType) {
    static constexpr engine::EnumEntry names[] = {{"Ingredient", 0}, {"Equipment", 1}, {"Food", 2}};
    static constexpr engine::EnumInfo info{names};
    return info;
}

const engine::EnumInfo& EnumInfoOf(SpriteSkinInitType) {
    static constexpr engine::EnumEntry names[] = {{"Table", 0}, {"Item", 1}};
    static constexpr engine::EnumInfo info{names};
    return info;
}

// Equipment counts as level 1 while there is no EquipmentManager, the same level that dishes have.
int32_t Skin::GetLevel() const {
    switch (skinType) {
        case SkinType::Equipment: {
            auto* manager = EquipmentManager::Instance();
            return manager ? manager->GetEquipmentLevel(id) : 1;
        }
        case SkinType::Ingredient:
            return IngredientManager::Instance()->GetIngredientLevel(id);
        case SkinType::Food:
            break;
    }
    return 1;
}

std::shared_ptr<engine::Sprite> Skin::GetSprite() const {
    switch (skinType) {
        case SkinType::Ingredient:
            return IngredientManager::Instance()->GetIngredientSprite(id);
        case SkinType::Equipment: {
            auto* manager = EquipmentManager::Instance();
            return manager ? manager->GetEquipmentSprite(id) : nullptr;
        }
        case SkinType::Food:
            return FoodManager::Instance()->GetFoodSprite(id);
    }
    return nullptr;
}

void Skin::Describe(engine::FieldVisitor& v) {
    v.Field("skinType", skinType);
    v.Field("id", id);
}

void GoSkinItem::Show() {
    if (engine::Node* go = SkinGo.Get()) go->SetActive(true);
}

void GoSkinItem::Hide() {
    if (engine::Node* go = SkinGo.Get()) go->SetActive(false);
}

void GoSkinItem::Describe(engine::FieldVisitor& v) {
    v.Field("Level", Level);
    v.Field("SkinGo", SkinGo);
}

// Levels must match exactly, and all items of the level are shown. If no item has it, everything
// is hidden.
void FoodGoSkin::InitSkin() {
    const int32_t level = GetLevel();
    for (auto& item : items) {
        if (item.Level == level)
            item.Show();
        else
            item.Hide();
    }
}

void FoodGoSkin::Describe(engine::FieldVisitor& v) {
    Skin::Describe(v);
    v.Field("items", items);
}

void SpriteSkinItem::Describe(engine::FieldVisitor& v) {
    v.Field("Level", Level);
    v.Asset("SpriteAtlas", SpriteAtlas, ".spriteatlas");
    v.Field("Sprite", Sprite);
}

void FoodSpriteSkin::InitSkin() {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    if (initType == SpriteSkinInitType::Item) {
        // A level below 1 uses the pictures of level 1, so level 0 still finds an item.
        const int32_t level = std::max(GetLevel(), 1);
        for (const auto& item : items) {
            // The first item of the level wins. If none fits, the renderer keeps the sprite it
            // already had.
            if (item.Level != level) continue;
            renderer->SetSprite(item.SpriteAtlas, item.Sprite);
            return;
        }
        return;
    }
    // Without a table picture the renderer's present sprite stays, rather than being replaced by
    // nothing.
    if (auto sprite = GetSprite()) renderer->sprite = std::move(sprite);
}

void FoodSpriteSkin::Describe(engine::FieldVisitor& v) {
    Skin::Describe(v);
    v.Field("spriteRenderer", spriteRenderer);
    v.Field("initType", initType);
    v.Field("items", items);
}

}  // namespace Chaatara::Game
