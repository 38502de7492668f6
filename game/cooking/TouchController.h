#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsSystem.h"
#include "framework/Singleton.h"
#include "game/cooking/TouchHandler.h"

namespace engine {
class Node;
}

namespace Chaatara::Game {

// Follows every finger on the kitchen with its own TouchHandler, while the
// day is running.
class TouchController : public Orlenta::SingletonDestroyMono<TouchController> {
public:
    engine::Vec2 offset{};
    engine::Ref<engine::Node> dragGo;
    bool isDragging = false;
    std::array<engine::PhysicsHit, 2> results{};
    float stayTime = 0;

    void AddTouchHandler(TouchHandler* handler);
    void RemoveHandler(TouchHandler* handler);
    // The registered handler of that finger.
    bool TryGetHandler(int32_t fingerId, TouchHandler*& handler) const;
    // A handler from the pool, or a new one.
    TouchHandler* GetTouchHandler();
    // Out of the set, Reset, onto the pool.
    void RecycleTouchHandler(TouchHandler* touchHandler);

    // One frame of every finger (the frame update; tests call it directly).
    void ProcessTouches(float deltaTime);
    // Every drag in progress ends as a drop on nothing and its handler goes
    // back to the pool: the day ended, or the scene leaves play.
    void EndAllDrags();
    // A finger that carries `go` lets go of it without dropping it (it went
    // back to its pool).
    void ForgetDragged(engine::Node* go);
    // Whether some finger drags an object now (or a tap holds one).
    bool AnyDragging() const;

    // "Tap to move" (the player's setting): a tap on a product picks it up
    // and the next tap puts it where it lands, through the same calls as a
    // drag and its drop.
    static bool TapToMove();
    // Replaces the setting's answer (none: back to the setting); for tests.
    static void SetTapToMoveOverride(std::optional<bool> on);
    // The handler that holds a product picked up by a tap, or none.
    TouchHandler* Holding() const { return _holding; }

    const std::vector<TouchHandler*>& ActiveHandlers() const { return touchHandlers; }

    void OnUpdate(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Active handlers in touch-down order; a finger id appears at most once.
    std::vector<TouchHandler*> touchHandlers;
    std::vector<TouchHandler*> touchHandlersPool;
    std::vector<std::unique_ptr<TouchHandler>> _owned;
    std::vector<engine::Touch> _touches;
    // Out of the active set between the tap that picked its product up and
    // the next touch-down, which it takes.
    TouchHandler* _holding = nullptr;
    bool _wasRunning = false;
};

}  // namespace Chaatara::Game
