#pragma once
// Engine-only: the SDL2_ttf and HarfBuzz side of a font set.
#include <SDL.h>
#include <SDL_ttf.h>
#include <hb.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/FontSet.h"
#include "engine/text/LruCache.h"
#include "engine/text/TextTypes.h"

namespace engine {

// A run of text as the shaper sees it: one font, one script.
struct RunKey {
    int face = 0;
    bool bold = false;
    bool italic = false;
    int pixelSize = 0;
    Script script = Script::Latin;
    std::string text;
    bool operator==(const RunKey&) const = default;
};

struct RunKeyHash {
    size_t operator()(const RunKey& k) const {
        size_t h = std::hash<std::string>{}(k.text);
        h = HashCombine(h, static_cast<size_t>(k.face));
        h = HashCombine(h, static_cast<size_t>(k.pixelSize));
        h = HashCombine(h,
                        (k.bold ? 1u : 0u) | (k.italic ? 2u : 0u) | (static_cast<unsigned>(k.script) << 2));
        return h;
    }
};

// What SDL2_ttf reports for a run: the size of the box it draws into, and
// where the baseline lies inside that box.
struct RunMetrics {
    int width = 0;
    int height = 0;
    int baseline = 0;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Every call that makes SDL2_ttf or HarfBuzz shape a text goes through here.
void CountShapingCall();

struct FontSet::Impl {
    explicit Impl(FontSetDescription d);
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    int ClampFace(int face) const;
    const std::string& FilePath(int face, bool bold) const;
    // The open font for a face, weight, slant and size; null when it cannot be opened.
    TTF_Font* Font(int face, bool bold, bool italic, int pixelSize);
    // The same, with the run's script set for the next shaping call.
    TTF_Font* PreparedFont(const RunKey& key);
    // The bytes of a font file, read once and shared by every size (and by
    // other font sets that use the same file); null when unreadable.
    std::shared_ptr<const std::string> FileBytes(const std::string& path);
    // A HarfBuzz font over the same file, in font units; null when unreadable.
    hb_font_t* Harfbuzz(int face, bool bold);

    // Measures a run (cached).
    RunMetrics Measure(const RunKey& key);
    // Draws a run in white with coverage in alpha (ARGB8888); null when the run has no ink box.
    SurfacePtr Render(const RunKey& key, RunMetrics& metrics);

    // How far the run's ink rises above the font's ascent, in pixels, found by
    // shaping it with HarfBuzz; SDL2_ttf grows its box for such runs without saying where.
    int TopOverflow(const RunKey& key, int ascent);

    FontSetDescription description;
    bool ttfReady = false;

    struct TtfFontDeleter {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };
    struct HbFontDeleter {
        void operator()(hb_font_t* f) const { hb_font_destroy(f); }
    };
    // Declared before the fonts that read from them, so they go after them.
    std::unordered_map<std::string, std::shared_ptr<const std::string>> files;
    std::unordered_map<uint64_t, std::unique_ptr<TTF_Font, TtfFontDeleter>> fonts;
    std::unordered_map<int, std::unique_ptr<hb_font_t, HbFontDeleter>> harfbuzz;
    LruCache<RunKey, RunMetrics, RunKeyHash> runs{16384};
};

}  // namespace engine
