#pragma once
#include <cstdint>

namespace engine {
class Scene;
}

namespace Chaatara {

// What the boot scene's GameBoot carries.
struct BootSettings {
    bool debug = true;
    int32_t targetFrameRate = 60;
    bool logOutputFile = true;
    int32_t logLevel = 3;
};

// The points where the framework reaches the game: registered once at boot,
// by the app and by the headless runner.
void RegisterGame();

// Builds the boot scene (the first scene, with its GameBoot) and starts it.
engine::Scene* CreateBootScene(const BootSettings& settings);

}  // namespace Chaatara
