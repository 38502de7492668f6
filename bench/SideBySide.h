// The engine frame against the bare loop, for the benchmarks that draw both.
// A scene here has an `engine` and the members EngineFrame() and BareFrame().
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace bench {

// Both frames in turn for every iteration, timed apart: engine_ms, bare_ms and
// their ratio go to the counters.
template <class Scene>
void TimeSideBySide(benchmark::State& state, Scene& s) {
    using Clock = std::chrono::steady_clock;
    double engineSec = 0, bareSec = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        s.EngineFrame();
        auto t1 = Clock::now();
        s.BareFrame();
        auto t2 = Clock::now();
        engineSec += std::chrono::duration<double>(t1 - t0).count();
        bareSec += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = engineSec / n * 1e3;
    state.counters["bare_ms"] = bareSec / n * 1e3;
    state.counters["ratio"] = bareSec > 0 ? engineSec / bareSec : 0;
}

// Draws one frame each way and counts the pixels where the two pictures differ.
template <class Scene>
int DifferingPixels(Scene& s) {
    s.EngineFrame();
    const engine::FrameImage a = s.engine->GetRenderer()->ReadPixels();
    s.BareFrame();
    const engine::FrameImage b = s.engine->GetRenderer()->ReadPixels();
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
        differing += !(a.pixels[i] == b.pixels[i]);
    return differing;
}

}  // namespace bench
