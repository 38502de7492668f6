#pragma once
#include <cstdint>
#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;
struct EnumInfo;

// The shape cut out of a HoleMask; the numbers are the ones data files use.
enum class HoleShape : uint8_t {
    TwoCircles = 0,        // two round holes (they may overlap)
    Rectangle = 1,         // a rectangle
    RoundedRectangle = 2,  // a rectangle with round corners
    None = 3,              // no hole: the whole rectangle is dark
};
const EnumInfo& EnumInfoOf(HoleShape);

// A graphic that covers its rectangle in its colour (a translucent black
// darkens the screen) except for a hole. The hole is given in the
// rectangle's own space (canvas units, pivot at the origin, y up). The
// cover is drawn from a texture of the rectangle at half its size, filled
// again only when the hole or the rectangle changes, with a soft edge of
// `edgeWidth` units around the hole. Touches inside the hole miss the
// graphic, so they reach whatever lies below.
class HoleMask : public Graphic {
public:
    HoleShape shape = HoleShape::None;
    // Rectangle shapes: the centre and the size. Circles: the first circle's centre.
    Vec2 center{};
    Vec2 size{};
    float cornerRadius = 0;  // RoundedRectangle
    float radius = 0;        // TwoCircles: the first circle
    Vec2 center2{};          // TwoCircles: the second circle
    float radius2 = 0;
    float edgeWidth = 4;

    void SetRectangle(Vec2 holeCenter, Vec2 holeSize);
    void SetRoundedRectangle(Vec2 holeCenter, Vec2 holeSize, float corner);
    void SetCircles(Vec2 first, float firstRadius, Vec2 second, float secondRadius);
    void ClearHole();

    // Signed distance from a point of the rectangle's space to the hole's
    // edge: negative inside the hole; very large without one.
    float HoleDistance(Vec2 local) const;
    bool InHole(Vec2 local) const { return HoleDistance(local) < 0; }
    // How much a point is covered: 0 inside the hole, 1 beyond its soft edge.
    float Coverage(Vec2 local) const;

    bool IsRaycastLocationValid(Vec2 screenPoint) const override;
    void Refresh() override;
    void PopulateMesh(UIMesh& mesh, const UIRect& rect) override;
    Texture* MainTexture() const override { return shape == HoleShape::None ? nullptr : _texture.get(); }
    // How many times the cover texture has been filled (tests).
    int FillCount() const { return _fills; }
    void Describe(FieldVisitor& v);

private:
    struct Key {
        HoleShape shape;
        Vec2 center, size;
        float cornerRadius, radius;
        Vec2 center2;
        float radius2, edgeWidth;
        UIRect rect;
        bool operator==(const Key&) const;
    };
    Key CurrentKey() const;
    void FillTexture(const UIRect& rect);
    void MarkHoleChanged() { SetVerticesDirty(); }

    std::shared_ptr<Texture> _texture;
    Key _filled{HoleShape::None, {}, {}, 0, 0, {}, 0, -1, {}};
    int _fills = 0;
};

}  // namespace engine
