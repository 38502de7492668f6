#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle of pixels: x, y of its top-left corner, rows counted from the top.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// Nine-slice borders in pixels of the sprite (all 0: not sliced).
struct SpriteBorder {
    int left = 0, top = 0, right = 0, bottom = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
    bool IsSliced() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

// A named part of a texture: its pixel rectangle, its pivot and its scale to
// world units. The pivot is a fraction of the rectangle measured from its
// bottom-left corner (x right, y up): (0.5, 0) is the bottom centre. Sprites
// are shared (std::shared_ptr<Sprite>); the texture lives as long as any
// sprite of it.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    Sprite(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot, std::string name,
           float pixelsPerUnit = kDefaultPixelsPerUnit, SpriteBorder border = {});

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    const PixelRect& Rect() const { return _rect; }
    Vec2 Pivot() const { return _pivot; }
    const std::string& Name() const { return _name; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const SpriteBorder& Border() const { return _border; }

    // Size in world units (pixels / pixels per unit).
    Vec2 Size() const { return {_rect.w / _pixelsPerUnit, _rect.h / _pixelsPerUnit}; }
    // The pivot in pixels from the rectangle's bottom-left corner.
    Vec2 PivotPixels() const { return {_pivot.x * _rect.w, _pivot.y * _rect.h}; }
    // A pixel of the sprite: column x, row y from the sprite's top; transparent
    // outside the rectangle.
    Rgba8 PixelAt(int x, int y) const;
    // Texture coordinates (0..1) of the rectangle: left, top, right, bottom.
    void UV(float& u0, float& v0, float& u1, float& v1) const;

private:
    std::shared_ptr<Texture> _texture;
    PixelRect _rect;
    Vec2 _pivot;
    std::string _name;
    float _pixelsPerUnit;
    SpriteBorder _border;
};

}  // namespace engine
