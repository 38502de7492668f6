#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class FieldVisitor;
class Node;
class SpriteRenderer;
struct EnumInfo;
}  // namespace engine

namespace Chaatara::Game {

// What a skin's id names.
enum class SkinType : int32_t { Ingredient = 0, Equipment = 1, Food = 2 };
const engine::EnumInfo& EnumInfoOf(SkinType);

// Where a sprite skin takes its picture: the level's table picture, or the
// skin's own item of that level.
enum class SpriteSkinInitType : int32_t { Table = 0, Item = 1 };
const engine::EnumInfo& EnumInfoOf(SpriteSkinInitType);

// Switches pictures of an ingredient, equipment or dish by its level when
// it starts.
class Skin : public engine::Component {
public:
    SkinType skinType = SkinType::Ingredient;
    // Ingredient, equipment or dish id.
    int32_t id = 0;

    virtual void InitSkin() = 0;
    // Equipment and ingredients: their upgrade level; dishes 1.
    int32_t GetLevel() const;
    // The picture of the current level from the tables; none without one.
    std::shared_ptr<engine::Sprite> GetSprite() const;

    void OnStart() override { InitSkin(); }
    void Describe(engine::FieldVisitor& v);
};

// One scene object per level.
struct GoSkinItem {
    int32_t Level = 0;
    engine::Ref<engine::Node> SkinGo;
    void Show();
    void Hide();
    void Describe(engine::FieldVisitor& v);
};

class FoodGoSkin : public Skin {
public:
    std::vector<GoSkinItem> items;
    // Shows the items of the current level and hides the others.
    void InitSkin() override;
    void Describe(engine::FieldVisitor& v);
};

// A picture per level: `Sprite` names a sprite of the atlas `SpriteAtlas`.
struct SpriteSkinItem {
    int32_t Level = 0;
    std::string SpriteAtlas;
    std::string Sprite;
    void Describe(engine::FieldVisitor& v);
};

class FoodSpriteSkin : public Skin {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    SpriteSkinInitType initType = SpriteSkinInitType::Table;
    std::vector<SpriteSkinItem> items;
    // Item: the item of max(level, 1); Table: the level's table picture,
    // set only when there is one.
    void InitSkin() override;
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
