#pragma once

namespace engine {

class BoxCollider;

// Implemented by components that want to hear about triggers: when a trigger
// collider and another collider start or stop overlapping, every enabled
// receiver on either collider's node hears of the other collider. Events
// come after a fixed step, in a fixed order. A collider that is switched off
// or destroyed while overlapping sends its exits at the next fixed step;
// `other` is then null if that collider is gone.
class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;
    virtual void OnTriggerEnter(BoxCollider* /*other*/) {}
    virtual void OnTriggerExit(BoxCollider* /*other*/) {}
};

}  // namespace engine
