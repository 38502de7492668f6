/*
 * Connects coroutine routines to the scheduler and the clock: it starts them, parks them while
 * they wait and finishes them. Waiting coroutines sit in circular lists whose links are stored in
 * the nodes themselves, so a node is on one list at most and moving it allocates nothing. A
 * finished routine hands control to the one awaiting it, or, if none is, marks its root done and
 * logs a pending exception.
 */
#include "engine/task/Routine.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/task/RoutineScheduler.h"

namespace engine {

// Does nothing for a node on no list, so it can be repeated. The ring's head guarantees both
// neighbours exist, so no null checks are needed.
void WaitNode::Unlink() {
    if (!_list) return;
    _prev->_next = _next;
    _next->_prev = _prev;
    _prev = _next = nullptr;
    _list = nullptr;
}

void WaitNode::ParkImpl(std::coroutine_handle<> h, detail::RoutineRoot* root, int listKind) {
    _handle = h;
    _root = root;
    auto* scheduler = RoutineScheduler::Current();
    if (!scheduler) return;  // no engine: the coroutine stays suspended until destroyed
    scheduler->List(listKind).PushBack(this);
}

WaitList::WaitList() {
    _head._prev = &_head;
    _head._next = &_head;
    _head._list = this;
}

// Detaches the waiting nodes without resuming them, so none is left pointing at a dead list.
WaitList::~WaitList() {
    while (!Empty()) _head._next->Unlink();
    _head._list = nullptr;
    _head._prev = _head._next = nullptr;
}

void WaitList::PushBack(WaitNode* n) {
    // Leaving the old list first makes this a move as well as an insert; joining at the tail keeps
    // first-come order.
    n->Unlink();
    n->_prev = _head._prev;
    n->_next = &_head;
    _head._prev->_next = n;
    _head._prev = n;
    n->_list = this;
}

// Keeps the order of the nodes. `other` must be a different list, or a non-empty one would never
// drain.
void WaitList::SpliceInto(WaitList& other) {
    while (WaitNode* n = Front()) other.PushBack(n);
}

size_t WaitList::Size() const {
    size_t n = 0;
    for (const WaitNode* p = _head._next; p != &_head; p = p->_next) ++n;
    return n;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    // Returning the handle resumes the awaiting routine directly, without growing the stack; the
    // exception stays in the promise on this path.
    if (p.continuation) return p.continuation;
    if (p.root) p.root->done = true;
    if (p.exception) {
        // Nobody awaits this routine, and the function is noexcept, so the exception has to be
        // caught and logged here.
        try {
            std::rethrow_exception(p.exception);
        } catch (const std::exception& e) {
            Log::Exception(std::string("Unhandled exception in routine: ") + e.what());
        } catch (...) {
            Log::Exception("Unhandled exception in routine");
        }
        p.exception = nullptr;
    }
    return std::noop_coroutine();
}

RoutineId Task::Run(Routine routine, CancellationToken token) {
    auto* s = RoutineScheduler::Current();
    if (!s || token.IsCancelled()) return 0;  // cancelled before it began: it never runs
    return s->Start(std::move(routine), token);
}

namespace detail {
int64_t CurrentFrame() {
    return Time::FrameCount();
}
int64_t ScaledMicros() {
    return Time::ScaledMicros();
}
int64_t UnscaledMicros() {
    return Time::UnscaledMicros();
}
int64_t RealMicrosFor(int64_t scaledMicros) {
    return Time::RealMicrosFor(scaledMicros);
}
int64_t SecondsToMicros(double s) {
    // Rounds instead of truncating: 0.0166667 s gives 16667, not 16666.
    return static_cast<int64_t>(std::llround(s * 1e6));
}
}  // namespace detail

}  // namespace engine
