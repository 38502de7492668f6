#include "engine/platform/BackgroundWork.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"

namespace engine::BackgroundWork {

struct Registry {
    struct Entry {
        std::shared_ptr<Job> job;
        std::thread thread;
    };
    std::vector<Entry> entries;  // main thread only

    ~Registry() { CancelAndJoin(); }

    void CancelAndJoin() {
        for (Entry& e : entries) {
            e.job->_cancelled = true;
            e.job->_done = nullptr;
            e.job->_delivered = true;
        }
        for (Entry& e : entries)
            if (e.thread.joinable()) e.thread.join();
        entries.clear();
    }

    void DeliverDue() {
        const auto now = std::chrono::steady_clock::now();
        // Completions may start new work: walk a snapshot of the jobs.
        std::vector<std::shared_ptr<Job>> due;
        for (Entry& e : entries) {
            if (e.job->_delivered) continue;
            if (e.job->_finished || now >= e.job->_deadline) due.push_back(e.job);
        }
        for (const auto& job : due) {
            const bool overdue = !job->_finished;
            if (overdue) job->_cancelled = true;
            Deliver(*job, overdue);
        }
        std::erase_if(entries, [](Entry& e) {
            if (!e.job->_finished || !e.job->_delivered) return false;
            if (e.thread.joinable()) e.thread.join();
            return true;
        });
    }

    int Pending() const {
        int n = 0;
        for (const Entry& e : entries)
            if (!e.job->_delivered) ++n;
        return n;
    }

    static void Deliver(Job& job, bool overdue) {
        if (job._delivered) return;
        job._delivered = true;
        auto done = std::move(job._done);
        job._done = nullptr;
        if (done) done(overdue);
    }
};

namespace {
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

void Job::Cancel() {
    _cancelled = true;
    _done = nullptr;
    _delivered = true;
}

std::shared_ptr<Job> Start(std::function<void(const std::atomic<bool>&)> work, std::function<void(bool)> done,
                           std::chrono::steady_clock::duration limit) {
    auto job = std::make_shared<Job>();
    job->_done = std::move(done);
    const auto now = std::chrono::steady_clock::now();
    if (limit < std::chrono::steady_clock::time_point::max() - now) job->_deadline = now + limit;
    std::thread thread([job, work = std::move(work)] {
        work(job->_cancelled);
        job->_finished = true;
        Engine::WakeFromAnyThread();  // its completion is delivered by the next frame
    });
    TheRegistry().entries.push_back({job, std::move(thread)});
    return job;
}

void DeliverCompletions() {
    TheRegistry().DeliverDue();
}

int PendingCount() {
    return TheRegistry().Pending();
}

void CancelAndJoinAll() {
    TheRegistry().CancelAndJoin();
}

}  // namespace engine::BackgroundWork
