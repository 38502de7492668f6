#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class FieldVisitor;
class PhysicsWorld;
struct EnumInfo;

enum class BodyType : uint8_t {
    Dynamic,    // moved by the simulation: gravity, velocity, forces, collisions
    Kinematic,  // moved by its velocity only, pushes dynamic bodies
    Static,     // stays where its node puts it
};
const EnumInfo& EnumInfoOf(BodyType);

// A simulated body for the box colliders of its node. A dynamic body owns
// its node's world position and rotation: after every fixed step the node is
// put where the body is. Moving the node by hand puts the body there.
// Velocities are in world units (and degrees) per second. Forces and torque
// act during the next fixed step only.
class PhysicsBody : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;

    Vec2 Velocity() const;
    void SetVelocity(Vec2 v);
    float AngularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force);
    void AddTorque(float torque);
    void AddImpulse(Vec2 impulse);
    // From the colliders' areas and densities; 0 before the body is in a world.
    float Mass() const;
    bool IsInWorld() const { return _body != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Describe(FieldVisitor& v);

private:
    friend class PhysicsWorld;
    // Applies what was asked before the body existed or since the last step.
    void ApplyPending();
    b2Body* _body = nullptr;
    Vec2 _velocity{};  // kept while there is no body
    float _angularVelocity = 0;
    Vec2 _force{}, _impulse{};
    float _torque = 0;
};

}  // namespace engine
