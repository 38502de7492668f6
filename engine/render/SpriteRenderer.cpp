/*
 * Resolves the sprite named by atlas and name, hands it to the draw context and works out its
 * world box.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/SpriteSource.h"

namespace engine {

bool SpriteRenderer::WorldBounds(Vec2& min, Vec2& max) const {
    if (!sprite || !GetNode()) return false;
    const float ppu = sprite->PixelsPerUnit();
    const Vec2 pivot = sprite->PivotPixels();
    const float l = -pivot.x / ppu, r = (sprite->Rect().w - pivot.x) / ppu;
    const float b = -pivot.y / ppu, t = (sprite->Rect().h - pivot.y) / ppu;
    const Affine2D& m = GetNode()->LocalToWorld();
    // All four corners are transformed because rotation can make any of them the extreme. A 100x50
    // sprite at 100 pixels per unit with pivot (0.5, 0) has local corners from (-0.5, 0) to (0.5,
    // 0.5).
    const Vec2 p[4] = {m.Apply({l, t}), m.Apply({r, t}), m.Apply({r, b}), m.Apply({l, b})};
    min = max = p[0];
    for (const Vec2& q : p) {
        min = {std::min(min.x, q.x), std::min(min.y, q.y)};
        max = {std::max(max.x, q.x), std::max(max.y, q.y)};
    }
    return true;
}

bool SpriteRenderer::SetSprite(std::string_view atlasAddress, std::string_view name) {
    spriteAtlas = atlasAddress;
    spriteName = name;
    sprite = SpriteSource::Find(atlasAddress, name);
    // Set on failure too, so Draw does not repeat a failed lookup every frame.
    _lookedUp = true;
    return sprite != nullptr;
}

void SpriteRenderer::OnCreate() {
    if (!sprite && !spriteName.empty()) SetSprite(spriteAtlas, spriteName);
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite && !_lookedUp && !spriteName.empty()) SetSprite(spriteAtlas, spriteName);
    if (!sprite) return;
    context.AddSprite(*sprite, GetNode()->LocalToWorld(), color, flipX, flipY);
}

}  // namespace engine
