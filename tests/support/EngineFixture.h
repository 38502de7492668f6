#pragma once
// A headless engine on a driven clock, for tests that run frames.
#include <memory>

#include "engine/core/Engine.h"

namespace testsupport {

inline std::unique_ptr<engine::Engine> MakeEngine(double frameSeconds = 1.0 / 60.0) {
    engine::EngineConfig config;
    config.headless = true;
    config.fixedFrameSeconds = frameSeconds;
    return std::make_unique<engine::Engine>(config);
}

inline void RunFrames(engine::Engine& e, int frames) {
    for (int i = 0; i < frames; ++i) e.RunFrame();
}

}  // namespace testsupport
