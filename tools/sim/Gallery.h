#pragma once
#include <string>

#include "SimOptions.h"

namespace engine {
class Engine;
}

namespace sim {

// The address of the widget gallery scene.
inline constexpr const char* kGalleryScene = "Assets/GameRes/Scenes/Gallery.scene";

// --gallery: loads the gallery scene instead of the game, runs it for the
// given seconds (layout and text updates every frame, as in the game) and,
// with --screenshot, draws the last frame into a PNG. 0 on success.
int RunGallery(const SimOptions& options);

// Draws one more frame and writes it to `path`; false (with a line on
// standard error) when it cannot.
bool TakeScreenshot(engine::Engine& engine, const std::string& path);

}  // namespace sim
