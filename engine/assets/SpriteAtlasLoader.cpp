/*
 * Turns a sprite atlas document into finished texture pages in two stages. ParseDocument checks
 * the JSON through the record structs and resolves names, file addresses and defaults into an
 * AtlasDocument. Build reads the SVG files, rasterises them on several threads, packs the pictures
 * and copies them into pages with their edges repeated around them. Both SVG and bitmap decoding
 * end in one shared step that converts an SDL surface to tightly packed RGBA. Failures return an
 * empty result and a message that gains the atlas address, and where known the sprite, on its way
 * up.
 */
#include "engine/assets/SpriteAtlasLoader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <unordered_set>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/AtlasPacker.h"
#include "engine/reflect/FieldJson.h"

namespace engine::SpriteAtlasLoader {
namespace {

// Takes the last path segment without its final extension: "Assets/UI/Icon.v2.spriteatlas" gives
// "Icon.v2", since only the last dot counts.
std::string Stem(std::string_view address) {
    const size_t slash = address.rfind('/');
    std::string_view name = slash == std::string_view::npos ? address : address.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

// Returns a view into the caller's string, without the trailing slash; an address with no slash
// gives an empty view.
std::string_view Folder(std::string_view address) {
    const size_t slash = address.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : address.substr(0, slash);
}

// Takes ownership of the loaded surface and frees it on success and failure alike, so callers must
// not touch it afterwards. A box side of 0 means the surface's own size on that side.
std::optional<RasterImage> FromSurface(SDL_Surface* loaded, int boxW, int boxH, std::string* error) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Fail(error, std::string("pixel conversion failed: ") + SDL_GetError());
        return std::nullopt;
    }
    RasterImage img;
    img.width = boxW > 0 ? boxW : rgba->w;
    img.height = boxH > 0 ? boxH : rgba->h;
    // Zero filling leaves the margins around a smaller picture fully transparent.
    img.rgba.assign(static_cast<size_t>(img.width) * img.height * 4, 0);
    // Centre the rasterised picture in the box (an SVG of another aspect is fitted).
    const int ox = (img.width - rgba->w) / 2, oy = (img.height - rgba->h) / 2;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const int ty = y + oy;
        if (ty < 0 || ty >= img.height) continue;
        // Clips a surface wider than the box equally on both sides. A 100 pixel row in a 96 pixel
        // box has ox = -2, so x0 = 2 and x1 = 98, and the 96 middle pixels land at column 0. Rows
        // are clipped by the ty test above; a 48 pixel high picture in a 96 pixel box starts at
        // row 24.
        const int x0 = std::max(0, -ox), x1 = std::min(rgba->w, img.width - ox);
        if (x1 <= x0) continue;
        // SDL may pad its rows, so the source advances by pitch while the destination rows are
        // exactly width * 4 bytes.
        const auto* src =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch + x0 * 4;
        uint8_t* dst = img.rgba.data() + (static_cast<size_t>(ty) * img.width + (x0 + ox)) * 4;
        std::memcpy(dst, src, static_cast<size_t>(x1 - x0) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

}  // namespace

namespace {

// A sprite as the atlas document writes it.
struct SpriteRecord {
    std::string name;
    std::string file;
    std::vector<float> size;  // [width, height] or none
    Vec2 pivot{0.5f, 0.5f};
    std::vector<int32_t> border;                                    // [left, top, right, bottom] or none
    float pixelsPerUnit = std::numeric_limits<float>::quiet_NaN();  // NaN: the atlas's

    void Describe(FieldVisitor& v) {
        v.Required("name", name);
        v.Required("file", file);
        v.Field("size", size);
        v.Field("pivot", pivot);
        v.Field("border", border);
        v.Field("pixelsPerUnit", pixelsPerUnit);
    }
    // ParseDocument indexes size and border by position and relies on the lengths checked here:
    // size is empty or two numbers, border is empty or four.
    bool Validate(std::string& error) const {
        if (!AssetPaths::IsSafeName(name)) return Fail(&error, "\"name\" must be a plain name");
        // Written as a positive range test so that a NaN fails it.
        const auto inPage = [](float x) { return x >= 1 && x <= kMaxPageSize; };
        if (!size.empty() && (size.size() != 2 || !inPage(size[0]) || !inPage(size[1])))
            return Fail(&error, "sprite " + name + ": \"size\" must be [width, height] in pixels, 1 to " +
                                    std::to_string(kMaxPageSize));
        if (!border.empty() && (border.size() != 4 ||
                                std::any_of(border.begin(), border.end(), [](int32_t x) { return x < 0; })))
            return Fail(&error,
                        "sprite " + name + ": \"border\" must be [left, top, right, bottom] in whole pixels");
        // NaN passes on purpose, since it marks a sprite that takes the atlas's value.
        if (!std::isnan(pixelsPerUnit) && pixelsPerUnit <= 0)
            return Fail(&error, "sprite " + name + ": \"pixelsPerUnit\" must be a positive number");
        return true;
    }
};

// The document's top level; its pixelsPerUnit is the fallback for sprites that give none.
struct AtlasRecord {
    std::string name;  // empty: the file's stem
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
    std::vector<SpriteRecord> sprites;

