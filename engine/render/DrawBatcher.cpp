/*
 * Records drawing as a list of commands over shared vertex and index arrays, joining consecutive
 * geometry of one texture into a single draw call. DrawContext turns quads and sprites into target
 * pixels, drops those that cannot show and passes the rest to DrawBatcher. The batcher keeps an
 * open run, from _runVertex and _runIndex to the ends of the arrays, and Flush closes it into a
 * Triangles command. A change of texture, clip or renderer, or a clear, closes the run; the last
 * one needs a Flush before the list is read, or its triangles have no command.
 */
#include "engine/render/DrawBatcher.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/render/Texture.h"

namespace engine {

// A DrawVertex array can stand in for an SDL_Vertex array only while size and offsets agree; a
// change to either layout stops the build here.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

void DrawList::Clear() {
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

bool DrawList::SamePicture(const DrawList& o) const {
    if (_targetW != o._targetW || _targetH != o._targetH || _commands.size() != o._commands.size() ||
        _vertices.size() != o._vertices.size() || _indices.size() != o._indices.size())
        return false;
    for (size_t i = 0; i < _commands.size(); ++i) {
        const Command& a = _commands[i];
        const Command& b = o._commands[i];
        if (a.kind != b.kind) return false;
        switch (a.kind) {
            case Command::Kind::Clear:
                if (std::memcmp(a.clear, b.clear, sizeof a.clear) != 0) return false;
                break;
            case Command::Kind::Clip:
                if (!(a.clip == b.clip)) return false;
                break;
            case Command::Kind::NoClip:
                break;
            case Command::Kind::Triangles:
                // The same pixels may sit in another SDL texture (made again);
                // a texture that is not ours compares as itself.
                if (a.stamp != b.stamp || (a.stamp == 0 && a.texture != b.texture)) return false;
                // Equal vertices are not enough: the same arrays split between two textures at
                // another point draw something else.
                if (a.firstVertex != b.firstVertex || a.vertexCount != b.vertexCount ||
                    a.firstIndex != b.firstIndex || a.indexCount != b.indexCount)
                    return false;
                break;
        }
    }
    // (Empty lists may hold no storage at all: memcmp must not see their null data.)
    return (_vertices.empty() ||
            std::memcmp(_vertices.data(), o._vertices.data(), _vertices.size() * sizeof(DrawVertex)) == 0) &&
           (_indices.empty() ||
            std::memcmp(_indices.data(), o._indices.data(), _indices.size() * sizeof(int)) == 0);
}

void DrawBatcher::SetRenderer(SDL_Renderer* renderer) {
    if (renderer == _renderer) return;
    // The open run holds a texture of the old renderer, so it is closed before the switch.
    Flush();
    _renderer = renderer;
}

// Drops an open run without recording it. The run offsets must return to 0 along with the arrays,
// or the next run would start past their end. The new list is taken to start with no clip set.
void DrawBatcher::Begin(int targetWidth, int targetHeight) {
    _list.Clear();
    _list.SetTargetSize(targetWidth, targetHeight);
    _texture = nullptr;
    _runVertex = _runIndex = 0;
    _clipKnownOff = true;
}

void DrawBatcher::Use(SDL_Texture* texture) {
    if (texture != _texture) {
        // Flush must come before the assignment, because it records the run under the old
        // _texture. Null counts as a texture here, so untextured quads form runs of their own.
        Flush();
        _texture = texture;
    }
}

void DrawBatcher::AddQuad(SDL_Texture* texture, const DrawVertex (&c)[4]) {
    Use(texture);
    auto& vertices = _list._vertices;
    // Indices count from the run's first vertex, not from the start of the array. With 12 vertices
    // stored and a run begun at 8, base is 4 and the quad adds 4, 5, 6, 4, 6, 7. Use must come
    // first, since it may move _runVertex.
    const int base = static_cast<int>(vertices.size()) - _runVertex;
    vertices.insert(vertices.end(), c, c + 4);
    const int idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    _list._indices.insert(_list._indices.end(), idx, idx + 6);
}

void DrawBatcher::AddTriangles(SDL_Texture* texture, const DrawVertex* vertices, int vertexCount,
                               const int* indices, int indexCount) {
    // Leaves before Use, so a call with nothing to draw does not break the current run.
    if (!vertices || vertexCount <= 0 || !indices || indexCount < 3) return;
    Use(texture);
    auto& all = _list._vertices;
    const int base = static_cast<int>(all.size()) - _runVertex;
    all.insert(all.end(), vertices, vertices + vertexCount);
    // An incomplete last triangle is dropped: 8 indices become 6.
    indexCount -= indexCount % 3;
    for (int i = 0; i < indexCount; ++i)
        if (indices[i] >= 0 && indices[i] < vertexCount)
            _list._indices.push_back(base + indices[i]);
        else
            _list._indices.push_back(base);  // a bad index collapses its triangle onto a vertex
}

// Closes the open run; without new indices it adds no command, so repeated calls do no harm. Two
// quads in one run give 8 vertices, 12 indices, one draw call and 4 triangles.
void DrawBatcher::Flush() {
    const int vertexEnd = static_cast<int>(_list._vertices.size());
    const int indexEnd = static_cast<int>(_list._indices.size());
    if (indexEnd > _runIndex) {
        DrawList::Command c;
        c.kind = DrawList::Command::Kind::Triangles;
        c.texture = _texture;
        // The stamp lets SamePicture match this command even when the SDL texture pointer differs.
        c.stamp = Texture::StampOf(_texture);
        c.firstVertex = _runVertex;
        c.vertexCount = vertexEnd - _runVertex;
        c.firstIndex = _runIndex;
        c.indexCount = indexEnd - _runIndex;
        _list._commands.push_back(c);
        ++_drawCalls;
        _triangles += c.indexCount / 3;
    }
    _runVertex = vertexEnd;
    _runIndex = indexEnd;
}

void DrawBatcher::SetClip(const PixelRect* rect) {
    // Taking off a clip that is not on changes nothing: the run goes on (a
    // canvas ends its draw so, and the next one's quads may share the call).
    if (!rect && _clipKnownOff) return;
    // The triangles so far belong under the earlier clip, so their command must precede the new
    // one.
    Flush();
    _clipKnownOff = rect == nullptr;
    DrawList::Command c;
    if (rect) {
        c.kind = DrawList::Command::Kind::Clip;
        // A negative width or height becomes 0, an empty clip.
        c.clip = {rect->x, rect->y, std::max(rect->w, 0), std::max(rect->h, 0)};
    } else {
        c.kind = DrawList::Command::Kind::NoClip;
    }
    _list._commands.push_back(c);
}

void DrawBatcher::AddClear(Color color) {
    // Keeps earlier triangles ahead of the clear in the list. _texture stays set, so later quads
    // of the same texture simply begin a new run.
    Flush();
    DrawList::Command c;
    c.kind = DrawList::Command::Kind::Clear;
    c.clear[0] = ColorByte(color.r);
    c.clear[1] = ColorByte(color.g);
    c.clear[2] = ColorByte(color.b);
    c.clear[3] = ColorByte(color.a);
    _list._commands.push_back(c);
}

SDL_Texture* DrawContext::Native(Texture* texture) {
    if (!texture) return nullptr;
    return texture->NativeFor(_batcher.Renderer());
}

// Takes corners in target pixels, in the order top-left, top-right, bottom-right, bottom-left,
// which the texture coordinates below depend on. False means that nothing was added.
bool DrawContext::AddTargetQuad(SDL_Texture* texture, const Vec2 (&p)[4], float u0, float v0, float u1,
                                float v1, Color color) {
    const float minX = std::min({p[0].x, p[1].x, p[2].x, p[3].x});
    const float maxX = std::max({p[0].x, p[1].x, p[2].x, p[3].x});
    const float minY = std::min({p[0].y, p[1].y, p[2].y, p[3].y});
    const float maxY = std::max({p[0].y, p[1].y, p[2].y, p[3].y});
    // Tests the bounding box, so a turned quad may pass although only its box touches the target.
    // On a target 1080 wide, a quad starting at x = 1080 or ending at 0 is out. Quads without
    // width or height go too.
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
            // Halves round up on both sides of zero: 10.5 gives 11 and -0.5 gives 0. Quads that
            // share an edge therefore still meet after rounding.
            q.x = std::floor(q.x + 0.5f);
            q.y = std::floor(q.y + 0.5f);
        }
    _batcher.AddQuad(texture, v);
    return true;
}

bool DrawContext::AddQuad(Texture* texture, const Vec2 (&c)[4], float u0, float v0, float u1, float v1,
                          Color color) {
    // A null texture is allowed and draws plain colour, but a texture with no native counterpart
    // draws nothing and is not counted as culled.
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
    // Edges are measured from the pivot in world units. A 100 x 200 rect with its pivot at 50, 50
    // and 100 pixels per unit gives l = -0.5, r = 0.5, b = -0.5 and t = 1.5.
    float l = -pivot.x / ppu, r = (sprite.Rect().w - pivot.x) / ppu;
    float b = -pivot.y / ppu, t = (sprite.Rect().h - pivot.y) / ppu;
    // Negating the edges mirrors the sprite about its pivot, not its centre: -0.25 and 0.75 become
    // 0.25 and -0.75. The texture coordinates stay as they are, which is what turns the picture
    // over.
    if (flipX) {
        l = -l;
        r = -r;
    }
    if (flipY) {
        b = -b;
        t = -t;
    }
    const Affine2D m = _view.toTarget * model;
    // The corners start at the top-left to match the order AddTargetQuad expects.
    const Vec2 p[4] = {m.Apply({l, t}), m.Apply({r, t}), m.Apply({r, b}), m.Apply({l, b})};
    float u0, v0, u1, v1;
    sprite.UV(u0, v0, u1, v1);
    return AddTargetQuad(native, p, u0, v0, u1, v1, color);
}

}  // namespace engine
