/*
 * Drives timers in whole microseconds, one fixed step at a time. StartTimer takes a record from
 * the reference pool and appends it under a new id; Step advances the running records, calls their
 * callbacks and afterwards removes those that have ended. Callbacks may start or stop timers, so
 * code that goes on after a callback compares the record's UID with the id it began with.
 * MicrosUntilNextCall repeats the due conditions of Step for the engine's wake source, so the two
 * must change together.
 */
#include "framework/TimerManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/GameLogger.h"

namespace Orlenta {

namespace {
// Rounds because a float is rarely exact: 0.02f times 1e6 is slightly under 20000, and cutting it
// off would give 19999.
int64_t ToMicros(float seconds) {
    return static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1e6));
}

// Calls one of a record's callbacks from a local: the callback may stop its
// own timer, which clears the record and would destroy the callable while it
// runs. Moving a std::function allocates nothing.
// A callback that throws is logged and kept: the timer goes on.
template <class F, class... A>
void Invoke(Timer* t, int32_t id, F Timer::*slot, A... args) {
    if (!(t->*slot)) return;
    F fn = std::move(t->*slot);
    try {
        fn(args...);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("计时器回调异常 ---> 计时器【") + std::to_string(id) +
                             "】: " + e.what());
    } catch (...) {
        GameLogger::LogError("计时器回调异常 ---> 计时器【" + std::to_string(id) + "】");
    }
    // A different UID means the callback stopped this timer, and the record may already serve
    // another. A filled slot is left as it is.
    if (t->UID == id && !(t->*slot)) t->*slot = std::move(fn);
}
}  // namespace

void Timer::Reset() {
    // Ids begin at 1, so 0 matches no timer.
    UID = 0;
    Running = Start = End = false;
    elapsedMicros = delayMicros = durationMicros = intervalMicros = timeElapsedMicros = 0;
    onStart = nullptr;
    onTime = nullptr;
    onEnd = nullptr;
    owner.Reset();
}

void TimerManager::OnCreate() {
    SingletonMono<TimerManager>::OnCreate();
    _timers.reserve(64);
    // The loop, sleeping while nothing moves, wakes for the fixed step that
    // makes the next call.
    if (engine::Engine* engine = engine::Engine::Current())
        _wakeSource = engine->AddWakeSource([this] {
            const int64_t next = MicrosUntilNextCall();
            // Leaves early when nothing is due; adding to the largest value below would overflow.
            if (next == std::numeric_limits<int64_t>::max()) return std::numeric_limits<double>::infinity();
            // Rounds up to whole steps: with a step of 20000, 30000 gives 2 steps. An overdue call
            // counts as 0.
            const int64_t steps = (std::max<int64_t>(next, 0) + engine::Time::kFixedStepMicros - 1) /
                                  engine::Time::kFixedStepMicros;
            return engine::Time::RealMicrosToNextFixedStep(steps) / 1e6;
        });
}

void TimerManager::OnDestroy() {
    // The wake source captures `this`, so it must be gone before the manager is.
    if (engine::Engine* engine = engine::Engine::Current(); engine && _wakeSource != 0)
        engine->RemoveWakeSource(_wakeSource);
    _wakeSource = 0;
    SingletonMono<TimerManager>::OnDestroy();
}

int64_t TimerManager::MicrosUntilNextCall() const {
    int64_t next = std::numeric_limits<int64_t>::max();
    for (const auto& [id, t] : _timers) {
        if (!t->Running) continue;
        int64_t due = std::numeric_limits<int64_t>::max();
        // The nearest of the pending events counts. With delay 0.2 s, interval 0.8 s, duration 1 s
        // and 0.8 s elapsed, the interval has 0.2 s left and the end 0.4 s, so the answer is 0.2
        // s.
        if (!t->Start)
            due = t->delayMicros - t->elapsedMicros;
        else if (t->onTime)
            due = t->intervalMicros - t->timeElapsedMicros;
        if (!t->End && t->durationMicros > 0)
            due = std::min(due, t->durationMicros + t->delayMicros - t->elapsedMicros);
        next = std::min(next, due);
    }
    return next;
}

