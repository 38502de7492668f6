/*
 * Serves the engine clock from the one State that SetCurrent installs, and turns spans of scaled
 * time into real waits. While none is installed, reads and writes fall back to an idle state, so
 * callers need no null check.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
Time::State* g_state = nullptr;
Time::State g_idle;
Time::State& S() {
    return g_state ? *g_state : g_idle;
}
}  // namespace

Time::State* Time::Current() {
    return g_state;
}
void Time::SetCurrent(State* state) {
    g_state = state;
}

float Time::DeltaTime() {
    return static_cast<float>(S().deltaMicros / 1e6);
}
float Time::UnscaledDeltaTime() {
    return static_cast<float>(S().unscaledDeltaMicros / 1e6);
}
double Time::TimeSinceStart() {
    return S().scaledMicros / 1e6;
}
double Time::UnscaledTimeSinceStart() {
    return S().unscaledMicros / 1e6;
}
int64_t Time::ScaledMicros() {
    return S().scaledMicros;
}
int64_t Time::UnscaledMicros() {
    return S().unscaledMicros;
}
int64_t Time::FrameCount() {
    return S().frameCount;
}
float Time::TimeScale() {
    return S().timeScale;
}
void Time::SetTimeScale(float scale) {
    S().timeScale = scale < 0 ? 0 : scale;
}
int64_t Time::RealMicrosFor(int64_t scaledMicros) {
    if (scaledMicros <= 0) return 0;
    const float scale = S().timeScale;
    if (scale <= 0) return std::numeric_limits<int64_t>::max();
    // Rounds up so that a wait does not end early: 10 at scale 3 gives 4.
    const double real = std::ceil(static_cast<double>(scaledMicros) / scale);
    return real >= 9e18 ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(real);
}
int64_t Time::RealMicrosToNextFixedStep(int64_t steps) {
    // Keeps the product below from overflowing.
    if (steps > std::numeric_limits<int64_t>::max() / kFixedStepMicros)
        return std::numeric_limits<int64_t>::max();
    // The accumulator counts towards the next step: with 5000 in it, one step needs 15000 more,
    // which is 30000 real at scale 0.5.
    return RealMicrosFor(std::max<int64_t>(steps, 1) * kFixedStepMicros - S().fixedAccumulator);
}
bool Time::InFixedStep() {
    return S().inFixedStep;
}

}  // namespace engine
