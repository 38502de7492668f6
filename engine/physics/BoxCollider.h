#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Fixture;

namespace engine {

class FieldVisitor;
class PhysicsWorld;

// An oriented box in world space: centre, unit axes and half extents.
struct WorldBox {
    Vec2 center;
    Vec2 axisX{1, 0}, axisY{0, 1};
    Vec2 half;
    // Inside or on the edge.
    bool Contains(Vec2 p) const;
    // The interiors overlap (boxes that only touch do not).
    bool Overlaps(const WorldBox& other) const;
};

// A box collider: `size` units wide and high around `offset` (in the node's
// space, so the node's scale and rotation apply). It takes part in the
// physics world of its node's scene while it is enabled and its node is
// active: point and box queries find it, and triggers (isTrigger) tell the
// TriggerReceiver components of both nodes when another collider comes in
// or leaves. With a PhysicsBody on the same node it is that body's shape;
// otherwise it is a fixed box that follows its node's transform.
class BoxCollider : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset{};
    bool isTrigger = false;
    float density = 1;
    float friction = 0.4f;
    float bounciness = 0;

    // The box where the node is now.
    WorldBox GetWorldBox() const;
    bool ContainsPoint(Vec2 world) const { return GetWorldBox().Contains(world); }
    // Whether it is in a physics world now.
    bool IsInWorld() const { return _fixture != nullptr; }
    // Order of first registration: trigger pairs and events go by it.
    uint64_t Serial() const { return _serial; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Describe(FieldVisitor& v);

private:
    friend class PhysicsWorld;
    b2Fixture* _fixture = nullptr;
    uint64_t _serial = 0;
    // The shape the fixture was made with.
    Vec2 _builtSize{}, _builtOffset{}, _builtScale{};
    bool _builtTrigger = false;
    float _builtDensity = 0, _builtFriction = 0, _builtBounciness = 0;
};

}  // namespace engine
