/*
 * Holds a node's motion settings and requests and passes them to its Box2D body once there is one.
 * Velocities reach a live body at once, while forces, torque and impulses add up until
 * ApplyPending hands them over and clears them. Angles are in degrees on this side and in radians
 * on Box2D's.
 */
#include "engine/physics/PhysicsBody.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
b2BodyType ToB2(BodyType t) {
    return t == BodyType::Dynamic     ? b2_dynamicBody
           : t == BodyType::Kinematic ? b2_kinematicBody
                                      : b2_staticBody;
}
}  // namespace

const EnumInfo& EnumInfoOf(BodyType) {
    // The numbers must match the order of BodyType's values.
    static constexpr EnumEntry names[] = {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}};
    static constexpr EnumInfo info{names};
    return info;
}

Vec2 PhysicsBody::Velocity() const {
    if (!_body) return _velocity;
    const b2Vec2 v = _body->GetLinearVelocity();
    return {v.x, v.y};
}

void PhysicsBody::SetVelocity(Vec2 v) {
    // Stored even with a live body, but Velocity() then reads the body, whose value the simulation
    // changes.
    _velocity = v;
    if (_body) _body->SetLinearVelocity({v.x, v.y});
}

float PhysicsBody::AngularVelocity() const {
    return _body ? _body->GetAngularVelocity() / kDegToRad : _angularVelocity;
}

void PhysicsBody::SetAngularVelocity(float degreesPerSecond) {
    _angularVelocity = degreesPerSecond;
    if (_body) _body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void PhysicsBody::AddForce(Vec2 force) {
    // Calls add up: (0, 5) and then (0, 3) act as (0, 8).
    _force = _force + force;
}

void PhysicsBody::AddTorque(float torque) {
    _torque += torque;
}

void PhysicsBody::AddImpulse(Vec2 impulse) {
    _impulse = _impulse + impulse;
}

float PhysicsBody::Mass() const {
    return _body ? _body->GetMass() : 0;
}

void PhysicsBody::ApplyPending() {
    // Returning before the sums are cleared keeps requests made without a body until one exists.
    if (!_body) return;
    // Settings changed since the body was made.
    if (_body->GetType() != ToB2(bodyType)) _body->SetType(ToB2(bodyType));
    if (_body->GetGravityScale() != gravityScale) _body->SetGravityScale(gravityScale);
    if (_body->GetLinearDamping() != linearDamping) _body->SetLinearDamping(linearDamping);
    if (_body->GetAngularDamping() != angularDamping) _body->SetAngularDamping(angularDamping);
    // Box2D zeroes the spin when this setting changes, so it is set only on a difference. The type
    // is handled before the forces because SetType clears forces already applied.
    if (_body->IsFixedRotation() != fixedRotation) _body->SetFixedRotation(fixedRotation);
    // `true` wakes a sleeping body; skipping zero forces lets a resting one stay asleep.
    if (_force != Vec2{}) _body->ApplyForceToCenter({_force.x, _force.y}, true);
    if (_torque != 0) _body->ApplyTorque(_torque, true);
    if (_impulse != Vec2{}) _body->ApplyLinearImpulseToCenter({_impulse.x, _impulse.y}, true);
    _force = {};
    _impulse = {};
    _torque = 0;
}

void PhysicsBody::OnEnable() {
    if (auto* sys = PhysicsSystem::Current()) sys->Refresh(GetNode());
}

void PhysicsBody::OnDisable() {
    if (auto* sys = PhysicsSystem::Existing()) sys->Refresh(GetNode(), this);
}

void PhysicsBody::OnDestroy() {
    if (_body)
        if (auto* sys = PhysicsSystem::Existing()) sys->Refresh(GetNode(), this);
}

void PhysicsBody::Describe(FieldVisitor& v) {
    v.Field("bodyType", bodyType);
    v.Field("gravityScale", gravityScale);
    v.Field("linearDamping", linearDamping);
    v.Field("angularDamping", angularDamping);
    v.Field("fixedRotation", fixedRotation);
}

}  // namespace engine
