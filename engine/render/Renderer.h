#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace engine {

// The drawing target: a window (scaled to the reference resolution) or an
// off-screen surface whose pixels stay on the CPU side for tests and the
// headless runner.
class Renderer {
public:
    static std::unique_ptr<Renderer> CreateWindowed(const std::string& title, int referenceWidth,
                                                    int referenceHeight);
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    ~Renderer();

    void BeginFrame(Color clear);
    void EndFrame();
    // Writes the next drawn frame (windowed) or the last one (off-screen) to a PNG.
    bool SaveScreenshot(const std::string& path);
    void RequestScreenshot(const std::string& path) { _pendingScreenshot = path; }

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsOffscreen() const { return _surface != nullptr; }
    SDL_Renderer* Native() const { return _renderer; }
    SDL_Window* Window() const { return _window; }
    SDL_Surface* Surface() const { return _surface; }

private:
    Renderer() = default;
    bool ReadBack(const std::string& path);
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    int _width = 0, _height = 0;
    std::string _pendingScreenshot;
};

}  // namespace engine