    void Describe(FieldVisitor& v) {
        v.Field("name", name);
        v.Field("pixelsPerUnit", pixelsPerUnit);
        v.Required("sprites", sprites);
    }
    bool Validate(std::string& error) const {
        if (pixelsPerUnit <= 0) return Fail(&error, "\"pixelsPerUnit\" must be a positive number");
        return true;
    }
};

}  // namespace

// Stops at the first sprite that breaks a rule, so a returned document has unique sprite names and
// file addresses that passed the address check.
std::optional<AtlasDocument> ParseDocument(const nlohmann::json& doc, std::string_view atlasAddress,
                                           std::string* error) {
    const std::string where = std::string(atlasAddress);
    AtlasRecord atlas;
    std::string why;
    if (!ReadRecord(doc, atlas, &why, false)) {
        Fail(error, where + ": " + why);
        return std::nullopt;
    }
    AtlasDocument out;
    out.name = atlas.name.empty() ? Stem(atlasAddress) : atlas.name;
    std::unordered_set<std::string> names;
    for (SpriteRecord& s : atlas.sprites) {
        // Built before the name is moved out of the record below, because later messages still
        // need it.
        const std::string at = where + ": sprite " + s.name;
        if (!names.insert(s.name).second) {
            Fail(error, at + ": the name is used twice");
            return std::nullopt;
        }
        std::string file = std::move(s.file);
        // A file beside the atlas (or below it) is named without "Assets/".
        if (file.rfind(AssetPaths::kAddressPrefix, 0) != 0) {
            // A relative name is checked by itself before the folder goes in front, and the joined
            // address is checked again below. With the atlas at "Assets/UI/Icon.spriteatlas",
            // "ico_coin.svg" becomes "Assets/UI/ico_coin.svg".
            if (!AssetPaths::IsSafeAddress(file, &why)) {
                Fail(error, at + ": " + why);
                return std::nullopt;
            }
            file = std::string(Folder(atlasAddress)) + "/" + file;
        }
        if (!AssetPaths::IsSafeAddress(file, &why)) {
            Fail(error, at + ": " + why);
            return std::nullopt;
        }
        AtlasSpriteSource src;
        src.name = std::move(s.name);
        src.file = std::move(file);
        if (!s.size.empty()) {
            // Fractions are cut off, so 96.7 becomes 96; the lower limit of 1 in Validate keeps
            // the result from reaching 0, which would mean the SVG's own size.
            src.width = static_cast<int>(s.size[0]);
            src.height = static_cast<int>(s.size[1]);
        }
        src.pivot = s.pivot;
        if (!s.border.empty()) src.border = {s.border[0], s.border[1], s.border[2], s.border[3]};
        src.pixelsPerUnit = std::isnan(s.pixelsPerUnit) ? atlas.pixelsPerUnit : s.pixelsPerUnit;
        out.sprites.push_back(std::move(src));
    }
    return out;
}

std::optional<RasterImage> RasterizeSvg(std::string_view svg, int width, int height, std::string* error) {
    // SDL_image leaks a little on text that is no SVG at all; such text never reaches it.
    if (svg.find("<svg") == std::string_view::npos) {
        Fail(error, "the SVG could not be rasterised: no <svg> element");
        return std::nullopt;
    }
    // The stream reads the caller's memory without copying it, so svg must stay alive until the
    // stream is closed below.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) {
        Fail(error, std::string("cannot read the SVG: ") + SDL_GetError());
        return std::nullopt;
    }
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    // The sized SVG loader leaves the stream open, so it is closed here before the result is
    // looked at, which covers the failure path too.
    SDL_RWclose(rw);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        if (surface) SDL_FreeSurface(surface);
        Fail(error, std::string("the SVG could not be rasterised: ") + IMG_GetError());
        return std::nullopt;
    }
    return FromSurface(surface, width, height, error);
}

std::optional<RasterImage> DecodeImage(std::string_view bytes, bool isSvg, std::string* error) {
    // Zero for both sides keeps the SVG's own size.
    if (isSvg) return RasterizeSvg(bytes, 0, 0, error);
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        Fail(error, std::string("cannot read the image: ") + SDL_GetError());
        return std::nullopt;
    }
    // The 1 makes SDL_image close the stream, even when decoding fails, so there is no close here
    // as there is in RasterizeSvg.
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (!surface) {
        Fail(error, std::string("the image could not be decoded: ") + IMG_GetError());
        return std::nullopt;
    }
    return FromSurface(surface, 0, 0, error);
}

