/*
 * Builds a collider's box in world space and tests such boxes against points and each other. The
 * box is computed afresh on each call, so it follows the node even between physics steps. The
 * component hooks only pass the node to the physics system, which refreshes its world.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

bool WorldBox::Contains(Vec2 p) const {
    constexpr float kEps = 1e-5f;
    const Vec2 d = p - center;
    // Projects onto the box's unit axes. With half (1, 0.5) turned 90 degrees, an offset of (0.4,
    // 0.9) gives lx 0.9 and ly -0.4: inside.
    const float lx = d.x * axisX.x + d.y * axisX.y;
    const float ly = d.x * axisY.x + d.y * axisY.y;
    return std::fabs(lx) <= half.x + kEps && std::fabs(ly) <= half.y + kEps;
}

bool WorldBox::Overlaps(const WorldBox& o) const {
    constexpr float kEps = 1e-5f;
    const Vec2 d = o.center - center;
    // Separating axis test: a rectangle has two distinct edge directions, so four axes settle it.
    const Vec2 axes[4] = {axisX, axisY, o.axisX, o.axisY};
    for (const Vec2& l : axes) {
        const auto dot = [&l](Vec2 v) { return std::fabs(v.x * l.x + v.y * l.y); };
        const float ra = half.x * dot(axisX) + half.y * dot(axisY);
        const float rb = o.half.x * dot(o.axisX) + o.half.y * dot(o.axisY);
        if (dot(d) >= ra + rb - kEps) return false;  // a gap, or only touching
    }
    return true;
}

WorldBox BoxCollider::GetWorldBox() const {
    WorldBox box;
    const Node* n = GetNode();
    if (!n) {
        box.center = offset;
        box.half = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
        return box;
    }
    const Affine2D& m = n->LocalToWorld();
    box.center = m.Apply(offset);
    const float sx = std::sqrt(m.a * m.a + m.b * m.b);
    const float sy = std::sqrt(m.c * m.c + m.d * m.d);
    // A zero scale keeps the default axis, avoiding a division by zero; that half extent becomes
    // 0.
    if (sx > 0) box.axisX = {m.a / sx, m.b / sx};
    if (sy > 0) box.axisY = {m.c / sy, m.d / sy};
    box.half = {std::fabs(size.x) * 0.5f * sx, std::fabs(size.y) * 0.5f * sy};
    return box;
}

void BoxCollider::OnEnable() {
    if (auto* sys = PhysicsSystem::Current()) sys->Refresh(GetNode());
}

void BoxCollider::OnDisable() {
    // `this` marks the collider as leaving.
    if (auto* sys = PhysicsSystem::Existing()) sys->Refresh(GetNode(), this);
}

void BoxCollider::OnDestroy() {
    if (_fixture)
        if (auto* sys = PhysicsSystem::Existing()) sys->Refresh(GetNode(), this);
}

void BoxCollider::Describe(FieldVisitor& v) {
    v.Field("size", size);
    v.Field("offset", offset);
    v.Field("isTrigger", isTrigger);
    v.Field("density", density);
    v.Field("friction", friction);
    v.Field("bounciness", bounciness);
}

}  // namespace engine
