/*
 * Gives a coin its starting velocity and lets a generator make coins from a prefab on a key press.
 * Each new coin becomes a child of the generator's node, and its own OnStart then sets it moving.
 */
#include "game/cooking/Coin.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsBody.h"
#include "framework/ResourceManager.h"

namespace Chaatara::Game {

namespace {
// About the x axis: a flat body in the plane takes no spin from it.
constexpr engine::Vec3 kRelativeTorque{2, 0, 0};
}  // namespace

void Coin::OnStart() {
    engine::Node* node = GetNode();
    engine::PhysicsBody* body = node->GetComponent<engine::PhysicsBody>();
    // The body may sit on a child node; with none at all the coin stays unthrown.
    if (!body) body = node->GetComponentInChildren<engine::PhysicsBody>(true);
    if (!body) return;
    // Only x and y are passed on, so the default (5, -5, 0) becomes (5, -5).
    body->SetVelocity(engine::Vec2{velocity.x, velocity.y});
    if (kRelativeTorque.z != 0) body->AddTorque(kRelativeTorque.z);
}

void Coin::Describe(engine::FieldVisitor& v) {
    v.Field("velocity", velocity);
    v.Field("torque", torque);
}

void CoinGenerator::OnUpdate(float /*dt*/) {
    if (!engine::Input::GetKeyDown(engine::Key::Space) || coinPrefab.empty()) return;
    Orlenta::ResourceManager::Instance()->Instantiate(coinPrefab, GetNode(), true);
}

void CoinGenerator::Describe(engine::FieldVisitor& v) {
    v.Asset("coinPrefab", coinPrefab, ".prefab");
}

}  // namespace Chaatara::Game
