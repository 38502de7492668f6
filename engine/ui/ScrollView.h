#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class FieldVisitor;
class Scrollbar;
struct EnumInfo;

enum class ScrollMovement : uint8_t {
    Unrestricted,  // the content goes anywhere
    Elastic,       // it may be pulled past its edges and springs back
    Clamped,       // it stays inside
};
const EnumInfo& EnumInfoOf(ScrollMovement);

// Moves a content rectangle inside a viewport by dragging, horizontally,
// vertically or both, with inertia after a drag and an elastic spring back
// past the edges. Motion runs in OnLateUpdate on unscaled time, so lists
// scroll while the game is paused.
//
// normalizedPosition is (0, 0) with the content's left and bottom edges on
// the viewport's, (1, 1) with its right and top edges there.
class ScrollView : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    // The visible area (null: this node's rectangle).
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the speed left after one second
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    // Raised with normalizedPosition whenever the content moved or resized.
    UIEvent<Vec2> onValueChanged;
    // Raised when a drag of the content ends.
    UIEvent<> onDragEnd;

    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 v) { _velocity = v; }
    // Stops the inertia (the elastic spring still brings the content back).
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    Vec2 NormalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }
    // The content's anchored position, within the axes that scroll.
    void SetContentAnchoredPosition(Vec2 p);
    RectTransform* ViewRect() const;

    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate(float dt) override;
    void Describe(FieldVisitor& v);

protected:
    // Brings the content's and the viewport's boxes up to date (viewport space).
    void UpdateBounds();
    UIRect ViewBounds() const { return _viewBounds; }
    UIRect ContentBounds() const { return _contentBounds; }
    // Runs the spring, the inertia and the events (OnLateUpdate calls it).
    void StepMotion(float unscaledDt);

private:
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetNormalized(float value, int axis);
    void UpdateScrollbars();
    UIRect _viewBounds{}, _contentBounds{};
    UIRect _prevViewBounds{-1, -1, -1, -1}, _prevContentBounds{-1, -1, -1, -1};
    Vec2 _prevPosition{};
    Vec2 _velocity{};
    Vec2 _pointerStart{};
    Vec2 _contentStart{};
    bool _dragging = false;
    int _hScrollListener = 0, _vScrollListener = 0;
};

}  // namespace engine
