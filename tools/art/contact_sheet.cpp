// Contact sheet of sprite atlases, drawn through SDL_image's SVG rasteriser
// (the one the game uses), each sprite at its atlas size and again at a
// smaller scale, labelled by name. Not part of the build:
//   g++ -std=c++20 -O1 tools/art/contact_sheet.cpp -o contact_sheet \
//       $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf)
//   ./contact_sheet [--scale 1] [--small 0.5] [--grey] [--only prefix] out.png <repo root>
//   atlas.spriteatlas...
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One sprite to draw: `file` is already joined to the repo root, and the size is in pixels after
// --scale.
struct Item {
    std::string name, file;
    int w = 0, h = 0;
};

// Returns a surface the caller must free, or null when the file cannot be opened or drawn.
SDL_Surface* Rasterise(const std::string& path, int w, int h) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream ss;
    ss << in.rdbuf();
    // SDL_RWFromConstMem does not copy the bytes, so this string has to outlive `rw`.
    const std::string text = ss.str();
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    // IMG_LoadSizedSVG_RW leaves its stream open, so it is closed here on success and on failure.
    SDL_RWclose(rw);
    if (!s) return nullptr;
    // RGBA32 puts the bytes in the order R, G, B, A on any machine, which Greyscale relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

// Changes the surface in place and expects four bytes per pixel; alpha, the fourth byte, is left
// alone.
void Greyscale(SDL_Surface* s) {
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are found through the pitch, which can be larger than width times four.
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x, p += 4) {
            // Weighted brightness, cut to a whole number: pure red gives 0.299 * 255 = 76.2,
            // stored as 76.
            const uint8_t l = static_cast<uint8_t>(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]);
            p[0] = p[1] = p[2] = l;
        }
    }
    SDL_UnlockSurface(s);
}

}  // namespace

int main(int argc, char** argv) {
    double small = 0.5, big = 1.0;
    bool grey = false;
    std::string only;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--small" && i + 1 < argc)
            small = std::stod(argv[++i]);
        else if (a == "--scale" && i + 1 < argc)
            big = std::stod(argv[++i]);
        else if (a == "--grey")
            grey = true;
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else
            args.push_back(a);
    }
    // The output file, the root and at least one atlas are needed.
    if (args.size() < 3) {
        std::fprintf(stderr,
                     "usage: contact_sheet [--small f] [--grey] [--only prefix] out.png root atlas...\n");
        return 2;
    }
    const std::string out = args[0], root = args[1];
    std::vector<Item> items;
    for (size_t i = 2; i < args.size(); ++i) {
        std::ifstream in(args[i]);
        const auto doc = nlohmann::json::parse(in);
        for (const auto& s : doc["sprites"]) {
            Item it;
            it.name = s["name"];
            // rfind from position 0 can match at the start alone, which makes this a prefix test.
            if (!only.empty() && it.name.rfind(only, 0) != 0) continue;
            it.file = root + "/" + s["file"].get<std::string>();
            // Fractions are cut off: a width of 65 at scale 0.5 becomes 32.
            it.w = static_cast<int>(s["size"][0].get<double>() * big);
            it.h = static_cast<int>(s["size"][1].get<double>() * big);
            items.push_back(it);
        }
    }
    // No subsystem is started, since surfaces in memory need no window.
    SDL_Init(0);
    TTF_Init();
    // A null font is allowed: the sheet is then drawn without names.
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 13);
    const int sheetW = 1600, pad = 12, label = 18;
    // Flow layout: pass 1 measures, pass 2 draws.
    struct Cell {
        // The width spans both copies of the sprite, and the height includes the strip for the
        // name.
        int x, y, w, h;
    };
    std::vector<Cell> cells;
    int x = pad, y = pad, rowH = 0;
    for (const auto& it : items) {
        // The item's width already holds `big`, so it is divided out again: atlas width 100 with
        // big 2 and small 0.5 gives 200 and 50, and a cell of 200 + 12 + 50 = 262. Narrow sprites
        // still get 140, for the name.
        const int sw = static_cast<int>(it.w * small / big), cw = std::max(it.w + pad + sw, 140);
        const int ch = it.h + label;
        // Starts a new row below the tallest cell of the current one: x 1300 with a cell of 300
        // passes 1588 and wraps.
        if (x + cw > sheetW - pad) {
            x = pad;
            y += rowH + pad;
            rowH = 0;
        }
        cells.push_back({x, y, cw, ch});
        x += cw + pad * 2;
        rowH = std::max(rowH, ch);
    }
    // The last row was never added to `y`, so its height is added here.
    const int sheetH = y + rowH + pad;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0xE8, 0xE0, 0xD2, 255));
    int failures = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& it = items[i];
        // Pass 1 pushed one cell for each item, so both lists share an index.
        const Cell& c = cells[i];
        SDL_Rect bg{c.x, c.y, it.w, it.h};
        SDL_FillRect(sheet, &bg, SDL_MapRGBA(sheet->format, 0xF6, 0xF0, 0xE4, 255));
        for (const double f : {1.0, small / big}) {
            const int w = static_cast<int>(it.w * f), h = static_cast<int>(it.h * f);
            SDL_Surface* s = Rasterise(it.file, w, h);
            if (!s) {
                std::fprintf(stderr, "cannot rasterise %s\n", it.file.c_str());
                ++failures;
                // Leaves the small copy out too, so a sprite counts as one failure at most; its
                // name is still drawn.
                break;
            }
            if (grey) Greyscale(s);
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            // Both copies stand on the same bottom line: a copy 50 high beside one 200 high starts
            // 150 lower.
            SDL_Rect dst{f == 1.0 ? c.x : c.x + it.w + pad, c.y + (it.h - s->h), s->w, s->h};
            SDL_BlitSurface(s, nullptr, sheet, &dst);
            SDL_FreeSurface(s);
        }
        if (font) {
            SDL_Surface* t = TTF_RenderUTF8_Blended(font, it.name.c_str(), SDL_Color{0x3B, 0x24, 0x18, 255});
            if (t) {
                SDL_Rect dst{c.x, c.y + it.h + 2, t->w, t->h};
                SDL_BlitSurface(t, nullptr, sheet, &dst);
                SDL_FreeSurface(t);
            }
        }
    }
    IMG_SavePNG(sheet, out.c_str());
    SDL_FreeSurface(sheet);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    std::printf("%zu sprites, %d failures -> %s\n", items.size(), failures, out.c_str());
    // The sheet is saved even when some sprites failed; the exit code tells the two cases apart.
    return failures ? 1 : 0;
}
