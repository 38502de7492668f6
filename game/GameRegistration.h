#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Scene;
class TypeRegistry;
}  // namespace engine

namespace Chaatara {

// Changes to the boot scene's GameBoot fields (the headless runner's options);
// what is not set keeps the value the boot scene document gives it.
struct BootSettings {
    std::optional<bool> debug;
    std::optional<int32_t> targetFrameRate;
    std::optional<bool> logOutputFile;
    std::optional<int32_t> logLevel;
};

// The document of the boot scene.
inline constexpr const char* kBootSceneAddress = "Assets/GameRes/Scenes/Boot.scene";

// The points where the framework reaches the game, and the component classes
// that documents can hold: registered once at boot, by the app and by the
// headless runner.
void RegisterGame();

// The game's components (and, through it, the framework's) in the document
// type registry. Part of RegisterGame.
void RegisterGameTypes(engine::TypeRegistry& registry);

// Builds the boot scene from its document, applies `settings` to its GameBoot,
// then loads it: the GameBoot's creation hook starts the boot. Null (with an
// error line, also put in `error`) when the document cannot be built.
engine::Scene* CreateBootScene(const BootSettings& settings, std::string* error = nullptr);

}  // namespace Chaatara
