/*
 * Keeps started coroutines alive and resumes them at three wake points: polled, fixed step and end
 * of frame. Start stores a root in _roots and runs it to its first wait; each wake point then
 * drains its own list through ResumeList, which hands nodes to Resume. A root stays in place while
 * its coroutine is executing: Stop and StopAll only mark a running one, and Resume erases it once
 * control has come back.
 */
#include "engine/task/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"

namespace engine {

namespace {
RoutineScheduler* g_current = nullptr;
}

// Schedulers nest: the newest becomes current and remembers the one before it.
RoutineScheduler::RoutineScheduler() : _previous(g_current) {
    g_current = this;
}

RoutineScheduler::~RoutineScheduler() {
    // Destroying the frames here unlinks their wait nodes while the lists still exist; the lists
    // are declared after _roots, so they would be destroyed before it.
    StopAll();
    if (g_current == this) g_current = _previous;
}

RoutineScheduler* RoutineScheduler::Current() {
    return g_current;
}

RoutineId RoutineScheduler::Start(Routine routine, std::optional<CancellationToken> token) {
    if (!routine.Valid() || routine.Done()) return 0;
    auto root = std::make_unique<detail::RoutineRoot>();
    root->id = _nextId++;
    root->token = std::move(token);
    auto h = routine.GetHandle();
    h.promise().root = root.get();
    root->routine = std::move(routine);
    auto* raw = root.get();
    const RoutineId id = raw->id;
    // The root must be in the map before the first resume, because a routine that ends at once is
    // erased by id inside Resume.
    _roots.emplace(id, std::move(root));
    Resume(raw, h);
    return _roots.count(id) ? id : id;  // ids stay unique even when the routine ended at once
}

void RoutineScheduler::Stop(RoutineId id) {
    auto it = _roots.find(id);
    if (it == _roots.end()) return;
    auto* root = it->second.get();
    root->stopped = true;
    if (!root->running) _roots.erase(it);
}

bool RoutineScheduler::IsAlive(RoutineId id) const {
    auto it = _roots.find(id);
    return it != _roots.end() && !it->second->stopped && !it->second->done;
}

void RoutineScheduler::StopAll() {
    for (auto it = _roots.begin(); it != _roots.end();) {
        if (it->second->running) {
            it->second->stopped = true;
            ++it;
        } else {
            it = _roots.erase(it);
        }
    }
}

int64_t RoutineScheduler::MicrosUntilNextWake() const {
    if (!_lists[detail::kEndOfFrame].Empty()) return 0;
    int64_t next = std::numeric_limits<int64_t>::max();
    if (!_lists[detail::kFixedStep].Empty()) next = Time::RealMicrosToNextFixedStep();
    // The earliest wake wins: with a fixed step 8000 us away and a timed wait 3000 us away the
    // result is 3000. A wait that must be asked every frame gives 0, which ends the search.
    _lists[detail::kPolled].ForEach([&next](const WaitNode& n) {
        if (next > 0 && !(n._root && n._root->stopped)) next = std::min(next, n.MicrosUntilReady());
    });
    return next;
}

void RoutineScheduler::Resume(detail::RoutineRoot* root, std::coroutine_handle<> h) {
    root->running = true;
    h.resume();
    root->running = false;
    if (root->done || root->stopped) Finish(root);
}

void RoutineScheduler::Finish(detail::RoutineRoot* root) {
    _roots.erase(root->id);
}

void RoutineScheduler::ResumeList(WaitList& list, bool poll) {
    // Waits made while this pass runs land in `list` again and are seen at the
    // next pass, never in this one.
    list.SpliceInto(_processing);
    // The front is read afresh each time, since a resumed routine may stop others and so destroy
    // nodes still queued here.
    while (WaitNode* n = _processing.Front()) {
        n->Unlink();
        detail::RoutineRoot* root = n->_root;
        if (!root) continue;
        if (root->stopped) continue;
        if (root->token && root->token->IsCancelled()) {
            // This may destroy the frame that holds n, so neither n nor root can be used after it.
            Stop(root->id);
            continue;
        }
        if (poll && !n->Ready()) {
            list.PushBack(n);
            continue;
        }
        Resume(root, n->_handle);
    }
}

void RoutineScheduler::ResumePolled() {
    ResumeList(_lists[detail::kPolled], true);
}
void RoutineScheduler::ResumeFixedStep() {
    ResumeList(_lists[detail::kFixedStep], false);
}
void RoutineScheduler::ResumeEndOfFrame() {
    ResumeList(_lists[detail::kEndOfFrame], false);
}

}  // namespace engine
