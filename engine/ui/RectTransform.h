#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class FieldVisitor;
struct EnumInfo;

// A rectangle in a node's local space: (x, y) is its bottom-left corner.
struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const UIRect&) const = default;
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
};

// Anchor presets: where the anchors sit in the parent (x right, y up; the
// values are the numbers data files use).
enum class AnchorPreset : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
    BottomStretch = 9,  // leaves the anchors as they are
    VertStretchLeft = 10,
    VertStretchRight = 11,
    VertStretchCenter = 12,
    HorStretchTop = 13,
    HorStretchMiddle = 14,
    HorStretchBottom = 15,
    StretchAll = 16,  // also zeroes the size delta
};
const EnumInfo& EnumInfoOf(AnchorPreset);

enum class PivotPreset : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};
const EnumInfo& EnumInfoOf(PivotPreset);

enum class RectAxis : uint8_t { Horizontal = 0, Vertical = 1 };
enum class RectEdge : uint8_t { Left, Right, Top, Bottom };

// The rectangle of a UI node, placed inside its parent's rectangle.
//
// Units are canvas units (reference pixels of the canvas), y up. The anchors
// are fractions of the parent's rectangle (0,0 its bottom-left corner, 1,1
// its top-right one); the pivot is a fraction of this rectangle and is the
// node's origin. Size = parent size * (anchorMax - anchorMin) + sizeDelta.
// The anchored position is the pivot's offset from the anchor reference
// point (the anchors' box, interpolated at the pivot).
//
// A rectangle whose parent has none (a world canvas, a node under a plain
// node) is not anchored: its anchored position is its local position.
//
// The node's local position is kept in step: SetAnchoredPosition writes it
// at once, the layout pass rewrites it when the parent's size or the anchors
// changed, and moving the node (SetLocalPosition, a tween) moves the
// anchored position with it. The z of the local position is left alone.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 AnchoredPosition() const;

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    // Moves the pivot; the rectangle stays where it is on screen.
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    // The anchors of a preset; the anchored position becomes `offset`.
    void SetAnchorPreset(AnchorPreset preset, Vec2 offset = {});
    void SetPivotPreset(PivotPreset preset);
    static bool PresetAnchors(AnchorPreset preset, Vec2& min, Vec2& max);
    static bool PresetPivot(PivotPreset preset, Vec2& pivot);

    // The size along an axis becomes `size`, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    void SetSize(Vec2 size);
    // Anchors on one edge of the parent, `inset` from it, with `size` along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    // This rectangle in the node's own space (the pivot at the origin).
    UIRect Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    // The parent's rectangle in the parent's space (empty without a parent rectangle).
    UIRect ParentRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 (&corners)[4]) const;
    void GetLocalCorners(Vec3 (&corners)[4]) const;

    // The nearest enabled canvas at or above this node.
    Canvas* GetCanvas() const;
    // A screen point (reference pixels, y down) in this rectangle's space;
    // false when no canvas shows this rectangle.
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // Where a point of this rectangle's space lies on the screen.
    bool LocalToScreen(Vec2 local, Vec2& screen) const;

    // Writes the local position from the anchors (the layout pass).
    void ApplyPlacement();
    // Raised by every change of anchors, pivot or size delta.
    uint64_t Version() const { return _version; }

    void Describe(FieldVisitor& v);

private:
    Vec2 AnchorReference(const UIRect& parent) const;
    void Touch() { ++_version; }
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    Vec2 _anchoredPosition{};
    // What the placement last wrote, to see when someone else moved the node.
    Vec2 _writtenLocal{};
    Vec2 _writtenReference{};
    bool _placed = false;
    bool _explicitPosition = false;
    uint64_t _version = 1;
};

// The RectTransform of a node, added when it has none.
RectTransform* EnsureRect(Node* node);

}  // namespace engine
