#pragma once
#include <memory>
#include <string>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace engine {

// The pixels of a drawn frame, rows top down.
struct FrameImage {
    int width = 0, height = 0;
    std::vector<Rgba8> pixels;
    bool Empty() const { return pixels.empty(); }
    // Transparent outside the image.
    Rgba8 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        return pixels[static_cast<size_t>(y) * width + x];
    }
};

// The drawing target: a window (scaled to the reference resolution) or an
// off-screen surface whose pixels stay on the CPU side for tests and the
// headless runner.
class Renderer {
public:
    static std::unique_ptr<Renderer> CreateWindowed(const std::string& title, int referenceWidth,
                                                    int referenceHeight);
    static std::unique_ptr<Renderer> CreateOffscreen(int width, int height);
    ~Renderer();

    // Starts a frame cleared to `clear`. The clear itself waits for the first
    // use of the SDL renderer (Native()), so a camera that clears to its own
    // colour first can take its place (ReplaceClear) and the frame is filled once.
    void BeginFrame(Color clear);
    void EndFrame();
    // Clears to `c`: in place of the frame's pending clear, or at once.
    void ReplaceClear(Color c);
    // Writes the next drawn frame (windowed) or the last one (off-screen) to a PNG.
    bool SaveScreenshot(const std::string& path);
    void RequestScreenshot(const std::string& path) { _pendingScreenshot = path; }
    // The pixels drawn so far this frame (off-screen: the last frame too);
    // empty when they cannot be read.
    FrameImage ReadPixels() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsOffscreen() const { return _surface != nullptr; }
    // The SDL renderer, with the frame's pending clear done.
    SDL_Renderer* Native() const {
        if (_clearPending) ApplyClear();
        return _renderer;
    }
    // The SDL renderer without doing the pending clear (for holding on to it).
    SDL_Renderer* RawNative() const { return _renderer; }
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
    void ApplyClear() const;
    mutable bool _clearPending = false;
    Color _clear{};
};

}  // namespace engine
