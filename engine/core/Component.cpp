/*
 * Pairs a component's OnEnable and OnDisable hooks and keeps track of the routines it started, so
 * that they stop with it. _enableHookRan records which hook ran last, so neither runs twice in a
 * row from here.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace engine {

Component::Component() = default;

Component::~Component() {
    StopAllRoutines();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _node && _node->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before creation or under an inactive node only the flag changes; no hook runs.
    if (!_created || !_node || !_node->ActiveInHierarchy()) return;
    if (enabled && !_enableHookRan) {
        // Set before the hook, so that an OnEnable that disables its own component gets the
        // matching OnDisable.
        _enableHookRan = true;
        OnEnable();
        if (!_started)
            if (auto* e = Engine::Current()) e->QueueStart(this);
    } else if (!enabled && _enableHookRan) {
        _enableHookRan = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    auto* s = RoutineScheduler::Current();
    if (!s || !IsAlive() || IsDestroyRequested()) return 0;
    // Forget routines that have ended, so the list stays short.
    std::erase_if(_routines, [s](RoutineId id) { return !s->IsAlive(id); });
    const RoutineId id = s->Start(std::move(routine));
    // A routine that ended before its first wait needs no tracking, though its id is still
    // returned.
    if (s->IsAlive(id)) _routines.push_back(id);
    return id;
}

void Component::StopRoutine(RoutineId id) {
    if (auto* s = RoutineScheduler::Current()) s->Stop(id);
    std::erase(_routines, id);
}

void Component::StopAllRoutines() {
    if (auto* s = RoutineScheduler::Current())
        for (RoutineId id : _routines) s->Stop(id);
    _routines.clear();
}

}  // namespace engine
