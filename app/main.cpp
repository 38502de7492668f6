// Chaatara: the game. It reads nothing from the command line or the
// environment; the headless runner (chaatara-sim) is the tool for tests.
#include "engine/core/Engine.h"
#include "game/GameRegistration.h"

int main(int, char**) {
    engine::EngineConfig config;
    config.windowTitle = "Chaatara";
    engine::Engine engine(config);
    Chaatara::RegisterGame();
    Chaatara::CreateBootScene(Chaatara::BootSettings{});
    engine.Run();
    return 0;
}
