/*
 * Turns one finger's touch events into calls on the objects under it. Touch-down raycasts and
 * decides what the finger does; moves carry a dragged object, turn or slide; a lift drops the
 * carried object or, with tap to move, keeps it held until the next touch-down. Physics queries
 * share the results buffer, so hits hold only until the next query. The ways a carry ends differ:
 * Drop offers the object to containers, CancelDrag sends it back, ForgetDrag just lets go. Reset
 * clears state without touching the objects, so a carry has to be ended before it.
 */
#include "game/cooking/TouchHandler.h"

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/GameLogger.h"
#include "framework/Utility.h"
#include "game/cooking/Ingredient.h"
#include "game/cooking/IngredientPoolManager.h"
#include "game/cooking/SoundCue.h"
#include "game/cooking/TouchController.h"
#include "game/cooking/TouchUtility.h"

namespace Chaatara::Game {

namespace {

// Keeps the owning component beside the capability pointer, so a handler can store the result
// across frames and notice when the component has died. Components already waiting for destruction
// are skipped.
template <class I>
CapabilityRef<I> FindCapability(const engine::Node* node) {
    if (!node) return {};
    for (const auto& c : node->Components()) {
        if (c->IsDestroyRequested()) continue;
        if (auto* cap = dynamic_cast<I*>(c.get())) return CapabilityRef<I>(c.get(), cap);
    }
    return {};
}

// A bare pointer for use at once; what must outlive the current call goes through FindCapability
// instead.
template <class I>
I* Capability(const engine::Node* node) {
    return node ? node->GetComponent<I>() : nullptr;
}

void MoveTo(engine::Node* go, engine::Vec2 screen) {
    // Only x and y come from the screen point; the object keeps its own z.
    const engine::Vec3 world = TouchUtility::ScreenToWorld(screen, 0.0f);
    go->SetPosition({world.x, world.y, go->Position().z});
}

}  // namespace

bool TouchHandler::Process(float deltaTime) {
    engine::Touch touch;
    if (!TouchUtility::TryGetTouch(FingerId, touch)) return false;
    return Process(touch, deltaTime);
}

bool TouchHandler::Process(const engine::Touch& touch, float deltaTime) {
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            TouchDown(touch);
            return false;
        case engine::TouchPhase::Moved:
            TouchMoved(touch, deltaTime);
            return false;
        case engine::TouchPhase::Stationary:
            TouchStationary(deltaTime);
            return false;
        case engine::TouchPhase::Ended:
            TouchEnded(touch);
            Orlenta::GameLogger::Log("Ended");
            return true;
        case engine::TouchPhase::Canceled:
            // The platform took the finger away: what it carried goes back.
            CancelDrag();
            return true;
    }
    return false;
}

// Walks the hits in raycast order and gives each node one role, tried in the order drag, click,
// long press, circle, slide. A match goes on to the next hit instead of ending the loop, so one
// touch can start a drag and also click something else.
void TouchHandler::TouchDown(const engine::Touch& touch) {
    startScreenPos = touch.position;
    if (isHolding) {
        isHolding = false;
        // When nothing took the held product, the carry is already over and this touch continues
        // below like a fresh one.
        if (PlaceHeld(touch)) return;
    }
    auto* physics = engine::PhysicsSystem::Existing();
    engine::Camera* camera = engine::Camera::Main();
    if (!physics || !camera) return;
    const size_t count = physics->Raycast(*camera, touch.position, results);
    for (size_t i = 0; i < count; ++i) {
        engine::Node* node = results[i].node;
        if (!node || !node->ActiveInHierarchy()) continue;
        ICanDrag* drag = Capability<ICanDrag>(node);
        if (drag && !isDragging && drag->CanDrag()) {
            drag->SetIsDragging(true);
            // The offset keeps the object from jumping to the finger. With the object at screen
            // (210, 310) and the finger at (200, 300) it is (10, 10), so a finger at (250, 300)
            // puts the object at (260, 310).
            BeginCarry(node, TouchUtility::WorldToScreen(node->Position()) - touch.position);
            drag->StartDrag();
            continue;
        }
        ICanClick* click = Capability<ICanClick>(node);
        if (click && click->CanClick()) {
            click->Click();
            Orlenta::GameLogger::Log("click");
            // A storage hands a new ingredient to the finger, but only to a
            // finger that carries nothing yet: a second one would be lost.
            auto* storage = Capability<IDragStorage>(node);
            if (storage && !isDragging) {
                if (Ingredient* ingredient = storage->GetIngredient()) {
                    engine::Node* go = ingredient->GetNode();
                    MoveTo(go, touch.position);
                    // Marked dragged, so that no other finger takes it too.
                    if (auto* handed = dynamic_cast<ICanDrag*>(ingredient)) handed->SetIsDragging(true);
                    // No offset here, since the ingredient was just moved right under the finger.
                    BeginCarry(go, {0, 0});
                    SoundCue::PlayEffect(kTapSound);
                }
            }
            continue;
        }
        // Stored as a reference because later frames of the same touch use it, when the component
        // may be gone.
        if (auto hold = FindCapability<ICanLongPress>(node)) iLongPress = hold;
        if (ICanLongPress* hold = iLongPress.Get(); hold && hold->CanLongPress()) {
            isLongPressing = true;
            continue;
        }
        if (auto circle = FindCapability<ICanCircle>(node)) iCircle = circle;
        if (ICanCircle* circle = iCircle.Get(); circle && circle->CanCircle()) {
            isCircling = true;
            continue;
        }
        if (auto slide = FindCapability<ICanSlide>(node)) iSlide = slide;
        if (ICanSlide* slide = iSlide.Get(); slide && slide->CanSlide()) isSliding = true;
    }
}

