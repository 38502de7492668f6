#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "framework/ReferencePool.h"
#include "framework/Singleton.h"

namespace Orlenta {

// One timer record. Times are kept in whole microseconds, so that a sum of
// 0.02 s steps reaches 2 s exactly in the hundredth step; callers see seconds.
class Timer : public IReferenceRycle {
public:
    static inline int32_t idIndex = 0;  // the last id handed out

    int32_t UID = 0;
    bool Running = false;
    bool Start = false;
    bool End = false;
    int64_t elapsedMicros = 0;
    int64_t delayMicros = 0;
    int64_t durationMicros = 0;
    int64_t intervalMicros = 0;
    int64_t timeElapsedMicros = 0;
    std::function<void()> onStart;
    std::function<void(float)> onTime;
    std::function<void()> onEnd;
    // Set when the timer belongs to a scene object: once it is destroyed the
    // timer stops without calling anything.
    engine::Ref<engine::Object> owner;

    float Elapsed() const { return elapsedMicros / 1e6f; }
    float Delay() const { return delayMicros / 1e6f; }
    float Durtaion() const { return durationMicros / 1e6f; }
    float TimeInverval() const { return intervalMicros / 1e6f; }
    float TimeElapsed() const { return timeElapsedMicros / 1e6f; }

    void Reset();
    void Clear() override { Reset(); }
};

// Runs every delayed, repeating and timed action on the fixed step.
class TimerManager : public SingletonMono<TimerManager> {
public:
    static constexpr int64_t kMinIntervalMicros = 20000;

    int32_t StartTimer(float durtaion, float delay, float interval, std::function<void(float)> onTime,
                       std::function<void()> onStart, std::function<void()> onEnd,
                       engine::Ref<engine::Object> owner = {});
    void Pause(int32_t timerID);
    void Resume(int32_t timerID);
    void StopTimer(int32_t timerID);
    void StopAll();
    bool IsLive(int32_t timerID) const { return Find(timerID) != nullptr; }
    size_t Count() const { return _timers.size(); }
    const Timer* Find(int32_t timerID) const;

    // One step of `stepMicros` (the engine's fixed step).
    void Step(int64_t stepMicros);
    // Scaled microseconds until the next callback of a running timer is due
    // (none: the largest value).
    int64_t MicrosUntilNextCall() const;

    void OnCreate() override;
    void OnDestroy() override;
    void OnFixedUpdate(float step) override;

private:
    Timer* FindMutable(int32_t timerID) const;
    // Live timers in id order (ids only grow, so new ones go at the end).
    std::vector<std::pair<int32_t, std::unique_ptr<Timer>>> _timers;
    std::vector<int32_t> _waitRemove;
    std::vector<std::pair<int32_t, Timer*>> _snapshot;
    int _wakeSource = 0;
};

}  // namespace Orlenta
