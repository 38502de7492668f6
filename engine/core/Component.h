#pragma once
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/task/Routine.h"

namespace engine {

class Node;

// Behaviour attached to a node. The hooks run on the main thread:
//  OnCreate   once, the first time the node is active in the hierarchy
//  OnEnable   each time the component becomes enabled and active
//  OnStart    once, before its first fixed or frame update
//  OnFixedUpdate(step) every fixed step of scaled time
//  OnUpdate(dt)        every frame, with the scaled frame time
//  OnLateUpdate(dt)    every frame after the routines have resumed
//  OnDisable, OnDestroy, OnApplicationPause, OnApplicationQuit, OnMessage
class Component : public Object {
public:
    Component();
    ~Component() override;

    Node* GetNode() const { return _node; }
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsCreated() const { return _created; }

    // Runs `routine` until its first wait; from then on it is resumed by the
    // engine and stopped when this component is destroyed or disabled with
    // its node deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedUpdate(float /*step*/) {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnLateUpdate(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnMessage(std::string_view /*name*/, const std::any& /*arg*/) {}
    // A one-line account of the component's state for testers ("mood=Happy
    // patience=0.82"), printed by the headless runner's node dumps; empty
    // when there is nothing to tell.
    virtual std::string DebugState() const { return {}; }

private:
    friend class Node;
    friend class Engine;
    Node* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _enableHookRan = false;  // OnEnable ran without a matching OnDisable
    size_t _registryIndex = static_cast<size_t>(-1);
    std::vector<RoutineId> _routines;
};

}  // namespace engine
