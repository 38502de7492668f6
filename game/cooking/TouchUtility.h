#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {
class Node;
}

namespace Chaatara::Game {

// Touch questions of the kitchen's input.
class TouchUtility {
public:
    // The current touch of that finger that the UI did not take, in platform
    // order; false with an empty touch when there is none.
    static bool TryGetTouch(int32_t fingerId, engine::Touch& touch);
    // A screen point (reference pixels) in world space at `depth`; the point
    // itself without a main camera.
    static engine::Vec3 ScreenToWorld(engine::Vec2 screen, float depth);
    static engine::Vec2 WorldToScreen(engine::Vec3 world);
    // The angle in degrees between two vectors (0 when either is zero).
    static float Angle(engine::Vec2 a, engine::Vec2 b);
};

}  // namespace Chaatara::Game
