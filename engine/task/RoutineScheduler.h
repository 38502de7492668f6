#pragma once
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/task/Routine.h"

namespace engine {

namespace detail {
struct RoutineRoot {
    RoutineId id = 0;
    Routine routine;
    std::optional<CancellationToken> token;
    bool stopped = false;
    bool running = false;
    bool done = false;
};
}  // namespace detail

// Runs routines: resumes their waits at the frame's wake points and destroys
// them when they end or are stopped (never while one is running).
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    static RoutineScheduler* Current();

    // Starts `routine` at once (it runs until its first wait).
    RoutineId Start(Routine routine, std::optional<CancellationToken> token = std::nullopt);
    // Stops a routine; a running one stops when it next waits.
    void Stop(RoutineId id);
    bool IsAlive(RoutineId id) const;
    size_t Count() const { return _roots.size(); }

    // Wake points of the frame.
    void ResumePolled();
    void ResumeFixedStep();
    void ResumeEndOfFrame();
    void StopAll();
    // Real microseconds until a waiting routine may need to resume (0: next
    // frame; the largest value: none waits on time or frames).
    int64_t MicrosUntilNextWake() const;

    WaitList& List(int kind) { return _lists[kind]; }

private:
    void ResumeList(WaitList& list, bool poll);
    void Resume(detail::RoutineRoot* root, std::coroutine_handle<> h);
    void Finish(detail::RoutineRoot* root);
    std::unordered_map<RoutineId, std::unique_ptr<detail::RoutineRoot>> _roots;
    WaitList _lists[3];
    WaitList _processing;
    RoutineId _nextId = 1;
    RoutineScheduler* _previous = nullptr;
};

}  // namespace engine