// Sources, images, failures, sizes and placements all share the index of the sprite in the
// document; keep them in step when changing any stage. Nothing is returned unless every sprite
// succeeds.
std::shared_ptr<SpriteAtlas> Build(const AtlasDocument& document, std::string_view atlasAddress,
                                   std::string* error) {
    const std::string where = std::string(atlasAddress);
    // Read every file first (the main thread does all file access), then
    // rasterise on a few workers: the rasteriser keeps no shared state.
    const size_t n = document.sprites.size();
    std::vector<std::string> sources(n);
    for (size_t i = 0; i < n; ++i) {
        const auto& s = document.sprites[i];
        auto text = AssetPaths::ReadText(s.file);
        if (!text) {
            Fail(error, where + ": sprite " + s.name + ": cannot read " + s.file);
            return nullptr;
        }
        sources[i] = std::move(*text);
    }
    // Both vectors get their full size before any thread starts. Each worker then writes only the
    // slots of the indexes it claimed, so no lock is needed and no element moves.
    std::vector<std::optional<RasterImage>> images(n);
    std::vector<std::string> failures(n);
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one thread, so a slow sprite holds up
        // only the thread that took it.
        for (size_t i = next++; i < n; i = next++) {
            const auto& s = document.sprites[i];
            images[i] = RasterizeSvg(sources[i], s.width, s.height, &failures[i]);
        }
    };
    // Small atlases stay on the calling thread. From 8 sprites on there are up to 3 helpers,
    // leaving one core for the caller: 2 cores give 1 helper, 8 cores give 3. An unknown core
    // count is reported as 0, which max turns into 1, giving no helpers.
    const size_t workers =
        n < 8 ? 0 : std::min<size_t>(3, std::max(1u, std::thread::hardware_concurrency()) - 1);
    std::vector<std::thread> pool;
    for (size_t w = 0; w < workers; ++w) pool.emplace_back(work);
    // The caller takes sprites as well, so the work gets done even with an empty pool. The joins
    // must come before images and failures are read.
    work();
    for (auto& t : pool) t.join();
    std::vector<AtlasPacker::Size> sizes;
    sizes.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // Failures are looked at in document order after all threads are done, so the sprite
        // reported does not depend on thread timing.
        if (!images[i]) {
            const auto& s = document.sprites[i];
            Fail(error, where + ": sprite " + s.name + " (" + s.file + "): " + failures[i]);
            return nullptr;
        }
        sizes.push_back({images[i]->width, images[i]->height});
    }
    std::string why;
    auto packed = AtlasPacker::Pack(sizes, kMaxPageSize, kPadding, &why);
    if (!packed) {
        Fail(error, where + ": " + why);
        return nullptr;
    }
    std::vector<std::shared_ptr<Texture>> pages;
    for (size_t p = 0; p < packed->pages.size(); ++p) {
        // Round the used extent up to a multiple of 4 (kept within the page limit).
        const int w = std::min(kMaxPageSize, (packed->pages[p].w + 3) & ~3);
        const int h = std::min(kMaxPageSize, (packed->pages[p].h + 3) & ~3);
        auto tex = Texture::Create(w, h, document.name + "#" + std::to_string(p));
        if (!tex) {
            Fail(error, where + ": cannot make a page texture");
            return nullptr;
        }
        pages.push_back(std::move(tex));
    }
    std::vector<SpriteAtlasEntry> entries;
    entries.reserve(document.sprites.size());
    for (size_t i = 0; i < document.sprites.size(); ++i) {
        const auto& s = document.sprites[i];
        const auto& img = *images[i];
        const auto& at = packed->placements[i];
        Texture& page = *pages[at.page];
        const int stride = img.width * 4;
        page.Blit(at.x, at.y, img.width, img.height, img.rgba.data(), stride);
        // Extrude the edges by the padding so filtering at the border reads the sprite's own pixels.
        for (int k = 1; k <= kPadding; ++k) {
            page.Blit(at.x, at.y - k, img.width, 1, img.rgba.data(), stride);
            page.Blit(at.x, at.y + img.height - 1 + k, img.width, 1,
                      img.rgba.data() + static_cast<size_t>(img.height - 1) * stride, stride);
        }
        // The side columns run past the top and bottom by the padding, and the clamp picks the
        // nearest real row there, which fills the four corners with the sprite's corner pixels.
        for (int row = -kPadding; row < img.height + kPadding; ++row) {
            const int sy = std::clamp(row, 0, img.height - 1);
            const uint8_t* line = img.rgba.data() + static_cast<size_t>(sy) * stride;
            for (int k = 1; k <= kPadding; ++k) {
                page.Blit(at.x - k, at.y + row, 1, 1, line, stride);
                page.Blit(at.x + img.width - 1 + k, at.y + row, 1, 1, line + (img.width - 1) * 4, stride);
            }
        }
        SpriteAtlasEntry e;
        e.name = s.name;
        e.page = at.page;
        // The rectangle covers the sprite's own pixels only; the repeated edge lies outside it.
        e.rect = {at.x, at.y, img.width, img.height};
        e.pivot = s.pivot;
        e.pixelsPerUnit = s.pixelsPerUnit;
        e.border = s.border;
        entries.push_back(std::move(e));
    }
    return std::make_shared<SpriteAtlas>(document.name, std::move(pages), std::move(entries));
}

}  // namespace engine::SpriteAtlasLoader
