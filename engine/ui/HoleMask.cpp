/*
 * Draws a cover over a UI rectangle with a hole cut in it and lets touches through that hole. One
 * signed distance, HoleDistance, drives both: Coverage turns it into the alpha of the cover
 * texture, and the raycast test takes its sign. The setters only store the shape and mark the
 * vertices dirty. Refresh later compares a Key of every input with the one last filled and
 * repaints the texture when they differ, so fields written directly are noticed too.
 */
#include "engine/ui/HoleMask.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/assets/TypeRegistry.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Canvas units per texel of the cover texture.
constexpr float kUnitsPerTexel = 2.0f;
// Distance reported when there is no hole: InHole finds it positive and Coverage caps it at 1.
constexpr float kFar = std::numeric_limits<float>::max();

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Rounded box: `half` the half size, `r` the corner radius (0: sharp).
float BoxDistance(Vec2 p, Vec2 c, Vec2 half, float r) {
    r = std::clamp(r, 0.0f, std::min(half.x, half.y));
    const float qx = std::fabs(p.x - c.x) - (half.x - r);
    const float qy = std::fabs(p.y - c.y) - (half.y - r);
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

}  // namespace

// The argument only picks the overload by its type; its value is ignored. The numbers must match
// those of HoleShape.
const EnumInfo& EnumInfoOf(HoleShape) {
    static constexpr EnumEntry names[] = {
        {"TwoCircles", 0}, {"Rectangle", 1}, {"RoundedRectangle", 2}, {"None", 3}};
    static constexpr EnumInfo info{names};
    return info;
}

bool HoleMask::Key::operator==(const Key& o) const {
    return shape == o.shape && center == o.center && size == o.size && cornerRadius == o.cornerRadius &&
           radius == o.radius && center2 == o.center2 && radius2 == o.radius2 && edgeWidth == o.edgeWidth &&
           rect == o.rect;
}

// cornerRadius keeps its old value, which HoleDistance ignores for this shape.
void HoleMask::SetRectangle(Vec2 holeCenter, Vec2 holeSize) {
    shape = HoleShape::Rectangle;
    center = holeCenter;
    size = holeSize;
    MarkHoleChanged();
}

void HoleMask::SetRoundedRectangle(Vec2 holeCenter, Vec2 holeSize, float corner) {
    shape = HoleShape::RoundedRectangle;
    center = holeCenter;
    size = holeSize;
    cornerRadius = corner;
    MarkHoleChanged();
}

void HoleMask::SetCircles(Vec2 first, float firstRadius, Vec2 second, float secondRadius) {
    shape = HoleShape::TwoCircles;
    center = first;
    radius = firstRadius;
    center2 = second;
    radius2 = secondRadius;
    MarkHoleChanged();
}

// The numbers of the old hole and its texture stay, so setting the same hole again needs no new
// fill.
void HoleMask::ClearHole() {
    shape = HoleShape::None;
    MarkHoleChanged();
}

float HoleMask::HoleDistance(Vec2 p) const {
    switch (shape) {
        case HoleShape::Rectangle:
            return BoxDistance(p, center, {size.x * 0.5f, size.y * 0.5f}, 0);
        case HoleShape::RoundedRectangle:
            return BoxDistance(p, center, {size.x * 0.5f, size.y * 0.5f}, cornerRadius);
        case HoleShape::TwoCircles: {
            // A circle of no radius is no hole.
            const float a = radius > 0 ? Length(p.x - center.x, p.y - center.y) - radius : kFar;
            const float b = radius2 > 0 ? Length(p.x - center2.x, p.y - center2.y) - radius2 : kFar;
            // The nearer circle wins, which joins overlapping circles into one hole.
            return std::min(a, b);
        }
        case HoleShape::None:
            break;
    }
    return kFar;
}

// Rises linearly across the soft edge: with edgeWidth 4, a point 1 unit outside the hole gives
// 0.25. A width of 0 or less gives a hard edge and avoids the division.
float HoleMask::Coverage(Vec2 local) const {
    const float d = HoleDistance(local);
    if (d <= 0) return 0;
    if (edgeWidth <= 0) return 1;
    return std::min(d / edgeWidth, 1.0f);
}

// Only points strictly inside the hole are let through; the soft edge still takes touches. A point
// that can't be mapped into the rectangle counts as covered.
bool HoleMask::IsRaycastLocationValid(Vec2 screenPoint) const {
    if (!Graphic::IsRaycastLocationValid(screenPoint)) return false;
    if (shape == HoleShape::None) return true;
    const RectTransform* rt = Rect();
    Vec2 local;
    if (!rt || !rt->ScreenToLocal(screenPoint, local)) return true;
    return !InHole(local);
}

