#pragma once
#include <string>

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

private:
    static inline std::string s_stopReason;
};

}  // namespace Orlenta
