#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class BoxCollider;
class Camera;
class Engine;
class Node;
class Scene;

// One query hit.
struct PhysicsHit {
    BoxCollider* collider = nullptr;
    Node* node = nullptr;
};

// The physics of an engine: a world per scene, stepped by a
// FramePhase::FixedStep hook (after the components' fixed updates, so what
// they asked for acts in the same step), and the queries over all worlds.
//
// Queries give the topmost drawn collider first: by the sorting layer, then
// the order in layer of the collider's drawing (the first enabled drawable on
// its node, else the topmost one below it; a collider with nothing drawn
// comes after every drawn one), then later in tree order first. Boxes are
// tested exactly (no skin, no fat bounds): a box that only touches another
// does not overlap it.
class PhysicsSystem {
public:
    // The system of `engine`, made on first use; null without an engine.
    static PhysicsSystem* For(Engine* engine);
    static PhysicsSystem* Current();
    // The system of the current engine if it has one (never makes one).
    static PhysicsSystem* Existing();
    ~PhysicsSystem();

    PhysicsWorld* WorldOf(Scene* scene);
    // Called by the components when they are switched on or off.
    void Refresh(Node* node, const Component* leaving = nullptr);
    // Steps every world once (normally the frame hook).
    void Step(float seconds);

    // Gravity of every world (world units per second squared).
    Vec2 Gravity() const { return _gravity; }
    void SetGravity(Vec2 gravity);

    // Up to out.size() hits, topmost first; returns how many were written.
    size_t OverlapPoint(Vec2 point, std::span<PhysicsHit> out, const QueryFilter& filter = {});
    // A box of `size` around `center`, turned by `degrees`.
    size_t OverlapBox(Vec2 center, Vec2 size, float degrees, std::span<PhysicsHit> out,
                      const QueryFilter& filter = {});
    // The box of `collider` where its node is now (the collider itself is
    // among the hits when it is in a world: callers skip it).
    size_t OverlapCollider(const BoxCollider& collider, std::span<PhysicsHit> out,
                           const QueryFilter& filter = {});
    // The ray of an orthographic camera through a screen point (reference
    // pixels, y down): every collider under that point of the world, topmost
    // first, as OverlapPoint gives them.
    size_t Raycast(const Camera& camera, Vec2 screenPoint, std::span<PhysicsHit> out,
                   const QueryFilter& filter = {});

private:
    friend class Engine;
    explicit PhysicsSystem(Engine* engine) : _engine(engine) {}
    size_t Finish(std::span<PhysicsHit> out);
    void DropGoneWorlds();

    Engine* _engine;
    std::vector<std::unique_ptr<PhysicsWorld>> _worlds;
    Vec2 _gravity{0, -9.81f};
    struct Ranked {
        BoxCollider* collider;
        int layer;
        int order;
        const Node* drawn;  // the node of the drawing that ranks it (its own node without one)
        int index;          // among the node's components
    };
    // Kept between queries: no allocation once warm.
    std::vector<BoxCollider*> _found;
    std::vector<Ranked> _ranked;
    std::vector<Node*> _strays;
};

}  // namespace engine
