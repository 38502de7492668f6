#pragma once
#include <cstdint>

namespace engine {

// The clock of the running engine. Times are kept in integer microseconds so
// that sums of steps never drift; seconds are handed out as floats.
class Time {
public:
    static constexpr int64_t kFixedStepMicros = 20000;  // 0.02 s
    static float FixedDeltaTime() { return kFixedStepMicros / 1e6f; }

    // Scaled frame time of the current frame, in seconds.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Scaled and unscaled time since the engine started.
    static double TimeSinceStart();
    static double UnscaledTimeSinceStart();
    static int64_t ScaledMicros();
    static int64_t UnscaledMicros();
    static int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Real microseconds until `scaledMicros` of scaled time have passed at
    // the current time scale (the largest value when time stands still).
    static int64_t RealMicrosFor(int64_t scaledMicros);
    // Real microseconds until the `steps`-th fixed step from now runs.
    static int64_t RealMicrosToNextFixedStep(int64_t steps = 1);
    // True while the fixed steps of a frame run.
    static bool InFixedStep();

    struct State {
        int64_t scaledMicros = 0;
        int64_t unscaledMicros = 0;
        int64_t deltaMicros = 0;
        int64_t unscaledDeltaMicros = 0;
        int64_t fixedAccumulator = 0;
        // The part of a microsecond of scaled time not handed out yet, so
        // that a scale other than 1 does not drift by rounding every frame.
        double scaledRemainder = 0;
        int64_t frameCount = 0;
        float timeScale = 1.0f;
        bool inFixedStep = false;
    };
    // The state the engine drives; null without an engine.
    static State* Current();
    static void SetCurrent(State* state);
};

}  // namespace engine
