#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/cooking/Capabilities.h"

namespace engine {
class FieldVisitor;
class Puppet;
}  // namespace engine

namespace Chaatara::Game {

class MasalaEquipment;

// The masala grinder's crank. A finger turning it clockwise turns the crank
// with it (the handle follows the finger) and reports each step's angle to the
// turn callbacks; anticlockwise movement does nothing, even past the far side.
class Rocker : public engine::Component, public ICanCircle {
public:
    // The crank's animation: one full turn is the first 2 seconds of "crank".
    engine::Ref<engine::Puppet> anim;
    // The handle.
    engine::Ref<engine::Node> topTrans;
    engine::Ref<MasalaEquipment> masalaEquip;
    std::vector<std::function<void(float)>> onRotateAction;
    // Degrees turned, 0 to 360.
    float totalAngle = 0;
    float sum = 0.5f;

    // Not at an automatic level of the grinder. Asked as a finger comes down
    // on the crank, it also starts a new turn.
    bool CanCircle() override;
    void Circle(engine::Vec3 screenPos) override;
    void SetRotateCallback(std::function<void(float)> callback);
    void Reset() { onRotateAction.clear(); }
    // Freezes the crank's animation at the pose of `angle` degrees of a turn.
    void RotateRocker(float angle);
    // The clockwise angle in degrees from the handle to `world` about the
    // crank's centre; 0 when the finger is anticlockwise of the handle.
    float ClockwiseAngleTo(engine::Vec2 world) const;

    void OnCreate() override { totalAngle = 0; }
    void OnUpdate(float dt) override;
    void OnDestroy() override { Reset(); }
    std::string DebugState() const override;
    void Describe(engine::FieldVisitor& v);

private:
    float _frameDelta = 0;
    // The finger's previous point of this turn (world).
    engine::Vec2 _lastFinger{};
    bool _hasLastFinger = false;
};

}  // namespace Chaatara::Game