// Every path that ends the carry through a drop, a cancel or ForgetDrag puts a surviving object
// back on the "Food" layer.
void TouchHandler::BeginCarry(engine::Node* go, engine::Vec2 dragOffset) {
    dragGo = go;
    offset = dragOffset;
    isDragging = true;
    Orlenta::CommonUtility::SetLayer(go, "Drag", 0, false);
}

// Without a box collider, the object's position is tested as a single point. The hits may include
// the object itself, so callers have to skip it.
size_t TouchHandler::QueryUnderDragged() {
    engine::Node* go = dragGo.Get();
    auto* physics = engine::PhysicsSystem::Existing();
    if (!go || !physics) return 0;
    if (auto* collider = go->GetComponent<engine::BoxCollider>())
        return physics->OverlapCollider(*collider, results);
    const engine::Vec3 p = go->Position();
    return physics->OverlapPoint({p.x, p.y}, results);
}

IContainer* TouchHandler::FindReceiver(size_t count, engine::Node*& place) {
    engine::Node* go = dragGo.Get();
    for (size_t i = 0; i < count; ++i) {
        engine::Node* node = results[i].node;
        // The dragged object and its children lie under themselves and must not count as a drop
        // target.
        if (!node || node == go || (go && node->IsChildOf(go))) continue;
        auto* target = Capability<IContainer>(node);
        if (target && target->CanReceive(go)) {
            place = node;
            return target;
        }
    }
    return nullptr;
}

void TouchHandler::TouchMoved(const engine::Touch& touch, float deltaTime) {
    if (isDragging && !dragGo.Get()) ForgetDrag();  // destroyed while carried
    if (isDragging) {
        engine::Node* go = dragGo.Get();
        MoveTo(go, touch.position + offset);
        const size_t count = QueryUnderDragged();
        engine::Node* place = nullptr;
        if (IContainer* target = FindReceiver(count, place)) {
            // The old target shrinks before the new one grows. When both are the same container,
            // the reverse order would leave it at 1.0 instead of 1.1.
            if (IContainer* before = scaleContainer.Get()) before->Scale(go, scaleContainerTrans.Get(), 1.0f);
            scaleContainerTrans = place;
            scaleContainer = FindCapability<IContainer>(place);
            target->Scale(go, place, 1.1f);
        } else if (IContainer* before = scaleContainer.Get()) {
            before->Scale(go, scaleContainerTrans.Get(), 1.0f);
        }
    } else if (isCircling) {
        if (ICanCircle* circle = iCircle.Get()) circle->Circle({touch.position.x, touch.position.y, 0});
    } else if (isSliding) {
        slideTimer += deltaTime;
        // Only frames with movement add time. With steps of 0.016 and the default limit of 0.1,
        // the seventh move (0.112) decides the slide, measured from the touch-down point. It is
        // judged once per touch, whether or not a direction is found.
        if (slideTimer > slideTime) {
            isSliding = false;
            SlideType type = SlideType::Up;
            if (ClassifySlide(startScreenPos, touch.position, type)) {
                if (ICanSlide* slide = iSlide.Get()) slide->Slide(type);
                static constexpr const char* kNames[] = {"Slide Up", "Slide Down", "Slide Left",
                                                         "Slide Right"};
                Orlenta::GameLogger::Log(kNames[static_cast<int>(type)]);
            }
            slideTimer = 0;
        }
    }
    isMoved = true;
}

