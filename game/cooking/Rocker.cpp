#include "game/cooking/Rocker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Puppet.h"
#include "game/cooking/MasalaEquipment.h"
#include "game/cooking/TouchUtility.h"

namespace Chaatara::Game {

namespace {
constexpr const char* kCrank = "crank";
// Seconds of "crank" per full turn.
constexpr float kTurnSeconds = 2.0f;

engine::Vec2 Unit(engine::Vec2 v) {
    const float len = v.Length();
    if (len <= 1e-5f) return {0, 0};
    return {v.x / len, v.y / len};
}
}  // namespace

bool Rocker::CanCircle() {
    // Asked when a finger comes down on the crank: a new turn begins.
    _hasLastFinger = false;
    MasalaEquipment* grinder = masalaEquip.Get();
    return grinder && !grinder->CanAuto();
}

float Rocker::ClockwiseAngleTo(engine::Vec2 world) const {
    const engine::Node* node = GetNode();
    const engine::Node* handle = topTrans.Get();
    if (!node || !handle) return 0;
    const engine::Vec3 centre = node->Position();
    const engine::Vec3 top = handle->Position();
    const engine::Vec2 u = Unit({top.x - centre.x, top.y - centre.y});
    const engine::Vec2 v = Unit({world.x - centre.x, world.y - centre.y});
    // Not below zero: the finger went anticlockwise (or stayed on the line).
    if (u.x * v.y - u.y * v.x >= 0) return 0;
    return TouchUtility::Angle(u, v);
}

void Rocker::Circle(engine::Vec3 screenPos) {
    engine::Node* node = GetNode();
    if (!node) return;
    const engine::Vec3 p = TouchUtility::ScreenToWorld({screenPos.x, screenPos.y}, 0.0f);
    // A finger going anticlockwise leaves the handle behind until it is past
    // the far side, where it would read as clockwise: the finger's own step
    // must go clockwise too.
    const engine::Vec3 c = node->Position();
    const bool fingerClockwise =
        !_hasLastFinger || (_lastFinger.x - c.x) * (p.y - c.y) - (_lastFinger.y - c.y) * (p.x - c.x) < 0;
    _lastFinger = {p.x, p.y};
    _hasLastFinger = true;
    const float a = fingerClockwise ? ClockwiseAngleTo({p.x, p.y}) : 0.0f;
    if (a <= 0) return;
    totalAngle = std::fmod(totalAngle + std::fabs(a), 360.0f);
    node->SetLocalRotation(node->LocalRotation() - a);
    RotateRocker(totalAngle);
    // A copy: a callback may change the chain.
    const auto chain = onRotateAction;
    for (const auto& callback : chain)
        if (callback) callback(a);
}

void Rocker::SetRotateCallback(std::function<void(float)> callback) {
    if (callback) onRotateAction.push_back(std::move(callback));
}

void Rocker::RotateRocker(float angle) {
    engine::Puppet* puppet = anim.Get();
    if (!puppet) return;
    puppet->ClearTracks();
    engine::PuppetTrackEntry* entry = puppet->SetAnimation(0, kCrank, false);
    puppet->timeScale = 0;
    const float t = angle / 360.0f * kTurnSeconds;
    engine::Log::Info(fmt::format("rocker time:{0}", t));
    if (entry) {
        entry->animationStart = t;
        entry->animationEnd = t;
    }
    puppet->timeScale = 1;
    puppet->Update(_frameDelta);
}

void Rocker::OnUpdate(float dt) {
    _frameDelta = dt;
    // Developer key: plays one turn of the crank.
    if (engine::Input::GetKeyDown(engine::Key::Space)) {
        engine::Log::Info(fmt::format("rocker time:{0}", engine::Random::Value()));
        if (engine::Puppet* puppet = anim.Get()) puppet->SetAnimation(0, kCrank, false);
    }
}

std::string Rocker::DebugState() const {
    return fmt::format("totalAngle={:.2f} rotation={:.2f}", totalAngle,
                       GetNode() ? GetNode()->LocalRotation() : 0.0f);
}

void Rocker::Describe(engine::FieldVisitor& v) {
    v.Field("anim", anim);
    v.Field("topTrans", topTrans);
    v.Field("masalaEquip", masalaEquip);
    v.Field("totalAngle", totalAngle);
    v.Field("sum", sum);
}

}  // namespace Chaatara::Game
