/*
 * Looks up touches by finger and converts points through the main camera. Without a camera, both
 * conversions pass x and y through unchanged.
 */
#include "game/cooking/TouchUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

namespace Chaatara::Game {

bool TouchUtility::TryGetTouch(int32_t fingerId, engine::Touch& touch) {
    for (const engine::Touch& t : engine::Input::Touches()) {
        if (t.fingerId != fingerId || t.claimedByUI) continue;
        touch = t;
        return true;
    }
    // Overwrites the caller's touch, so no stale data from an earlier frame survives a miss.
    touch = engine::Touch{};
    return false;
}

engine::Vec3 TouchUtility::ScreenToWorld(engine::Vec2 screen, float depth) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {screen.x, screen.y, depth};
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

engine::Vec2 TouchUtility::WorldToScreen(engine::Vec3 world) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {world.x, world.y};
    const engine::Vec3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
}

float TouchUtility::Angle(engine::Vec2 a, engine::Vec2 b) {
    const float la = std::sqrt(a.x * a.x + a.y * a.y);
    const float lb = std::sqrt(b.x * b.x + b.y * b.y);
    if (la <= 0.0f || lb <= 0.0f) return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos gives NaN. The
    // final factor turns radians into degrees: (1, 0) and (0, 1) give 90.
    const float dot = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0f, 1.0f);
    return std::acos(dot) * 57.29577951308232f;
}

}  // namespace Chaatara::Game