int32_t TimerManager::StartTimer(float durtaion, float delay, float interval,
                                 std::function<void(float)> onTime, std::function<void()> onStart,
                                 std::function<void()> onEnd, engine::Ref<engine::Object> owner) {
    std::unique_ptr<Timer> t = ReferencePool::Get<Timer>();
    t->UID = ++Timer::idIndex;
    t->End = false;
    t->delayMicros = ToMicros(delay);
    t->durationMicros = ToMicros(durtaion);
    t->Running = true;
    t->Start = false;
    // An interval of 0 becomes 20000 microseconds.
    t->intervalMicros = std::max(ToMicros(interval), kMinIntervalMicros);
    t->onTime = std::move(onTime);
    t->onStart = std::move(onStart);
    t->onEnd = std::move(onEnd);
    t->owner = std::move(owner);
    // Read before the move, which leaves `t` null.
    const int32_t id = t->UID;
    _timers.emplace_back(id, std::move(t));
    return id;
}

Timer* TimerManager::FindMutable(int32_t timerID) const {
    // Binary search, which holds only while _timers stays sorted by id.
    auto it = std::lower_bound(_timers.begin(), _timers.end(), timerID,
                               [](const auto& p, int32_t id) { return p.first < id; });
    if (it == _timers.end() || it->first != timerID) return nullptr;
    return it->second.get();
}

const Timer* TimerManager::Find(int32_t timerID) const {
    return FindMutable(timerID);
}

void TimerManager::Pause(int32_t timerID) {
    if (Timer* t = FindMutable(timerID)) t->Running = false;
}

void TimerManager::Resume(int32_t timerID) {
    if (Timer* t = FindMutable(timerID)) t->Running = true;
}

void TimerManager::StopTimer(int32_t timerID) {
    auto it = std::lower_bound(_timers.begin(), _timers.end(), timerID,
                               [](const auto& p, int32_t id) { return p.first < id; });
    if (it == _timers.end() || it->first != timerID) return;
    // Taken out first, since erasing the entry would destroy a record it still owned.
    std::unique_ptr<Timer> t = std::move(it->second);
    _timers.erase(it);
    ReferencePool::Recycle(std::move(t));
}

void TimerManager::StopAll() {
    for (auto& [id, t] : _timers) ReferencePool::Recycle(std::move(t));
    _timers.clear();
    _waitRemove.clear();
}

void TimerManager::OnFixedUpdate(float) {
    Step(engine::Time::kFixedStepMicros);
}

void TimerManager::Step(int64_t step) {
    // Walk a snapshot: callbacks may start and stop timers. A record stopped
    // in a callback may be reused by a StartTimer in the same step; its id
    // then differs from the snapshot's and it is left alone.
    _snapshot.clear();
    for (auto& [id, t] : _timers) _snapshot.emplace_back(id, t.get());
    for (auto& [id, t] : _snapshot) {
        if (t->UID != id || !t->Running) continue;
        if (t->owner.Expired()) {
            StopTimer(id);
            continue;
        }
        t->elapsedMicros += step;
        if (t->Start) {
            t->timeElapsedMicros += step;
            if (t->timeElapsedMicros >= t->intervalMicros) {
                // Restarts at zero, so calls fall on whole steps: at a step of 20000, an interval
                // of 50000 fires on every third one. The callback receives the interval, not the
                // time passed.
                t->timeElapsedMicros = 0;
                Invoke(t, id, &Timer::onTime, t->TimeInverval());
            }
        } else if (t->elapsedMicros >= t->delayMicros) {
            t->Start = true;
            Invoke(t, id, &Timer::onStart);
            if (t->UID == id) Invoke(t, id, &Timer::onTime, 0.0f);
        }
        if (t->UID != id) continue;  // stopped by its own callback
        // The duration counts from the end of the delay: 0.5 s delay and 2 s duration end at 2.5
        // s. With 0 or less the timer runs until stopped.
        if (!t->End && t->durationMicros > 0 && t->elapsedMicros >= t->durationMicros + t->delayMicros) {
            t->End = true;
            Invoke(t, id, &Timer::onEnd);
            if (t->UID == id) {
                t->Running = false;
                // Removal waits until the walk is over, so the timer can still be found during
                // onEnd.
                _waitRemove.push_back(id);
            }
        }
    }
    for (int32_t id : _waitRemove) StopTimer(id);
    _waitRemove.clear();
}

}  // namespace Orlenta
