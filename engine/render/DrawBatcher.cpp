#include "engine/render/DrawBatcher.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/Texture.h"

namespace engine {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

void DrawBatcher::SetRenderer(SDL_Renderer* renderer) {
    if (renderer == _renderer) return;
    _clipKnownOff = false;
    Flush();
    _renderer = renderer;
}

void DrawBatcher::Use(SDL_Texture* texture) {
    if (texture != _texture) {
        Flush();
        _texture = texture;
    }
}

void DrawBatcher::AddQuad(SDL_Texture* texture, const DrawVertex (&c)[4]) {
    Use(texture);
    const int base = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), c, c + 4);
    const int idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    _indices.insert(_indices.end(), idx, idx + 6);
}

void DrawBatcher::AddTriangles(SDL_Texture* texture, const DrawVertex* vertices, int vertexCount,
                               const int* indices, int indexCount) {
    if (!vertices || vertexCount <= 0 || !indices || indexCount < 3) return;
    Use(texture);
    const int base = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
    indexCount -= indexCount % 3;
    for (int i = 0; i < indexCount; ++i)
        if (indices[i] >= 0 && indices[i] < vertexCount)
            _indices.push_back(base + indices[i]);
        else
            _indices.push_back(base);  // a bad index collapses its triangle onto a vertex
}

void DrawBatcher::Flush() {
    if (_indices.empty() || !_renderer) {
        _vertices.clear();
        _indices.clear();
        return;
    }
    const DrawVertex* v = _vertices.data();
    const int stride = static_cast<int>(sizeof(DrawVertex));
    SDL_RenderGeometryRaw(_renderer, _texture, &v->x, stride, reinterpret_cast<const SDL_Color*>(&v->r),
                          stride, _texture ? &v->u : nullptr, stride, static_cast<int>(_vertices.size()),
                          _indices.data(), static_cast<int>(_indices.size()), sizeof(int));
    ++_drawCalls;
    _triangles += static_cast<int>(_indices.size() / 3);
    _vertices.clear();
    _indices.clear();
}

void DrawBatcher::SetClip(const PixelRect* rect) {
    // Taking off a clip that is not on changes nothing: the batch goes on (a
    // canvas ends its draw so, and the next one's quads may share the call).
    if (!rect && _renderer && _clipKnownOff) return;
    Flush();
    if (!_renderer) return;
    _clipKnownOff = rect == nullptr;
    if (rect) {
        SDL_Rect r{rect->x, rect->y, std::max(rect->w, 0), std::max(rect->h, 0)};
        SDL_RenderSetClipRect(_renderer, &r);
    } else {
        SDL_RenderSetClipRect(_renderer, nullptr);
    }
}

SDL_Texture* DrawContext::Native(Texture* texture) {
    if (!texture) return nullptr;
    return texture->NativeFor(_batcher.Renderer());
}

bool DrawContext::AddTargetQuad(SDL_Texture* texture, const Vec2 (&p)[4], float u0, float v0, float u1,
                                float v1, Color color) {
    const float minX = std::min({p[0].x, p[1].x, p[2].x, p[3].x});
    const float maxX = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    const float minY = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
    const float maxY = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    if (maxX <= 0 || maxY <= 0 || minX >= _view.targetWidth || minY >= _view.targetHeight || minX == maxX ||
        minY == maxY) {
        ++_culled;
        return false;
    }
    const uint8_t r = ColorByte(color.r), g = ColorByte(color.g), b = ColorByte(color.b),
                  a = ColorByte(color.a);
    if (a == 0) {
        ++_culled;
        return false;
    }
    DrawVertex v[4] = {
        {p[0].x, p[0].y, r, g, b, a, u0, v0},
        {p[1].x, p[1].y, r, g, b, a, u1, v0},
        {p[2].x, p[2].y, r, g, b, a, u1, v1},
        {p[3].x, p[3].y, r, g, b, a, u0, v1},
    };
    // An upright quad lands on whole pixels: the software renderer then
    // copies it as a rectangle of the exact size (a width a hair under the
    // sprite's would send it through the much slower stretching path), and
    // sprites do not shimmer as they move.
    if (p[0].y == p[1].y && p[2].y == p[3].y && p[0].x == p[3].x && p[1].x == p[2].x)
        for (DrawVertex& q : v) {
            q.x = std::floor(q.x + 0.5f);
            q.y = std::floor(q.y + 0.5f);
        }
    _batcher.AddQuad(texture, v);
    return true;
}

bool DrawContext::AddQuad(Texture* texture, const Vec2 (&c)[4], float u0, float v0, float u1, float v1,
                          Color color) {
    SDL_Texture* native = nullptr;
    if (texture) {
        native = Native(texture);
        if (!native) return false;
    }
    const Affine2D& m = _view.toTarget;
    const Vec2 p[4] = {m.Apply(c[0]), m.Apply(c[1]), m.Apply(c[2]), m.Apply(c[3])};
    return AddTargetQuad(native, p, u0, v0, u1, v1, color);
}

bool DrawContext::AddSprite(const Sprite& sprite, const Affine2D& model, Color color, bool flipX,
                            bool flipY) {
    Texture* tex = sprite.GetTexture().get();
    if (!tex || sprite.Rect().w <= 0 || sprite.Rect().h <= 0) return false;
    SDL_Texture* native = Native(tex);
    if (!native) return false;
    const float ppu = sprite.PixelsPerUnit();
    const Vec2 pivot = sprite.PivotPixels();
    float l = -pivot.x / ppu, r = (sprite.Rect().w - pivot.x) / ppu;
    float b = -pivot.y / ppu, t = (sprite.Rect().h - pivot.y) / ppu;
    if (flipX) {
        l = -l;
        r = -r;
    }
    if (flipY) {
        b = -b;
        t = -t;
    }
    const Affine2D m = _view.toTarget * model;
    const Vec2 p[4] = {m.Apply({l, t}), m.Apply({r, t}), m.Apply({r, b}), m.Apply({l, b})};
    float u0, v0, u1, v1;
    sprite.UV(u0, v0, u1, v1);
    return AddTargetQuad(native, p, u0, v0, u1, v1, color);
}

}  // namespace engine
