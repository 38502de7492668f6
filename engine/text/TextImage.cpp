/*
 * Turns a finished layout into one RGBA image and hands that image to an SDL surface or a PNG
 * file. Drawing takes two passes: the first renders the visible runs and grows a bounding box
 * around them, the second blends them into a buffer of exactly that size. A rendered surface
 * supplies only coverage, while the colour comes from the run. Saving goes through the same blend
 * as drawing on a surface.
 */
#include "engine/text/TextImage.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/text/FontSetInternal.h"
#include "engine/text/TextLayout.h"

namespace engine {

TextColor TextImage::PixelAt(int px, int py) const {
    if (px < 0 || py < 0 || px >= width || py >= height) return {0, 0, 0, 0};
    // Widening to size_t before multiplying keeps the offset into a large image from overflowing
    // int.
    const uint8_t* p = &pixels[(static_cast<size_t>(py) * width + px) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TextImage RasterizeText(const TextLayout& layout) {
    TextImage image;
    if (!layout.fonts) return image;
    FontSet::Impl& impl = layout.fonts->Internals();

    struct Placed {
        SurfacePtr surface;
        int left, top;
        TextColor color;
    };
    std::vector<Placed> placed;
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for (const LayoutRun& run : layout.runs) {
        if (run.whitespace || run.color.a == 0) continue;
        const LayoutLine& line = layout.lines[run.line];
        RunMetrics metrics;
        SurfacePtr surface = impl.Render(RunKey{run.face, run.bold, run.italic, run.pixelSize, run.script,
                                                std::string(layout.RunText(run))},
                                         metrics);
        if (!surface) continue;
        const int left = static_cast<int>(std::lround(run.x));
        // The line's baseline is shared, metrics.baseline is the run's own: a line top of 10 with
        // baseline 30 puts a run with baseline 28 at 12.
        const int top = static_cast<int>(std::lround(line.top + line.baseline)) - metrics.baseline;
        minX = std::min(minX, left);
        minY = std::min(minY, top);
        // Right and bottom edges are exclusive, so the image size is a plain difference.
        maxX = std::max(maxX, left + surface->w);
        maxY = std::max(maxY, top + surface->h);
        placed.push_back({std::move(surface), left, top, run.color});
    }
    // With nothing placed the limits still hold INT_MAX and INT_MIN, and subtracting them would
    // overflow.
    if (placed.empty()) return image;

    image.x = minX;
    image.y = minY;
    image.width = maxX - minX;
    image.height = maxY - minY;
    // Zero alpha marks a pixel as still empty, which the blend loop relies on.
    image.pixels.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    for (const Placed& p : placed) {
        SDL_Surface* s = p.surface.get();
        SDL_LockSurface(s);
        const uint32_t colorAlpha = p.color.a;
        const uint8_t src[3] = {p.color.r, p.color.g, p.color.b};
        for (int sy = 0; sy < s->h; ++sy) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + sy * s->pitch);
            uint8_t* out =
                &image.pixels[(static_cast<size_t>(p.top - minY + sy) * image.width + (p.left - minX)) * 4];
            for (int sx = 0; sx < s->w; ++sx, out += 4) {
                const uint32_t coverage = row[sx] >> 24;
                if (coverage == 0) continue;
                // Adding 127 rounds to nearest: coverage 128 with colour alpha 128 gives 16511 /
                // 255 = 64.
                const uint32_t a = (coverage * colorAlpha + 127) / 255;
                if (out[3] == 0) {
                    // Runs rarely overlap: most pixels land on an empty spot.
                    out[0] = src[0], out[1] = src[1], out[2] = src[2];
                    out[3] = static_cast<uint8_t>(a);
                    continue;
                }
                const float sa = a / 255.0f;
                const float da = out[3] / 255.0f;
                // Source-over on straight alpha, so colours are weighted by alpha and divided by
                // the result. The divisor cannot be zero because out[3] is nonzero here. Alpha 128
                // over 128 gives 192.
                const float oa = sa + da * (1 - sa);
                for (int c = 0; c < 3; ++c) {
                    out[c] = static_cast<uint8_t>((src[c] * sa + out[c] * da * (1 - sa)) / oa + 0.5f);
                }
                out[3] = static_cast<uint8_t>(oa * 255 + 0.5f);
            }
        }
        SDL_UnlockSurface(s);
    }
    return image;
}

bool BlendTextImage(const TextImage& image, SDL_Surface* target, int x, int y) {
    if (!target) return false;
    if (image.Empty()) return true;
    // The surface borrows the image's pixels without copying them, so it must not outlive the
    // image. The blit only reads them.
    SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()),
                                                         image.width, image.height, 32, image.Pitch(),
                                                         SDL_PIXELFORMAT_RGBA32));
    if (!source) {
        Log::Error(std::string("Text image: ") + SDL_GetError());
        return false;
    }
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect dest{x, y, image.width, image.height};
    return SDL_BlitSurface(source.get(), nullptr, target, &dest) == 0;
}

bool SaveTextImagePng(const TextImage& image, const std::string& path, TextColor background) {
    // An empty image still produces a file: one pixel of background.
    const int w = std::max(1, image.width), h = std::max(1, image.height);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Error(std::string("Text image: ") + SDL_GetError());
        return false;
    }
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGBA(surface->format, background.r, background.g, background.b, background.a));
    if (!BlendTextImage(image, surface.get(), 0, 0)) return false;
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        Log::Error("Text image: cannot write " + path + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
