#pragma once
#include "engine/task/Routine.h"

namespace Orlenta {

// Brings the framework's managers up in their fixed order.
class FrameworkStart {
public:
    static engine::Routine Init();
};

}  // namespace Orlenta