// From (100, 300) to (180, 280), d is (80, 20), about 14 degrees from right, so the result is
// Right. A 45 degree diagonal fits no direction and gives false.
bool TouchHandler::ClassifySlide(engine::Vec2 start, engine::Vec2 end, SlideType& slideType) {
    // Screen points grow downwards; the directions are judged with y up.
    engine::Vec2 d{end.x - start.x, start.y - end.y};
    const float length = d.Length();
    if (length <= 1e-5f) {
        // Too small to tell a direction: it counts as up.
        slideType = SlideType::Up;
        return true;
    }
    d = d * (1.0f / length);
    // The order must match SlideType (and the names logged in TouchMoved), since the index is cast
    // to it. The directions are 90 degrees apart and each accepts less than 30, so at most one can
    // match.
    static constexpr engine::Vec2 kDirections[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        if (TouchUtility::Angle(d, kDirections[i]) < kSlideAngle) {
            slideType = static_cast<SlideType>(i);
            return true;
        }
    }
    return false;
}

// One move event rules out a long press until Reset clears isMoved.
void TouchHandler::TouchStationary(float deltaTime) {
    if (isMoved || !isLongPressing) return;
    ICanLongPress* hold = iLongPress.Get();
    if (!hold) return;
    longPressTimer += deltaTime;
    hold->LongPressing(deltaTime);
    if (longPressTimer >= hold->PressTime()) {
        hold->LongPress();
        // Starting over from zero lets a finger that stays down fire again after another full
        // PressTime.
        longPressTimer = 0;
        Orlenta::GameLogger::Log("Long Press");
    }
}

// Must run while dragGo is still set, because the target is told which object it scales back for.
void TouchHandler::Unhighlight() {
    if (IContainer* target = scaleContainer.Get())
        target->Scale(dragGo.Get(), scaleContainerTrans.Get(), 1.0f);
    scaleContainer.Reset();
    scaleContainerTrans.Reset();
}

void TouchHandler::TouchEnded(const engine::Touch& touch) {
    if (!isDragging) return;
    isCircling = false;
    Unhighlight();
    engine::Node* go = dragGo.Get();
    if (!go) {
        ForgetDrag();
        return;
    }
    // Down at (100, 100) and up at (110, 115) is about 18 pixels apart, within the slop of 24, so
    // it counts as a tap. isDragging and dragGo stay set while the product is held.
    if (TouchController::TapToMove() && (touch.position - startScreenPos).Length() <= kTapSlop) {
        // Picked up by a tap: it stays lifted (on the drag layer) until the
        // next touch places it.
        isHolding = true;
        Lift();
        SoundCue::PlayEffect(kTapSound);
        return;
    }
    Orlenta::CommonUtility::SetLayer(go, "Food", 0, true);
    Drop(go);
}

void TouchHandler::Lift() {
    engine::Node* go = dragGo.Get();
    // A second lift would save the enlarged scale as the rest scale, and the product would never
    // shrink back.
    if (!go || _lifted) return;
    _restScale = go->LocalScale();
    go->SetLocalScale(_restScale * kLiftScale);
    _lifted = true;
}

void TouchHandler::Lower() {
    if (!_lifted) return;
    _lifted = false;
    if (engine::Node* go = dragGo.Get()) go->SetLocalScale(_restScale);
}

// The product returns to its own scale before it is tested against drop targets. Without physics
// or a camera the check for a tap on the product itself is skipped, and it is dropped at the touch
// point.
bool TouchHandler::PlaceHeld(const engine::Touch& touch) {
    Lower();
    engine::Node* go = dragGo.Get();
    if (!go) {
        ForgetDrag();
        return false;
    }
    if (auto* physics = engine::PhysicsSystem::Existing())
        if (engine::Camera* camera = engine::Camera::Main()) {
            const size_t count = physics->Raycast(*camera, touch.position, results);
            for (size_t i = 0; i < count; ++i) {
                engine::Node* node = results[i].node;
                if (node && (node == go || node->IsChildOf(go))) {
                    CancelDrag();
                    return true;
                }
            }
        }
    MoveTo(go, touch.position);
    Orlenta::CommonUtility::SetLayer(go, "Food", 0, true);
    const bool taken = Drop(go);
    if (taken) SoundCue::PlayEffect(kTapSound);
    return taken;
}

