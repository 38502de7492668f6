#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace Orlenta {

// The first scene's boot component: starts the logger and the framework,
// then hands the flow to the procedures.
class GameBoot : public engine::Component {
public:
    bool Debug = true;
    int32_t targetFrameRate = 60;
    bool logOutputFile = true;
    int32_t logLevel = 0;

    void OnCreate() override;
    // True once the boot routine entered the first procedure.
    bool Booted() const { return _booted; }

private:
    engine::Routine BootRoutine();
    bool _booted = false;
};

}  // namespace Orlenta
