// Chaatara: the game. It reads nothing from the command line or the
// environment; the headless runner (chaatara-sim) is the tool for tests.
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/AppInfo.h"
#include "game/GameRegistration.h"
#include "game/devpanel/DevPanel.h"
#include "game/screens/GuideRecord.h"

int main(int, char**) {
    // One game per data folder: a second would write over the first one's save.
    if (std::string error; !engine::AppInfo::LockPersistentData(&error)) {
        std::fprintf(stderr, "Chaatara cannot start: %s\n", error.c_str());
        return 3;
    }
    engine::EngineConfig config;
    config.windowTitle = "Chaatara";
    engine::Engine engine(config);
    Chaatara::RegisterGame();
    Chaatara::Game::GuideRecord::SetEnabled(true);
    Chaatara::CreateBootScene(Chaatara::BootSettings{});
    // Debug builds only; nothing in a release build.
    Chaatara::Game::InstallDevPanel();
    engine.Run();
    return 0;
}
