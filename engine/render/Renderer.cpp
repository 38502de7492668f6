/*
 * Puts SDL drawing behind one object that targets either a desktop window or an RGBA surface in
 * memory. Starting a frame only records a colour; the fill happens when something first needs real
 * pixels, be it a draw through Native(), a read-back or the end of the frame. Both factories fill
 * in a Renderer step by step and return null on failure, leaving the destructor to free whatever
 * was already made. A surface can be saved to PNG at once, while a window's screenshot path waits
 * until EndFrame reads the picture just before presenting it.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

std::unique_ptr<Renderer> Renderer::CreateWindowed(const std::string& title, int refW, int refH) {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("SDL video init failed: ") + SDL_GetError());
        return nullptr;
    }
    // Portrait window that fits the desktop.
    SDL_Rect usable{0, 0, refW / 2, refH / 2};
    // The result is not checked: `usable` starts at half the reference size, which stands in when
    // SDL cannot report the desktop.
    SDL_GetDisplayUsableBounds(0, &usable);
    // Height is chosen first and width follows from the reference shape. For 1080 x 1920 on a
    // usable area of 1920 x 1040, h = 956 and w = 956 * 1080 / 1920 = 537. If that were wider than
    // the desktop, the width would lead instead: 400 wide gives h = 711.
    int h = std::min(refH, static_cast<int>(usable.h * 0.92));
    int w = h * refW / refH;
    if (w > usable.w) {
        w = usable.w;
        h = w * refH / refW;
    }
    std::unique_ptr<Renderer> r(new Renderer());
    r->_window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(w, 90),
                         std::max(h, 160), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!r->_window) {
        Log::Error(std::string("SDL_CreateWindow failed: ") + SDL_GetError());
        return nullptr;
    }
    // Presents wait for the display's refresh where the driver can; the
    // engine's frame rate caps the rest.
    r->_renderer = SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Each attempt runs only if the one before it failed, so vsync is given up before
    // acceleration, and software drawing comes last.
    if (!r->_renderer) r->_renderer = SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_ACCELERATED);
    if (!r->_renderer)
        r->_renderer = SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    if (!r->_renderer) r->_renderer = SDL_CreateRenderer(r->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->_renderer) {
        Log::Error(std::string("SDL_CreateRenderer failed: ") + SDL_GetError());
        // Dropping `r` runs the destructor, which frees the window made above.
        return nullptr;
    }
    // SDL now scales drawing coordinates from the reference size to the real window, so Width()
    // and Height() keep reporting the reference size even after a resize.
    SDL_RenderSetLogicalSize(r->_renderer, refW, refH);
    SDL_SetRenderDrawBlendMode(r->_renderer, SDL_BLENDMODE_BLEND);
    r->_width = refW;
    r->_height = refH;
    return r;
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!r->_surface) {
        Log::Error(std::string("SDL_CreateRGBSurface failed: ") + SDL_GetError());
        return nullptr;
    }
    // The software renderer draws straight into the surface's memory, which is why the surface can
    // be saved or read without a present.
    r->_renderer = SDL_CreateSoftwareRenderer(r->_surface);
    if (!r->_renderer) {
        Log::Error(std::string("SDL_CreateSoftwareRenderer failed: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r->_renderer, SDL_BLENDMODE_BLEND);
    r->_width = width;
    r->_height = height;
    return r;
}

Renderer::~Renderer() {
    if (_renderer) {
        // Order matters here. Destroying an SDL renderer also frees its textures, so the images
        // must drop their handles first or they would keep dangling ones. The surface and window
        // go last because the renderer draws into them.
        Texture::ForgetRenderer(_renderer);
        SDL_DestroyRenderer(_renderer);
    }
    if (_surface) SDL_FreeSurface(_surface);
    if (_window) SDL_DestroyWindow(_window);
}

void Renderer::BeginFrame(Color c) {
    _clear = c;
    _clearPending = true;
}

void Renderer::ReplaceClear(Color c) {
    _clear = c;
    if (!_clearPending) ApplyClear();
    _clearPending = true;
}

void Renderer::ApplyClear() const {
    // The flag and this method's constness go together: Native() and ReadPixels() are const yet
    // may have to carry out the clear, hence the mutable flag.
    _clearPending = false;
    if (!_renderer) return;
    // Clamps, then rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, and 1.7 becomes 255.
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(_renderer, byte(_clear.r), byte(_clear.g), byte(_clear.b), byte(_clear.a));
    SDL_RenderClear(_renderer);
}

void Renderer::EndFrame() {
    // A frame in which nothing was drawn still has to show its clear colour.
    if (_clearPending) ApplyClear();
    if (!_pendingScreenshot.empty()) {
        // Must come before the present, after which the back buffer's contents are no longer
        // defined. The path is cleared even if saving fails, so a bad path is tried once and not
        // on each frame.
        ReadBack(_pendingScreenshot);
        _pendingScreenshot.clear();
    }
    if (_window) SDL_RenderPresent(_renderer);
}

bool Renderer::ReadBack(const std::string& path) {
    if (_clearPending) ApplyClear();
    if (_surface) {
        if (IMG_SavePNG(_surface, path.c_str()) != 0) {
            Log::Error(std::string("Screenshot failed: ") + IMG_GetError());
            return false;
        }
        return true;
    }
    int w = 0, h = 0;
    // The output size is in real pixels, so a window's PNG follows the window and its display
    // scaling, not the reference size.
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error(std::string("Screenshot failed: ") + SDL_GetError());
    SDL_FreeSurface(s);
    return ok;
}

FrameImage Renderer::ReadPixels() const {
    FrameImage img;
    if (!_renderer) return img;
    if (_clearPending) ApplyClear();
    int w = 0, h = 0;
    if (_surface) {
        w = _surface->w;
        h = _surface->h;
    } else {
        SDL_GetRendererOutputSize(_renderer, &w, &h);
    }
    if (w <= 0 || h <= 0) return img;
    img.pixels.resize(static_cast<size_t>(w) * h);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), w * 4) != 0) {
        Log::Error(std::string("Reading the frame failed: ") + SDL_GetError());
        img.pixels.clear();
        return img;
    }
    // The size is set only after a successful read, so a failed one returns a 0 x 0 image for
    // which At() stays within bounds.
    img.width = w;
    img.height = h;
    return img;
}

// For a window, true means only that the request was stored; a later request before EndFrame
// replaces it, and a failure shows up just in the log.
bool Renderer::SaveScreenshot(const std::string& path) {
    if (_surface) return ReadBack(path);
    RequestScreenshot(path);
    return true;
}

}  // namespace engine
