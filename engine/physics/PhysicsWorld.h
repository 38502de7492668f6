#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

class Component;
class Node;
class Scene;

// What a query looks at.
struct QueryFilter {
    // Bit n set: colliders on nodes whose Layer() is n.
    uint32_t layerMask = 0xFFFFFFFFu;
    bool includeTriggers = true;
};

// The Box2D world of one scene: the bodies and boxes of the scene's active
// colliders, kept in step with their nodes, stepped at the engine's fixed
// step, with the trigger overlaps it finds after each step. PhysicsSystem
// makes one per scene on demand; the queries of PhysicsSystem go over all.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene* GetScene() const { return _scene; }
    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // Brings a node's body and boxes in line with its enabled PhysicsBody and
    // BoxCollider components (`leaving` counts as switched off).
    void Refresh(Node* node, const Component* leaving = nullptr);
    // Takes a node out (it moved to another scene).
    void Remove(Node* node);
    bool Holds(const Node* node) const;
    // Nodes held here that now belong to another scene.
    void CollectStrays(std::vector<Node*>& out) const;
    size_t ColliderCount() const;

    // Puts every body where its node is (nodes moved since the last call).
    void SyncTransforms();
    // One fixed step: sync, simulate, move the nodes of moving bodies, then
    // find trigger overlaps and tell the receivers.
    void Step(float seconds);

    // Colliders whose box holds the point / overlaps the box, in no order
    // (appended to `out`).
    void CollectPoint(Vec2 point, const QueryFilter& filter, std::vector<BoxCollider*>& out);
    void CollectBox(const WorldBox& box, const QueryFilter& filter, std::vector<BoxCollider*>& out);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    Scene* _scene;
};

}  // namespace engine
