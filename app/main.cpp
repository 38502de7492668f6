// Chaatara: the game. Two switches for measuring it, nothing else from the
// command line or the environment (the headless runner, chaatara-sim, is the
// tool for tests):
//   --always-draw   draw every frame, not only those whose picture changed;
//   --frame-report  print at exit: frames: run=N drawn=M cpu_ms=C wall_ms=W.
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/platform/AppInfo.h"
#include "game/GameRegistration.h"
#include "game/devpanel/DevPanel.h"
#include "game/screens/GuideRecord.h"

int main(int argc, char** argv) {
    engine::EngineConfig config;
    config.windowTitle = "Chaatara";
    bool frameReport = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--always-draw") {
            config.drawMode = engine::DrawMode::Always;
        } else if (arg == "--frame-report") {
            frameReport = true;
        } else {
            std::fprintf(stderr, "Chaatara: unknown option %s (known: --always-draw, --frame-report)\n",
                         argv[i]);
            return 2;
        }
    }
    // One game per data folder: a second would write over the first one's save.
    if (std::string error; !engine::AppInfo::LockPersistentData(&error)) {
        std::fprintf(stderr, "Chaatara cannot start: %s\n", error.c_str());
        return 3;
    }
    engine::Engine engine(config);
    Chaatara::RegisterGame();
    Chaatara::Game::GuideRecord::SetEnabled(true);
    Chaatara::CreateBootScene(Chaatara::BootSettings{});
    // Debug builds only; nothing in a release build.
    Chaatara::Game::InstallDevPanel();
    engine.Run();
    if (frameReport) std::printf("%s\n", engine.FrameReport().c_str());
    return 0;
}
