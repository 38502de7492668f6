#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/TriggerReceiver.h"
#include "game/cooking/Capabilities.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

// The bin: takes anything. Ingredients go back to their pools, containers
// are emptied and sent back. The lid stands open while something hovers
// over its trigger volume.
class GarbageCan : public engine::Component, public IContainer, public engine::TriggerReceiver {
public:
    engine::Ref<engine::Node> close;
    engine::Ref<engine::Node> open;

    void Open();
    void Close();
    bool CanReceive(engine::Node* /*obj*/) override { return true; }
    bool Receive(engine::Node* obj) override;

    void OnStart() override { Close(); }
    void OnTriggerEnter(engine::BoxCollider* other) override;
    void OnTriggerExit(engine::BoxCollider* other) override;
    void Describe(engine::FieldVisitor& v);

private:
    int _inside = 0;
};

}  // namespace Chaatara::Game
