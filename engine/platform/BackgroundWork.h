#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

// Work that runs on a thread of its own while the frames go on, with its
// completion handed back to the main thread. The engine delivers
// completions once per frame (DeliverCompletions); code without an engine
// (tests) calls it itself.
namespace engine::BackgroundWork {

// The handle of one piece of work. Main thread only.
class Job {
public:
    // Asks the work to stop (it sees `cancelled` turn true) and drops its
    // completion: after Cancel, `done` never runs.
    void Cancel();
    bool Finished() const { return _finished.load(); }
    // Whether the completion is still to come.
    bool Pending() const { return !_delivered; }

private:
    friend struct Registry;
    friend std::shared_ptr<Job> Start(std::function<void(const std::atomic<bool>&)>,
                                      std::function<void(bool)>, std::chrono::steady_clock::duration);
    std::atomic<bool> _cancelled{false};
    std::atomic<bool> _finished{false};
    bool _delivered = false;
    std::function<void(bool overdue)> _done;
    std::chrono::steady_clock::time_point _deadline = std::chrono::steady_clock::time_point::max();
};

// Starts `work` on a new thread; it should return soon after `cancelled`
// turns true. `done(false)` runs on the main thread after the work has
// returned. With a limit, once that much wall-clock time has passed
// without the work returning, the work is asked to stop and `done(true)`
// runs instead: the work's results must not be read then, since it may
// still be running.
std::shared_ptr<Job> Start(
    std::function<void(const std::atomic<bool>& cancelled)> work, std::function<void(bool overdue)> done,
    std::chrono::steady_clock::duration limit = std::chrono::steady_clock::duration::max());

// Runs the completions that are due (finished or overdue) and reaps the
// threads of finished work. Main thread only.
void DeliverCompletions();
// Work whose completion has not run yet.
int PendingCount();
// Cancels all work and waits for every thread (the process is ending).
void CancelAndJoinAll();

}  // namespace engine::BackgroundWork
