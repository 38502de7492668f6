/*
 * Runs one fixed scene in a headless engine for a set time and can save the picture at the end.
 * RunGallery owns the engine: it registers the game, builds and activates the scene, steps frames,
 * then shuts down. TakeScreenshot comes before the shutdown because it needs the live renderer.
 */
#include "Gallery.h"

#include <cstdio>

#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "game/GameRegistration.h"

namespace sim {

bool TakeScreenshot(engine::Engine& engine, const std::string& path) {
    // Drawing only on request, the picture is drawn now; drawing by itself,
    // the engine's last drawn frame is what the player would see.
    const bool onRequest = engine.ActiveDrawMode() == engine::DrawMode::OnRequest;
    if (onRequest) {
        engine.RequestFrameDraw();
        engine.RunFrame();
    }
    engine::Renderer* r = engine.GetRenderer();
    // The order matters: the renderer is tested before it is used, and nothing is saved unless a
    // frame has been drawn, in request mode this very frame.
    if (!r || (onRequest && !engine.FrameDrawnThisFrame()) || engine.Counts().drawn == 0 ||
        !r->SaveScreenshot(path)) {
        std::fprintf(stderr, "chaatara-sim: could not write the screenshot %s\n", path.c_str());
        return false;
    }
    std::printf("screenshot: %s (%d x %d)\n", path.c_str(), r->Width(), r->Height());
    return true;
}

int RunGallery(const SimOptions& options) {
    engine::EngineConfig config;
    config.headless = true;
    config.fixedFrameSeconds = options.frameSeconds;
    engine::Engine engine(config);
    Chaatara::RegisterGame();
    std::string error;
    auto built = engine::SceneLoader::BuildNow(kGalleryScene, &error);
    if (!built) {
        std::fprintf(stderr, "chaatara-sim: the gallery did not build: %s\n", error.c_str());
        return 1;
    }
    built->Activate(true);
    // The 1e-9 absorbs rounding, so a clock that ends a hair short of the requested length does
    // not cost an extra frame.
    while (engine::Time::UnscaledTimeSinceStart() + 1e-9 < options.seconds)
        if (!engine.RunFrame()) break;
    int code = 0;
    if (!options.screenshot.empty() && !TakeScreenshot(engine, options.screenshot)) code = 1;
    engine.Shutdown();
    return code;
}

}  // namespace sim
