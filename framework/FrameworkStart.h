#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/task/Routine.h"

namespace Orlenta {

// Brings the framework's managers up in their fixed order.
class FrameworkStart {
public:
    static engine::Routine Init();

    // Whether the last start-up stopped before its end (no configuration
    // tables at all): nothing after the table step ran, and the boot does not
    // enter the procedures. The reason is the error that stopped it.
    static bool Stopped() { return !s_stopReason.empty(); }
    static const std::string& StopReason() { return s_stopReason; }
    // Stops the game where it stands for a fault it cannot play on (the
    // tables, a save that cannot be read or kept, broken content): logs the
    // reason as one error line and covers the screen with it. The first
    // reason stays.
    static void Stop(const std::string& reason);
    // The screen Stop shows: a canvas over everything with the reason in it.
    static void ShowStopScreen();
    // The start-up's milestones, told as they pass whatever the log level:
    // "framework begin", "framework done" (this start-up), "start procedure"
    // and "managers done" (the start procedure's manager starts). The
    // start-up report measures its CPU figures between them.
    static void SetStepHook(std::function<void(std::string_view step)> hook) { s_stepHook = std::move(hook); }
    static void Step(std::string_view step) {
        if (s_stepHook) s_stepHook(step);
    }
    // Forgets the stop, as a new start-up does (Init) and tests do.
    static void ResetStop() { s_stopReason.clear(); }

private:
    static inline std::string s_stopReason;
    static inline std::function<void(std::string_view)> s_stepHook;
};

}  // namespace Orlenta