// Every field that FillTexture or Coverage reads must be in the key, or a change to it would leave
// a stale texture.
HoleMask::Key HoleMask::CurrentKey() const {
    const RectTransform* rt = Rect();
    return Key{
        shape, center, size, cornerRadius, radius, center2, radius2, edgeWidth, rt ? rt->Rect() : UIRect{}};
}

void HoleMask::Refresh() {
    if (shape == HoleShape::None) return;
    const Key key = CurrentKey();
    // The test of _texture makes a failed creation try again on the next call, although _filled
    // already holds this key.
    if (_texture && key == _filled) return;
    FillTexture(key.rect);
    _filled = key;
    SetVerticesDirty();
}

void HoleMask::FillTexture(const UIRect& rect) {
    // Rounded up and at least 1: a rectangle 101 units wide gets 51 texels. The true step, here
    // 101 / 51 units, is worked out below as sx.
    const int w = std::max(1, static_cast<int>(std::ceil(rect.width / kUnitsPerTexel)));
    const int h = std::max(1, static_cast<int>(std::ceil(rect.height / kUnitsPerTexel)));
    // The same size reuses the texture and overwrites its pixels.
    if (!_texture || _texture->Width() != w || _texture->Height() != h) {
        _texture = Texture::Create(w, h, "hole-mask");
        if (!_texture) return;
    }
    ++_fills;
    uint8_t* px = _texture->MutablePixels();
    // Everything covered, then the texels near the hole worked out one by one.
    std::memset(px, 255, static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    const float sx = rect.width / static_cast<float>(w), sy = rect.height / static_cast<float>(h);
    auto bounds = [&](Vec2 c, Vec2 half) {
        // The box must take in the whole soft edge, plus a texel for rounding; texels outside it
        // keep the 255 written above. With rect.x -100, sx 2, a circle at x 10 of radius 20 and
        // edgeWidth 4, the columns run from 42 up to, but not including, 68.
        const float pad = edgeWidth + kUnitsPerTexel;
        // Texture columns run from the left edge, rows from the top edge down.
        int c0 = static_cast<int>(std::floor((c.x - half.x - pad - rect.x) / sx));
        int c1 = static_cast<int>(std::ceil((c.x + half.x + pad - rect.x) / sx));
        int r0 = static_cast<int>(std::floor((rect.y + rect.height - (c.y + half.y + pad)) / sy));
        int r1 = static_cast<int>(std::ceil((rect.y + rect.height - (c.y - half.y - pad)) / sy));
        // A hole partly or wholly outside the rectangle gives a shorter or empty loop instead of
        // writes past the pixels.
        c0 = std::clamp(c0, 0, w), c1 = std::clamp(c1, 0, w), r0 = std::clamp(r0, 0, h),
        r1 = std::clamp(r1, 0, h);
        for (int row = r0; row < r1; ++row)
            for (int col = c0; col < c1; ++col) {
                // Samples at the texel's centre, hence the 0.5; y is turned over because rows run
                // downwards.
                const Vec2 p{rect.x + (static_cast<float>(col) + 0.5f) * sx,
                             rect.y + rect.height - (static_cast<float>(row) + 0.5f) * sy};
                // Only the fourth byte, the alpha, changes; the colour bytes stay white.
                px[(static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)) * 4 + 3] =
                    static_cast<uint8_t>(std::lround(Coverage(p) * 255.0f));
            }
    };
    // Where the two boxes overlap, the second pass writes the same values again, since Coverage
    // looks at both circles.
    if (shape == HoleShape::TwoCircles) {
        if (radius > 0) bounds(center, {radius, radius});
        if (radius2 > 0) bounds(center2, {radius2, radius2});
    } else {
        bounds(center, {size.x * 0.5f, size.y * 0.5f});
    }
    _texture->MarkChanged();
}

void HoleMask::PopulateMesh(UIMesh& mesh, const UIRect& r) {
    mesh.AddQuad(r.x, r.y, r.x + r.width, r.y + r.height, 0, 0, 1, 1);
}

void HoleMask::Describe(FieldVisitor& v) {
    Graphic::Describe(v);
    v.Field("shape", shape);
    v.Field("center", center);
    v.Field("size", size);
    v.Field("cornerRadius", cornerRadius);
    v.Field("radius", radius);
    v.Field("center2", center2);
    v.Field("radius2", radius2);
    v.Field("edgeWidth", edgeWidth);
}

}  // namespace engine
