#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Colorable.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its node, sorted by sorting layer, then order in layer.
// Its size is the sprite's (pixels / pixels per unit) times the node's scale;
// the sprite's pivot sits on the node's position.
class SpriteRenderer : public Drawable, public Colorable {
public:
    std::shared_ptr<Sprite> sprite;
    // Where documents name the sprite: taken from the atlas when the
    // component is created (or first drawn) without a sprite.
    std::string spriteAtlas;
    std::string spriteName;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    // Sprite size in world units before the node's scale (0, 0 without a sprite).
    Vec2 Size() const { return sprite ? sprite->Size() : Vec2{}; }
    // The world-space box around the drawn sprite; false without a sprite.
    bool WorldBounds(Vec2& min, Vec2& max) const;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    // Sets the sprite from an atlas and a name (null when missing).
    bool SetSprite(std::string_view atlasAddress, std::string_view name);

    void Draw(DrawContext& context) override;
    void OnCreate() override;
    void Describe(FieldVisitor& v);

private:
    bool _lookedUp = false;
};

}  // namespace engine
