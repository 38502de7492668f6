/*
 * Maps a sprite's own pixel rectangle onto its texture, for reading single pixels and for texture
 * coordinates.
 */
#include "engine/render/Sprite.h"

#include <utility>

namespace engine {

// A zero or negative pixelsPerUnit becomes the default, because Size() divides by it.
Sprite::Sprite(std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot, std::string name,
               float pixelsPerUnit, SpriteBorder border)
    : _texture(std::move(texture)),
      _rect(rect),
      _pivot(pivot),
      _name(std::move(name)),
      _pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit),
      _border(border) {}

Rgba8 Sprite::PixelAt(int x, int y) const {
    if (!_texture || x < 0 || y < 0 || x >= _rect.w || y >= _rect.h) return {};
    return _texture->PixelAt(_rect.x + x, _rect.y + y);
}

void Sprite::UV(float& u0, float& v0, float& u1, float& v1) const {
    if (!_texture || _texture->Width() <= 0 || _texture->Height() <= 0) {
        u0 = v0 = 0;
        u1 = v1 = 1;
        return;
    }
    const float tw = static_cast<float>(_texture->Width());
    const float th = static_cast<float>(_texture->Height());
    // Dividing by a float keeps the fraction: x 50 and w 100 in a texture 200 pixels wide give u
    // 0.25 to 0.75.
    u0 = _rect.x / tw;
    v0 = _rect.y / th;
    u1 = (_rect.x + _rect.w) / tw;
    v1 = (_rect.y + _rect.h) / th;
}

}  // namespace engine
