/*
 * Turns a graphic's rectangle into triangles and hands them to the batcher, and runs the tint's
 * cross-fade. Mesh caches the triangles in local space and refills them when they are marked dirty
 * or the rectangle changes. Emit copies them to a scratch buffer with position and colour applied,
 * so moving, tinting or fading a graphic needs no refill. CrossFadeColor only records a timed
 * fade; OnUpdate carries it out frame by frame.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace engine {

void UIMesh::AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                     Color tint) {
    // Indices count from the vertices already there, so quads can be added one after another: the
    // second quad gets 4, 5, 6 and 4, 6, 7.
    const int base = static_cast<int>(vertices.size());
    const uint8_t r = ColorByte(tint.r), g = ColorByte(tint.g), b = ColorByte(tint.b), a = ColorByte(tint.a);
    // top-left, top-right, bottom-right, bottom-left (y up: top is y1)
    vertices.push_back({x0, y1, r, g, b, a, u0, v0});
    vertices.push_back({x1, y1, r, g, b, a, u1, v0});
    vertices.push_back({x1, y0, r, g, b, a, u1, v1});
    vertices.push_back({x0, y0, r, g, b, a, u0, v1});
    const int idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices.insert(indices.end(), idx, idx + 6);
}

RectTransform* Graphic::Rect() const {
    return GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr;
}

Canvas* Graphic::GetCanvas() const {
    for (const Node* n = GetNode(); n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

void Graphic::PopulateMesh(UIMesh& mesh, const UIRect& r) {
    mesh.AddQuad(r.x, r.y, r.x + r.width, r.y + r.height, 0, 0, 1, 1);
}

const UIMesh& Graphic::Mesh() {
    RectTransform* rt = Rect();
    const UIRect rect = rt ? rt->Rect() : UIRect{};
    // A resize is noticed by comparing rectangles; any other change that affects the mesh has to
    // go through SetVerticesDirty.
    if (_meshDirty || !(rect == _meshRect)) {
        _mesh.Clear();
        PopulateMesh(_mesh, rect);
        _meshRect = rect;
        _meshDirty = false;
    }
    return _mesh;
}

bool Graphic::Emit(DrawContext& ctx, const Affine2D& m, float alpha) {
    // Comes before Mesh, so that a subclass changing its content here gets the new mesh in this
    // same draw.
    Refresh();
    const UIMesh& mesh = Mesh();
    if (mesh.indices.empty()) return false;
    const Color base = DrawColor();
    const Color c{base.r * _tint.r, base.g * _tint.g, base.b * _tint.b, base.a * _tint.a * alpha};
    if (c.a <= 0.001f) return false;
    Texture* tex = MainTexture();
    SDL_Texture* native = nullptr;
    if (tex) {
        native = ctx.Native(tex);
        // A graphic with a texture that has no native one is skipped, not drawn as a flat colour;
        // null goes to the batcher only when there is no texture at all.
        if (!native) return false;
    }
    const DrawView& v = ctx.View();
    _scratch.resize(mesh.vertices.size());
    // An upright mesh lands on whole pixels, as upright sprites do: the
    // software renderer copies each quad as a rectangle rounded on its own,
    // so the parts of a sliced image on fractional pixels (a button scaled
    // by a tween) would leave one-pixel seams between them.
    const bool upright = m.b == 0 && m.c == 0;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const DrawVertex& s = mesh.vertices[i];
        DrawVertex& d = _scratch[i];
        Vec2 p = m.Apply({s.x, s.y});
        // Rounds to the nearest whole pixel, halves upwards: 10.4 gives 10 and 10.5 gives 11.
        // Corners shared by two quads round alike and stay joined.
        if (upright) p = {std::floor(p.x + 0.5f), std::floor(p.y + 0.5f)};
        d.x = p.x;
        d.y = p.y;
        // The clamp keeps the product within a byte, and the added half rounds it: 255 × 0.5 + 0.5
        // is cut to 128.
        d.r = static_cast<uint8_t>(s.r * Clamp01(c.r) + 0.5f);
        d.g = static_cast<uint8_t>(s.g * Clamp01(c.g) + 0.5f);
        d.b = static_cast<uint8_t>(s.b * Clamp01(c.b) + 0.5f);
        d.a = static_cast<uint8_t>(s.a * Clamp01(c.a) + 0.5f);
        d.u = s.u;
        d.v = s.v;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // Drops a mesh whose bounding box lies wholly outside the target; one that only touches an
    // edge counts as outside too.
    if (x1 <= 0 || y1 <= 0 || x0 >= v.targetWidth || y0 >= v.targetHeight) return false;
    ctx.Batcher().AddTriangles(native, _scratch.data(), static_cast<int>(_scratch.size()),
                               mesh.indices.data(), static_cast<int>(mesh.indices.size()));
    return true;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = _tint.a;
    // Setting the duration to 0 also ends a fade that was still running, which would otherwise
    // overwrite this tint on the next update.
    if (duration <= 0) {
        _tint = target;
        _fadeDuration = 0;
        return;
    }
    // Starts from the tint shown now, so a fade that interrupts another goes on without a jump.
    _fadeFrom = _tint;
    _fadeTo = target;
    _fadeDuration = duration;
    _fadeElapsed = 0;
    _fadeUnscaled = ignoreTimeScale;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color t = _tint;
    t.a = alpha;
    CrossFadeColor(t, duration, ignoreTimeScale, true);
}

void Graphic::OnUpdate(float dt) {
    // A duration of 0 means no fade is running, which also keeps the division below from dividing
    // by zero.
    if (_fadeDuration <= 0) return;
    _fadeElapsed += _fadeUnscaled ? Time::UnscaledDeltaTime() : dt;
    const float t = Clamp01(_fadeElapsed / _fadeDuration);
    _tint = {Lerp(_fadeFrom.r, _fadeTo.r, t), Lerp(_fadeFrom.g, _fadeTo.g, t),
             Lerp(_fadeFrom.b, _fadeTo.b, t), Lerp(_fadeFrom.a, _fadeTo.a, t)};
    // The last step clears the duration, so IsFading turns false and later updates return at once.
    if (t >= 1)
        _fadeDuration = 0;
    else
        KeepAwake();  // the fade goes on next frame
}

void Graphic::Describe(FieldVisitor& v) {
    v.Field("color", color);
    v.Field("raycastTarget", raycastTarget);
}

}  // namespace engine
