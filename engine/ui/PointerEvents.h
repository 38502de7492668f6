#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Node;

// What the pointer router knows about one finger. Positions are screen
// points: reference-resolution pixels, origin top-left, y down.
struct PointerEvent {
    int fingerId = -1;
    Vec2 position{};
    Vec2 delta{};          // movement since the last frame
    Vec2 pressPosition{};  // where it touched down
    int clickCount = 1;    // the touch's tap count
    bool dragging = false;
    bool eligibleForClick = false;
    // The topmost graphic under the finger when it touched down, and now.
    Ref<Graphic> pressRaycast;
    Ref<Graphic> currentRaycast;
    const Canvas* pressCanvas = nullptr;
    // The nodes whose components got the down event and get the drag events.
    Ref<Node> pointerPress;
    Ref<Node> pointerDrag;
    // The camera the pressed canvas is seen through (null: overlay).
    const Camera* pressCamera = nullptr;
};

// Components implement these to hear from the pointer router. A handler is
// looked for on the node hit and then up its parents; the first component
// that implements the interface and accepts the pointer gets the event.
class PointerHandlerBase {
public:
    virtual ~PointerHandlerBase() = default;
    // False: the router passes this component by (a non-interactable
    // selectable), looking further up, and the touch passes on to what lies
    // below when nothing up there takes it.
    virtual bool AcceptsPointer() const { return true; }
};

class IPointerDownHandler : public virtual PointerHandlerBase {
public:
    virtual void OnPointerDown(PointerEvent& e) = 0;
};
class IPointerUpHandler : public virtual PointerHandlerBase {
public:
    virtual void OnPointerUp(PointerEvent& e) = 0;
};
// Down and up on the same handler without a drag in between.
class IPointerClickHandler : public virtual PointerHandlerBase {
public:
    virtual void OnPointerClick(PointerEvent& e) = 0;
};
class IBeginDragHandler : public virtual PointerHandlerBase {
public:
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};
// The drag target is the first IDragHandler above the node hit.
class IDragHandler : public virtual PointerHandlerBase {
public:
    virtual void OnDrag(PointerEvent& e) = 0;
};
class IEndDragHandler : public virtual PointerHandlerBase {
public:
    virtual void OnEndDrag(PointerEvent& e) = 0;
};

}  // namespace engine
