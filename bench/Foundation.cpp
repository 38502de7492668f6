// The foundation's hot paths: the timer step, an event dispatch and a frame
// of waiting routines. Each reports the heap allocations per iteration
// ("allocs"), counted by the program's operator new (support/CountingNew.h).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/task/Routine.h"
#include "framework/GameEvent.h"
#include "framework/TimerManager.h"
#include "support/CountingNew.h"

namespace {

// Measures three engine paths with Google Benchmark: stepping 1,000 timers, sending one event to
// three listeners, and running a frame that resumes 1,000 routines. Each benchmark follows the
// same order: build the state, run the path untimed, start an AllocCounter, time the loop, then
// report. The untimed runs keep first-use allocations out of the count. The timer and event
// benchmarks work on shared instances, so they clear these before returning.
std::unique_ptr<engine::Engine> MakeEngine() {
    engine::Log::SetConsoleOutput(false);
    engine::EngineConfig config;
    config.headless = true;
    config.fixedFrameSeconds = 1.0 / 60.0;
    auto e = std::make_unique<engine::Engine>(config);
    e->Scenes().CreateScene("Bench");
    return e;
}

// Every allocation of the program counts.
const bool kCounting = (testsupport::CountEverywhere(true), true);

// Allocations per iteration over the timed loop.
class AllocCounter {
public:
    AllocCounter() : _start(testsupport::CountedAllocations()) {}
    void Report(benchmark::State& state) const {
        // The library divides the difference by the iteration count, so this must run after the
        // timed loop: 3,000 allocations over 1,000 iterations show as 3.
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(testsupport::CountedAllocations() - _start),
                               benchmark::Counter::kAvgIterations);
    }

private:
    long _start;
};

void BM_TimerStep1000(benchmark::State& state) {
    auto e = MakeEngine();
    auto* tm = Orlenta::TimerManager::Instance();
    long ticks = 0;
    // Each callback holds a reference to the local ticks, so no timer may fire after this function
    // returns.
    for (int i = 0; i < 1000; ++i)
        tm->StartTimer(
            0, 0, 0.02f, [&ticks](float) { ++ticks; }, nullptr, nullptr);
    for (int i = 0; i < 10; ++i) tm->Step(engine::Time::kFixedStepMicros);
    AllocCounter allocs;
    for (auto _ : state) tm->Step(engine::Time::kFixedStepMicros);
    allocs.Report(state);
    benchmark::DoNotOptimize(ticks);
    // Stops the timers while ticks still exists.
    tm->StopAll();
}
BENCHMARK(BM_TimerStep1000)->Unit(benchmark::kMicrosecond);

struct Listener {
    long sum = 0;
    void OnProp(int32_t id, int32_t amount) { sum += id + amount; }
};

void BM_TriggerEventThreeSubscribers(benchmark::State& state) {
    auto* bus = Orlenta::GameEvent::Instance();
    bus->Cleanup();
    Listener listeners[3];
    // Listeners are registered by address and live on this stack, so the array must outlast every
    // dispatch.
    for (auto& l : listeners) bus->AddListener(Orlenta::GameEventType::GetProp, &l, &Listener::OnProp);
    bus->TriggerEvent(Orlenta::GameEventType::GetProp, 1001, 1);
    AllocCounter allocs;
    int32_t amount = 0;
    // The amount changes on each pass. The warm-up adds 1001 + 1 to each sum and the first pass
    // adds the same, giving 2004.
    for (auto _ : state) bus->TriggerEvent(Orlenta::GameEventType::GetProp, 1001, ++amount);
    allocs.Report(state);
    benchmark::DoNotOptimize(listeners[0].sum);
    bus->Cleanup();
}
BENCHMARK(BM_TriggerEventThreeSubscribers);

class Owner : public engine::Component {};

engine::Routine EveryFrame(long* resumes) {
    // The loop has no exit, so the routine is still waiting when timing ends. It counts only after
    // a wait, one per resume.
    for (;;) {
        co_await engine::NextFrame{};
        ++*resumes;
    }
}

// A whole frame of the engine whose only work is 1,000 routines waiting on
// the next frame.
void BM_FrameResuming1000Routines(benchmark::State& state) {
    auto e = MakeEngine();
    auto* owner = engine::Node::Create("owner")->AddComponent<Owner>();
    long resumes = 0;
    for (int i = 0; i < 1000; ++i) owner->StartRoutine(EveryFrame(&resumes));
    e->RunFrame();
    AllocCounter allocs;
    for (auto _ : state) e->RunFrame();
    allocs.Report(state);
    benchmark::DoNotOptimize(resumes);
}
BENCHMARK(BM_FrameResuming1000Routines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
