/*
 * Turns anchors, pivot and size delta into a rectangle and writes the node's local position to
 * match. Rect() is worked out on each call by going up the parents; ApplyPlacement writes the
 * position and records it in _writtenLocal and _writtenReference. AnchoredPosition compares the
 * node with that record, so a move made directly on the node is taken over and not undone. Setters
 * that change the rectangle place this node first and then its direct children. Y runs upward,
 * with anchor 1 at the top.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {

const EnumInfo& EnumInfoOf(AnchorPreset) {
    static constexpr EnumEntry names[] = {{"TopLeft", 0},
                                          {"TopCenter", 1},
                                          {"TopRight", 2},
                                          {"MiddleLeft", 3},
                                          {"MiddleCenter", 4},
                                          {"MiddleRight", 5},
                                          {"BottomLeft", 6},
                                          {"BottomCenter", 7},
                                          {"BottomRight", 8},
                                          {"BottomStretch", 9},
                                          {"VertStretchLeft", 10},
                                          {"VertStretchRight", 11},
                                          {"VertStretchCenter", 12},
                                          {"HorStretchTop", 13},
                                          {"HorStretchMiddle", 14},
                                          {"HorStretchBottom", 15},
                                          {"StretchAll", 16}};
    static constexpr EnumInfo info{names};
    return info;
}

const EnumInfo& EnumInfoOf(PivotPreset) {
    static constexpr EnumEntry names[] = {{"TopLeft", 0},    {"TopCenter", 1},    {"TopRight", 2},
                                          {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                          {"BottomLeft", 6}, {"BottomCenter", 7}, {"BottomRight", 8}};
    static constexpr EnumInfo info{names};
    return info;
}

namespace {
float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float AxisOf(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A root canvas in a screen mode decides its own size.
const Canvas* ScreenRootCanvasOn(const Node* node) {
    if (!node) return nullptr;
    const Canvas* c = node->GetComponent<Canvas>();
    // A nested canvas, or one in world mode, is sized like any other rectangle.
    if (!c || c->ParentCanvas() || c->mode == CanvasMode::World) return nullptr;
    return c;
}

// Reaches one level only, as ApplyPlacement does not descend; deeper rectangles are placed by the
// last walk of RunLayoutPass.
void PlaceChildren(Node* node) {
    for (size_t i = 0; i < node->ChildCount(); ++i)
        if (auto* rt = node->Child(i)->GetComponent<RectTransform>()) rt->ApplyPlacement();
}
}  // namespace

RectTransform* EnsureRect(Node* node) {
    if (!node) return nullptr;
    if (auto* rt = node->GetComponent<RectTransform>()) return rt;
    return node->AddComponent<RectTransform>();
}

Vec2 RectTransform::AnchoredPosition() const {
    if (!_placed || !GetNode()) return _anchoredPosition;
    const Vec2 local = GetNode()->LocalPosition().XY();
    // An unmoved node returns the stored value, which spares it the rounding of adding and
    // subtracting the reference. A moved one is measured from the last reference: written at 110
    // with reference 100 and then moved to 130, it reads 30 where it read 10.
    if (local == _writtenLocal) return _anchoredPosition;
    return local - _writtenReference;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    SetAnchors(v, _anchorMax);
}

void RectTransform::SetAnchorMax(Vec2 v) {
    SetAnchors(_anchorMin, v);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    // The anchored position and size delta are kept while the anchors change, so the node shifts
    // with its reference point: in a parent 400 wide with a centred pivot, going from left to
    // right anchors at position 10 moves it from -190 to 210.
    _anchoredPosition = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    Touch();
    ApplyPlacement();
    if (GetNode()) PlaceChildren(GetNode());
}

void RectTransform::SetPivot(Vec2 v) {
    if (v == _pivot) return;
    _anchoredPosition = AnchoredPosition();
    _pivot = v;
    Touch();
    ApplyPlacement();
    // The rectangle is measured from the pivot, so a new pivot shifts the space the children are
    // anchored in.
    if (GetNode()) PlaceChildren(GetNode());
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == _sizeDelta) return;
    _sizeDelta = v;
    Touch();
    ApplyPlacement();
    if (GetNode()) PlaceChildren(GetNode());
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    _anchoredPosition = v;
    // Clearing _placed makes AnchoredPosition return the new value instead of reading the node's
    // old position back. _explicitPosition lets a given zero count too when there is no parent
    // rectangle. Children are not placed again, since their positions are relative to this node.
    _placed = false;
    _explicitPosition = true;
    ApplyPlacement();
}

bool RectTransform::PresetAnchors(AnchorPreset p, Vec2& min, Vec2& max) {
    switch (p) {
        case AnchorPreset::TopLeft:
            min = max = {0, 1};
            return true;
        case AnchorPreset::TopCenter:
            min = max = {0.5f, 1};
            return true;
        case AnchorPreset::TopRight:
            min = max = {1, 1};
            return true;
        case AnchorPreset::MiddleLeft:
            min = max = {0, 0.5f};
            return true;
        case AnchorPreset::MiddleCenter:
            min = max = {0.5f, 0.5f};
            return true;
        case AnchorPreset::MiddleRight:
            min = max = {1, 0.5f};
            return true;
        case AnchorPreset::BottomLeft:
            min = max = {0, 0};
            return true;
        case AnchorPreset::BottomCenter:
            min = max = {0.5f, 0};
            return true;
        case AnchorPreset::BottomRight:
            min = max = {1, 0};
            return true;
        case AnchorPreset::VertStretchLeft:
            min = {0, 0}, max = {0, 1};
            return true;
        case AnchorPreset::VertStretchRight:
            min = {1, 0}, max = {1, 1};
            return true;
        case AnchorPreset::VertStretchCenter:
            min = {0.5f, 0}, max = {0.5f, 1};
            return true;
        case AnchorPreset::HorStretchTop:
            min = {0, 1}, max = {1, 1};
            return true;
        case AnchorPreset::HorStretchMiddle:
            min = {0, 0.5f}, max = {1, 0.5f};
            return true;
        case AnchorPreset::HorStretchBottom:
            min = {0, 0}, max = {1, 0};
            return true;
        case AnchorPreset::StretchAll:
            min = {0, 0}, max = {1, 1};
            return true;
        case AnchorPreset::BottomStretch:
            // The outputs stay untouched here, so SetAnchorPreset applies the offset and keeps the
            // current anchors.
            return false;
    }
    return false;
}

bool RectTransform::PresetPivot(PivotPreset p, Vec2& pivot) {
    static constexpr Vec2 table[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0, 0.5f}, {0.5f, 0.5f},
                                     {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
    const int i = static_cast<int>(p);
    if (i < 0 || i > 8) return false;
    pivot = table[i];
    return true;
}

void RectTransform::SetAnchorPreset(AnchorPreset preset, Vec2 offset) {
    SetAnchoredPosition(offset);
    Vec2 min, max;
    if (PresetAnchors(preset, min, max)) SetAnchors(min, max);
    // A zero delta gives the rectangle its parent's size. The other stretching presets keep the
    // delta, so a delta of 100 under a parent 400 wide gives HorStretchTop a width of 500.
    if (preset == AnchorPreset::StretchAll) SetSizeDelta({0, 0});
}

void RectTransform::SetPivotPreset(PivotPreset preset) {
    Vec2 p;
    if (PresetPivot(preset, p)) SetPivot(p);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int a = static_cast<int>(axis);
    const Vec2 parent = ParentRect().Size();
    Vec2 sd = _sizeDelta;
    // Inverse of Rect(): the part spanned by the anchors is taken off. Parent 400, anchors 0.25
    // and 0.75 and a size of 250 give a delta of 50. With anchors apart, the size holds only until
    // the parent's size changes.
    Axis(sd, a) = size - AxisOf(parent, a) * (AxisOf(_anchorMax, a) - AxisOf(_anchorMin, a));
    SetSizeDelta(sd);
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.x);
    SetSizeWithCurrentAnchors(RectAxis::Vertical, size.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int axis = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool end = edge == RectEdge::Top || edge == RectEdge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vec2 min = _anchorMin, max = _anchorMax, sd = _sizeDelta;
    Vec2 ap = AnchoredPosition();
    // With both anchors on the edge, the size delta is the size itself, whatever the parent
    // measures.
    Axis(min, axis) = anchor;
    Axis(max, axis) = anchor;
    Axis(sd, axis) = size;
    // The position runs from the edge to the pivot, negative from the top or right. Inset 10, size
    // 40 and pivot 0.5 give -30 from the top and 30 from the left.
    Axis(ap, axis) = end ? -inset - size * (1 - AxisOf(_pivot, axis)) : inset + size * AxisOf(_pivot, axis);
    // The fields are set directly so that the node is placed once, with all values in step; the
    // setters would each place it and its children.
    _anchorMin = min;
    _anchorMax = max;
    _sizeDelta = sd;
    Touch();
    SetAnchoredPosition(ap);
    if (GetNode()) PlaceChildren(GetNode());
}

UIRect RectTransform::ParentRect() const {
    const Node* n = GetNode();
    if (!n || !n->Parent()) return {};
    if (auto* p = n->Parent()->GetComponent<RectTransform>()) return p->Rect();
    return {};
}

UIRect RectTransform::Rect() const {
    Vec2 size;
    if (const Canvas* c = ScreenRootCanvasOn(GetNode())) {
        size = c->ScreenSizeInCanvasUnits();
    } else {
        const Vec2 parent = ParentRect().Size();
        // A parent 400 wide, anchors 0 and 1, delta -20 and pivot 0.5 give a width of 380 starting
        // at x = -190, as the pivot is the origin.
        size = {parent.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                parent.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    }
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference(const UIRect& p) const {
    // Between split anchors the reference sits at the pivot's fraction, so a stretched rectangle
    // with zero delta and zero position covers the span of its anchors, whatever the pivot.
    return {p.x + p.width * Lerp(_anchorMin.x, _anchorMax.x, _pivot.x),
            p.y + p.height * Lerp(_anchorMin.y, _anchorMax.y, _pivot.y)};
}

void RectTransform::ApplyPlacement() {
    Node* n = GetNode();
    if (!n || ScreenRootCanvasOn(n)) return;
    const Vec3 cur = n->LocalPosition();
    if (!n->Parent() || !n->Parent()->GetComponent<RectTransform>()) {
        // Nothing to anchor to: the node's own position is the anchored one,
        // unless one was given before the node was first placed.
        if (!_placed && (_explicitPosition || !(_anchoredPosition == Vec2{})))
            n->SetLocalPosition({_anchoredPosition.x, _anchoredPosition.y, cur.z});
        _anchoredPosition = n->LocalPosition().XY();
        // With a zero reference, later moves of the node read back as its plain local position.
        _writtenLocal = _anchoredPosition;
        _writtenReference = {};
        _placed = true;
        _explicitPosition = false;
        return;
    }
    const Vec2 ref = AnchorReference(ParentRect());
    // Must be read before the records below are replaced, since a move made on the node is
    // measured against the old reference.
    const Vec2 ap = AnchoredPosition();
    _anchoredPosition = ap;
    const Vec2 local = ref + ap;
    if (!(cur.XY() == local)) n->SetLocalPosition({local.x, local.y, cur.z});
    _writtenLocal = local;
    _writtenReference = ref;
    _placed = true;
    _explicitPosition = false;
}

void RectTransform::GetLocalCorners(Vec3 (&c)[4]) const {
    const UIRect r = Rect();
    // The corners go bottom left, top left, top right, bottom right.
    c[0] = {r.x, r.y, 0};
    c[1] = {r.x, r.y + r.height, 0};
    c[2] = {r.x + r.width, r.y + r.height, 0};
    c[3] = {r.x + r.width, r.y, 0};
}

void RectTransform::GetWorldCorners(Vec3 (&c)[4]) const {
    GetLocalCorners(c);
    const Node* n = GetNode();
    if (!n) return;
    // Points are transformed in 2D, so the four corners share the node's world z.
    const float z = n->Position().z;
    for (auto& p : c) {
        const Vec2 w = n->LocalToWorldPoint(p.XY());
        p = {w.x, w.y, z};
    }
}

Canvas* RectTransform::GetCanvas() const {
    for (const Node* n = GetNode(); n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>()) return c;
    return nullptr;
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
    const Canvas* c = GetCanvas();
    Vec2 world;
    // On failure local is left as it was, so callers must test the result first, as
    // ContainsScreenPoint does.
    if (!c || !GetNode() || !c->ScreenToWorld(screen, world)) return false;
    local = GetNode()->WorldToLocal(world);
    return true;
}

bool RectTransform::LocalToScreen(Vec2 local, Vec2& screen) const {
    const Canvas* c = GetCanvas();
    if (!c || !GetNode()) return false;
    return c->WorldToScreen(GetNode()->LocalToWorldPoint(local), screen);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return ScreenToLocal(screen, local) && Rect().Contains(local);
}

void RectTransform::Describe(FieldVisitor& v) {
    v.Field("anchorMin", _anchorMin);
    v.Field("anchorMax", _anchorMax);
    v.Field("pivot", _pivot);
    v.Field("anchoredPosition", _anchoredPosition);
    v.Field("sizeDelta", _sizeDelta);
}

}  // namespace engine