// Offers the object to each container under it, in hit order, until one takes it. A refusal by
// CanReceive or Receive moves on to the next. If none takes it, it ends its drag and goes back.
bool TouchHandler::Drop(engine::Node* go) {
    const size_t count = QueryUnderDragged();
    // The handler lets go first: a target that sends the object back to its
    // pool finds no finger holding it.
    engine::Ref<engine::Node> carried(go);
    dragGo.Reset();
    isDragging = false;
    engine::Ref<Ingredient> ingredient(go->GetComponent<Ingredient>());
    auto* pools = ingredient ? IngredientPoolManager::Instance() : nullptr;
    bool taken = false;
    for (size_t i = 0; i < count && carried.Get(); ++i) {
        engine::Node* node = results[i].node;
        if (!node || node == go || node->IsChildOf(go)) continue;
        auto* target = Capability<IContainer>(node);
        if (!target || !target->CanReceive(go)) continue;
        // The received callbacks run only when the target takes the object:
        // before its recycle when the target recycles it, else right after.
        if (pools) pools->BeginDrop(ingredient.Get());
        const bool took = target->Receive(go);
        // True when the callbacks already ran inside Receive; triggering them again below would
        // run them twice.
        const bool ran = pools ? pools->EndDrop() : false;
        if (!took) continue;
        if (!ran && ingredient.Get()) ingredient->TriggerReceivedCallback();
        taken = true;
        break;
    }
    ReleaseDragged(carried.Get());
    if (engine::Node* still = carried.Get()) {
        if (auto* drag = Capability<ICanDrag>(still)) {
            drag->EndDrag();
            if (!taken) drag->Back();
        }
    }
    // The dragged mark is cleared last, so the object still counts as dragged during EndDrag and
    // Back.
    if (engine::Node* still = carried.Get())
        if (auto* drag = Capability<ICanDrag>(still)) drag->SetIsDragging(false);
    results.fill({});
    return taken;
}

void TouchHandler::ReleaseDragged(engine::Node* /*go*/) {
    dragGo.Reset();
    isDragging = false;
}

// Lower and Unhighlight come before the release because both need dragGo. Calling this with
// nothing carried does no harm.
void TouchHandler::CancelDrag() {
    isHolding = false;
    Lower();
    if (!isDragging) return;
    isCircling = false;
    Unhighlight();
    engine::Node* go = dragGo.Get();
    ReleaseDragged(go);
    if (!go) return;
    Orlenta::CommonUtility::SetLayer(go, "Food", 0, true);
    if (auto* drag = Capability<ICanDrag>(go)) {
        drag->EndDrag();
        drag->Back();
    }
    if (go->IsAlive())
        if (auto* drag = Capability<ICanDrag>(go)) drag->SetIsDragging(false);
}

// Neither EndDrag nor Back is called. Scale, highlight and layer are restored while dragGo can
// still be read.
void TouchHandler::ForgetDrag() {
    isHolding = false;
    Lower();
    Unhighlight();
    // Whatever hands it out next finds it on the layer of food at rest.
    if (engine::Node* go = dragGo.Get()) Orlenta::CommonUtility::SetLayer(go, "Food", 0, true);
    dragGo.Reset();
    isDragging = false;
}

// Only fields are cleared: a product still lifted would stay enlarged and a highlighted container
// would stay scaled. startScreenPos is left, as the next touch-down sets it.
void TouchHandler::Reset() {
    results.fill({});
    offset = {0, 0};
    FingerId = -1;
    dragGo.Reset();
    isDragging = false;
    scaleContainer.Reset();
    scaleContainerTrans.Reset();
    iSlide.Reset();
    iCircle.Reset();
    iLongPress.Reset();
    isMoved = false;
    isSliding = false;
    isCircling = false;
    isLongPressing = false;
    isHolding = false;
    _lifted = false;
    slideTimer = 0;
    longPressTimer = 0;
}

}  // namespace Chaatara::Game
