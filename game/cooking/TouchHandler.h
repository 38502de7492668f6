#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/cooking/Capabilities.h"

namespace engine {
class Node;
}

namespace Chaatara::Game {

// A capability of a scene component, read only while the component lives.
template <class I>
struct CapabilityRef {
    engine::Ref<engine::Component> owner;
    I* target = nullptr;

    CapabilityRef() = default;
    CapabilityRef(engine::Component* component, I* capability) : owner(component), target(capability) {}
    I* Get() const { return owner.Get() ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        owner.Reset();
        target = nullptr;
    }
};

// One finger on the kitchen, from touch-down to lift: classifies the touch
// (drag, tap, hold, turn, slide) and calls the capabilities of the objects
// under it.
class TouchHandler {
public:
    static constexpr size_t kMaxHits = 5;
    static constexpr float kSlideAngle = 30.0f;
    // With "tap to move", a touch that ends within this many pixels of where
    // it came down is a tap: it picks up or places a product.
    static constexpr float kTapSlop = 24.0f;
    // A product picked up or handed out by a tap, and one placed by a tap.
    static constexpr const char* kTapSound = "tap.wav";
    // A product lifted by a tap shows larger until it is put down.
    static constexpr float kLiftScale = 1.15f;

    int32_t FingerId = -1;
    engine::Vec2 offset{};
    engine::Ref<engine::Node> dragGo;
    bool isDragging = false;
    // The place of the highlighted drop target and the target itself.
    engine::Ref<engine::Node> scaleContainerTrans;
    CapabilityRef<IContainer> scaleContainer;
    std::array<engine::PhysicsHit, kMaxHits> results{};
    bool isMoved = false;
    engine::Vec2 startScreenPos{};
    bool isSliding = false;
    float slideTimer = 0;
    float slideTime = 0.1f;
    CapabilityRef<ICanSlide> iSlide;
    bool isCircling = false;
    CapabilityRef<ICanCircle> iCircle;
    bool isLongPressing = false;
    CapabilityRef<ICanLongPress> iLongPress;
    float longPressTimer = 0;
    // "Tap to move": the finger lifted from a product without moving it; the
    // handler keeps carrying it until the next touch says where it goes.
    bool isHolding = false;

    // Handles the current state of its finger with the frame's scaled time
    // step; nothing when the finger has no current touch. Returns true when
    // the finger lifted (or was cancelled) and the handler is done.
    bool Process(float deltaTime);
    // Handles one touch of its finger.
    bool Process(const engine::Touch& touch, float deltaTime);
    // A drag in progress ends as a drop on nothing: EndDrag, then Back.
    void CancelDrag();
    // Lets go of the dragged object without ending its drag (it is gone or
    // back in its pool).
    void ForgetDrag();
    void Reset();

    // The direction of a slide from `start` to `end` (screen points, y
    // down); false when it is not within 30 degrees of one of them.
    static bool ClassifySlide(engine::Vec2 start, engine::Vec2 end, SlideType& slideType);

    bool operator==(const TouchHandler& other) const { return FingerId == other.FingerId; }

private:
    void TouchDown(const engine::Touch& touch);
    void TouchMoved(const engine::Touch& touch, float deltaTime);
    void TouchStationary(float deltaTime);
    void TouchEnded(const engine::Touch& touch);
    // The touch after a tap that picked a product up: the product lands
    // where it came down and is dropped there as at the end of a drag.
    // True when the touch is used up (the product was taken, or the tap was
    // on the product itself and put it back); false when nothing took it
    // (it went back) and the touch goes on as a touch of its own.
    bool PlaceHeld(const engine::Touch& touch);
    // Starts carrying `go` (already marked dragged) with the given offset.
    void BeginCarry(engine::Node* go, engine::Vec2 dragOffset);
    // The dragged object's collider box query into `results`.
    size_t QueryUnderDragged();
    // The first hit that can receive the dragged object.
    IContainer* FindReceiver(size_t count, engine::Node*& place);
    void Unhighlight();
    // Shows the carried product lifted (larger), or back at its own size.
    void Lift();
    void Lower();
    void ReleaseDragged(engine::Node* go);
    // True when a target took it.
    bool Drop(engine::Node* go);

    // The lifted product's own scale, while it shows lifted.
    engine::Vec3 _restScale{1, 1, 1};
    bool _lifted = false;
};

struct TouchHandlerHash {
    size_t operator()(const TouchHandler& h) const { return std::hash<int32_t>()(h.FingerId); }
};

}  // namespace Chaatara::Game
