#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/TextTypes.h"

struct SDL_Surface;

namespace engine {

struct TextLayout;

// The pixels of a drawn text: straight (not premultiplied) alpha, bytes in
// R, G, B, A order (SDL_PIXELFORMAT_RGBA32), rows of width * 4 bytes. The
// image covers the ink of every run and is placed at (x, y) from the top-left
// corner of the text's box (negative or past the box when the text
// overflows it).
struct TextImage {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
    int Pitch() const { return width * 4; }
    // The pixel at image coordinates; transparent outside.
    TextColor PixelAt(int px, int py) const;
};

// Draws every run of the layout in its colour (SDL2_ttf renders each run
// once, with its script set).
TextImage RasterizeText(const TextLayout& layout);

// Blends the image over a surface, its top-left corner at (x, y) of the surface.
bool BlendTextImage(const TextImage& image, SDL_Surface* target, int x, int y);

// Writes the image over a solid background as a PNG file.
bool SaveTextImagePng(const TextImage& image, const std::string& path, TextColor background);

}  // namespace engine
