/*
 * Opens font files through SDL2_ttf and HarfBuzz, and measures or draws runs of text with them. A
 * description, parsed from JSON or passed in directly, goes through Create, which probes the files
 * and keeps the faces that open. Measure and Render take a run key, get a cached font through
 * PreparedFont and Font, and share one cache of run metrics, so each can reuse what the other
 * found. The SDL2_ttf and HarfBuzz fonts read from bytes held by the file cache, so they must be
 * released before it.
 */
#include "engine/text/FontSet.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/text/FontSetInternal.h"

namespace engine {

namespace {

// Counting starts at 1, so no set has the id 0.
std::atomic<uint64_t> g_nextFontSetId{1};

// Root "Assets" and path "a.ttf" give "Assets/a.ttf", with or without a slash at the end of the
// root. An empty path stays empty instead of turning into the root folder.
std::string JoinAssetPath(const std::string& root, const std::string& path) {
    if (path.empty() || path.front() == '/' || root.empty()) return path;
    if (root.back() == '/') return root + path;
    return root + "/" + path;
}

// Packs the face from bit 32 up, the size from bit 2, italic in bit 1 and bold in bit 0: face 1 at
// 16 pixels in bold is 2^32 + 64 + 1. Font clamps the size to 1024 first, so it cannot reach the
// face bits.
uint64_t FontKey(int face, bool bold, bool italic, int pixelSize) {
    return (static_cast<uint64_t>(face) << 32) | (static_cast<uint64_t>(pixelSize) << 2) | (bold ? 1u : 0u) |
           (italic ? 2u : 0u);
}

struct HbBufferDeleter {
    void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
};

}  // namespace

std::optional<FontSetDescription> ParseFontSetDescription(std::string_view json,
                                                          const std::string& assetRoot) {
    // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
    // check turns into an error.
    const nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Font set: the document is not a JSON object");
        return std::nullopt;
    }
    const auto faces = doc.find("faces");
    if (faces == doc.end() || !faces->is_array() || faces->empty()) {
        Log::Error("Font set: \"faces\" must be a non-empty list");
        return std::nullopt;
    }
    FontSetDescription description;
    for (const auto& face : *faces) {
        // One bad face rejects the whole document; nothing is returned from the faces read before
        // it.
        const auto regular = face.is_object() ? face.find("regular") : face.end();
        if (!face.is_object() || regular == face.end() || !regular->is_string() ||
            regular->get<std::string>().empty()) {
            Log::Error("Font set: every face needs a \"regular\" file");
            return std::nullopt;
        }
        FontFaceFiles files;
        files.regular = JoinAssetPath(assetRoot, regular->get<std::string>());
        // "bold" may be missing or an empty string, and both leave files.bold empty. Another type,
        // null included, is an error.
        if (const auto bold = face.find("bold"); bold != face.end()) {
            if (!bold->is_string()) {
                Log::Error("Font set: \"bold\" must be a file path");
                return std::nullopt;
            }
            if (!bold->get<std::string>().empty())
                files.bold = JoinAssetPath(assetRoot, bold->get<std::string>());
        }
        description.faces.push_back(std::move(files));
    }
    return description;
}

// ---- FontSet::Impl -------------------------------------------------------

FontSet::Impl::Impl(FontSetDescription d) : description(std::move(d)) {
    // SDL2_ttf counts its initialisations, so each set pairs its own TTF_Init with one TTF_Quit,
    // and only if the init succeeded.
    ttfReady = TTF_Init() == 0;
    if (!ttfReady) Log::Error(std::string("Font set: TTF_Init failed: ") + TTF_GetError());
}

FontSet::Impl::~Impl() {
    // Fonts go first because they read from the file bytes, and they must be closed before
    // TTF_Quit.
    fonts.clear();
    harfbuzz.clear();
    files.clear();
    if (ttfReady) TTF_Quit();
}

// With two faces, -1 becomes 0 and 5 becomes 1. With no faces the result is still 0, which is not
// a valid index, so Font and Harfbuzz check for an empty list before calling.
int FontSet::Impl::ClampFace(int face) const {
    const int count = static_cast<int>(description.faces.size());
    return std::clamp(face, 0, std::max(0, count - 1));
}

const std::string& FontSet::Impl::FilePath(int face, bool bold) const {
    const FontFaceFiles& faceFiles = description.faces[ClampFace(face)];
    return bold && !faceFiles.bold.empty() ? faceFiles.bold : faceFiles.regular;
}

// The cache owns the returned font; the pointer is valid until ReleaseCaches or the end of the
// set. Null means the font could not be opened.
TTF_Font* FontSet::Impl::Font(int face, bool bold, bool italic, int pixelSize) {
    if (!ttfReady || description.faces.empty()) return nullptr;
    face = ClampFace(face);
    // Clamping comes before the key is built, so sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    const uint64_t key = FontKey(face, bold, italic, pixelSize);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second.get();
    const std::shared_ptr<const std::string> bytes = FileBytes(FilePath(face, bold));
    TTF_Font* font = nullptr;
    if (bytes) {
        // SDL_RWFromConstMem does not copy the bytes, and the font goes on reading them after this
        // call; the entry in files keeps them alive. The argument 1 hands only the stream to
        // SDL2_ttf to close.
        font =
            TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixelSize);
    }
    if (!font) {
        Log::Error("Font set: cannot open " + FilePath(face, bold) + ": " + TTF_GetError());
        fonts.emplace(key, nullptr);  // do not retry every frame
        return nullptr;
    }
    int style = TTF_STYLE_NORMAL;
    // Emboldening is applied only when the regular file stands in for bold; a real bold file would
    // otherwise be thickened twice. Italic is always synthesised, as a face has no italic file.
    if (bold && description.faces[face].bold.empty()) style |= TTF_STYLE_BOLD;
    if (italic) style |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, style);
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    fonts.emplace(key, std::unique_ptr<TTF_Font, TtfFontDeleter>(font));
    return font;
}

TTF_Font* FontSet::Impl::PreparedFont(const RunKey& key) {
    TTF_Font* font = Font(key.face, key.bold, key.italic, key.pixelSize);
    // The script is not part of the font cache key, so runs in different scripts share one
    // TTF_Font. It has to be set again for each run, or the run would be shaped with the script of
    // the previous one.
    if (font) TTF_SetFontScriptName(font, ScriptTag(key.script));
    return font;
}

// Two levels of cache: files holds strong references for this set, the static map only weak ones,
// so the bytes are freed when the last holder lets go. A failed read is not stored in files.
std::shared_ptr<const std::string> FontSet::Impl::FileBytes(const std::string& path) {
    if (auto it = files.find(path); it != files.end()) return it->second;
    // Shared across font sets: the Latin languages' set holds the same
    // Devanagari and Thai files as the Hindi and Thai sets.
    static std::unordered_map<std::string, std::weak_ptr<const std::string>> shared;
    // A path not seen before and one whose bytes were already freed both give null here, and the
    // file is read again.
    std::shared_ptr<const std::string> bytes = shared[path].lock();
    if (!bytes) {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        const Sint64 size = rw ? SDL_RWsize(rw) : -1;
        if (size > 0) {
            std::string data(static_cast<size_t>(size), '\0');
            // A short read counts as a failure, so a truncated font is never cached.
            if (SDL_RWread(rw, data.data(), 1, data.size()) == data.size()) {
                bytes = std::make_shared<const std::string>(std::move(data));
            }
        }
        if (rw) SDL_RWclose(rw);
        if (!bytes) {
            Log::Error("Font set: cannot read " + path);
            return nullptr;
        }
        shared[path] = bytes;
    }
    files.emplace(path, bytes);
    return bytes;
}

// One font per face and weight, with no pixel size: HarfBuzz's default scale is the face's units
// per em, so positions come out in font units and TopOverflow scales them. A null result is cached
// too.
hb_font_t* FontSet::Impl::Harfbuzz(int face, bool bold) {
    if (description.faces.empty()) return nullptr;
    face = ClampFace(face);
    // Face 3 gives key 6 for regular and 7 for bold.
    const int key = face * 2 + (bold ? 1 : 0);
    if (auto it = harfbuzz.find(key); it != harfbuzz.end()) return it->second.get();
    hb_font_t* font = nullptr;
    const std::shared_ptr<const std::string> bytes = FileBytes(FilePath(face, bold));
    if (bytes) {
        // The read-only mode makes the blob point at the bytes without copying them, so files must
        // hold them for as long as this font lives.
        hb_blob_t* blob = hb_blob_create(bytes->data(), static_cast<unsigned>(bytes->size()),
                                         HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        hb_face_t* hbFace = hb_face_create(blob, 0);
        font = hb_font_create(hbFace);
        // The font holds its own reference to the face, and the face to the blob, so the local
        // references can be dropped here.
        hb_face_destroy(hbFace);
        hb_blob_destroy(blob);
    } else {
        Log::Error("Font set: HarfBuzz cannot read " + FilePath(face, bold));
    }
    harfbuzz.emplace(key, std::unique_ptr<hb_font_t, HbFontDeleter>(font));
    return font;
}

// Tells by how many pixels the highest glyph of the run rises above the ascent, by shaping the
// text again and looking at the glyph boxes. The result is negative when the run stays below the
// ascent, so callers clamp it. It is 0 without a font, text or visible glyphs.
int FontSet::Impl::TopOverflow(const RunKey& key, int ascent) {
    hb_font_t* font = Harfbuzz(key.face, key.bold);
    if (!font || key.text.empty()) return 0;
    std::unique_ptr<hb_buffer_t, HbBufferDeleter> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), key.text.data(), static_cast<int>(key.text.size()), 0,
                       static_cast<int>(key.text.size()));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), hb_script_from_string(ScriptTag(key.script), -1));
    CountShapingCall();
    hb_shape(font, buffer.get(), nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer.get(), &count);
    int64_t top = 0;
    bool any = false;
    hb_position_t y = 0;
    for (unsigned i = 0; i < count; ++i) {
        hb_glyph_extents_t extents{};
        // After shaping, codepoint holds a glyph index. Glyphs of zero height, such as spaces,
        // have no top edge to compare.
        if (hb_font_get_glyph_extents(font, info[i].codepoint, &extents) && extents.height != 0) {
            const int64_t glyphTop = static_cast<int64_t>(y) + pos[i].y_offset + extents.y_bearing;
            // The first visible glyph sets the top even when it is negative; starting from 0 would
            // hide a run that lies wholly below the baseline.
            top = any ? std::max(top, glyphTop) : glyphTop;
            any = true;
        }
        y += pos[i].y_advance;
    }
    if (!any) return 0;
    const double upem = hb_face_get_upem(hb_font_get_face(font));
    // With 1000 units per em, a top of 1130 at 20 pixels is 22.6, rounded up to 23; an ascent of
    // 21 then gives an overflow of 2.
    const int topPixels = static_cast<int>(std::ceil(static_cast<double>(top) * key.pixelSize / upem));
    return topPixels - ascent;
}

// Empty text still gets the font's height and ascent. When no font can be opened, the default
// metrics are returned and not cached.
RunMetrics FontSet::Impl::Measure(const RunKey& key) {
    if (const RunMetrics* cached = runs.Find(key)) return *cached;
    RunMetrics metrics;
    TTF_Font* font = PreparedFont(key);
    if (!font) return metrics;
    metrics.height = TTF_FontHeight(font);
    metrics.baseline = TTF_FontAscent(font);
    if (!key.text.empty()) {
        int w = 0, h = 0;
        CountShapingCall();
        if (TTF_SizeUTF8(font, key.text.c_str(), &w, &h) == 0) {
            metrics.width = w;
            if (h > metrics.height) {
                const int extra = h - metrics.height;
                // The run may be taller than the font's line, and the extra rows are split between
                // top and bottom. With a font height of 27, a run height of 31 and an overflow of
                // 2, the baseline moves down by 2 and the other 2 rows lie below. The clamp keeps
                // the shift within the extra rows.
                metrics.baseline += std::clamp(TopOverflow(key, metrics.baseline), 0, extra);
                metrics.height = h;
            }
        }
    }
    runs.Insert(key, metrics);
    return metrics;
}

SurfacePtr FontSet::Impl::Render(const RunKey& key, RunMetrics& metrics) {
    // Reset first, so a caller that gets an empty surface does not read metrics left from an
    // earlier run.
    metrics = RunMetrics{};
    TTF_Font* font = PreparedFont(key);
    if (!font || key.text.empty()) return {};
    CountShapingCall();
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return {};
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // The converted copy is made before reset frees the old surface, so the source is still
        // valid during the call.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!surface) return {};
    }
    // Metrics already measured take precedence, so drawing uses the same baseline as layout.
    // Otherwise they are worked out from the surface and stored, which spares a later Measure the
    // shaping.
    if (const RunMetrics* cached = runs.Find(key)) {
        metrics = *cached;
    } else {
        metrics.width = surface->w;
        metrics.height = surface->h;
        metrics.baseline = TTF_FontAscent(font);
        const int extra = surface->h - TTF_FontHeight(font);
        if (extra > 0) metrics.baseline += std::clamp(TopOverflow(key, metrics.baseline), 0, extra);
        runs.Insert(key, metrics);
    }
    return surface;
}

// ---- FontSet -------------------------------------------------------------

FontSet::FontSet(std::unique_ptr<Impl> impl) : _impl(std::move(impl)), _id(g_nextFontSetId++) {}

// Defined here because deleting Impl needs its full type, which the public header only declares.
FontSet::~FontSet() = default;

std::shared_ptr<FontSet> FontSet::Create(FontSetDescription description) {
    if (description.faces.empty()) {
        Log::Error("Font set: no faces");
        return nullptr;
    }
    // Impl is built before the probes because its constructor initialises SDL2_ttf, which
    // TTF_OpenFont needs.
    auto impl = std::make_unique<Impl>(std::move(description));
    if (!impl->ttfReady) return nullptr;
    // A face that cannot be opened is left out (its script falls back to the
    // other faces) and a missing bold is drawn from the regular file: one
    // missing file never blanks the text the others can draw.
    auto opens = [](const std::string& path) {
        TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
        if (!probe) {
            Log::Error("Font set: cannot open " + path + ": " + TTF_GetError() +
                       "; the set goes on without it");
            return false;
        }
        TTF_CloseFont(probe);
        return true;
    };
    std::vector<FontFaceFiles> usable;
    for (FontFaceFiles& files : impl->description.faces) {
        if (!opens(files.regular)) continue;
        if (!files.bold.empty() && !opens(files.bold)) files.bold.clear();
        usable.push_back(std::move(files));
    }
    if (usable.empty()) {
        Log::Error("Font set: none of its faces can be opened");
        return nullptr;
    }
    // Dropping a face shifts the ones after it: if the second of three fails, the third becomes
    // index 1. Face numbers therefore refer to Description(), not to the list passed in.
    impl->description.faces = std::move(usable);
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<FontSet>(new FontSet(std::move(impl)));
}

std::shared_ptr<FontSet> FontSet::FromJson(std::string_view json, const std::string& assetRoot) {
    auto description = ParseFontSetDescription(json, assetRoot);
    if (!description) return nullptr;
    return Create(std::move(*description));
}

// Relative font paths are joined to assetRoot, not to the folder of the fontset file.
std::shared_ptr<FontSet> FontSet::FromFile(const std::string& fontsetPath, const std::string& assetRoot) {
    std::ifstream in(fontsetPath, std::ios::binary);
    if (!in) {
        Log::Error("Font set: cannot read " + fontsetPath);
        return nullptr;
    }
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromJson(json, assetRoot);
}

const FontSetDescription& FontSet::Description() const {
    return _impl->description;
}

int FontSet::FaceCount() const {
    return static_cast<int>(_impl->description.faces.size());
}

bool FontSet::HasGlyph(int face, bool bold, char32_t codepoint) const {
    // Refused here because Font would clamp the index and answer with the coverage of another
    // face.
    if (face < 0 || face >= FaceCount()) return false;
    // Coverage does not depend on size: ask the smallest font we may already have open.
    TTF_Font* font = _impl->Font(face, bold, false, 16);
    return font && TTF_GlyphIsProvided32(font, codepoint) != 0;
}

// The face index is clamped, so one out of range gives the metrics of the nearest face. The result
// is 0 when the font cannot be opened; LineHeight works the same way.
int FontSet::Ascent(int face, bool bold, int pixelSize) const {
    TTF_Font* font = _impl->Font(face, bold, false, pixelSize);
    return font ? TTF_FontAscent(font) : 0;
}

int FontSet::LineHeight(int face, bool bold, int pixelSize) const {
    TTF_Font* font = _impl->Font(face, bold, false, pixelSize);
    return font ? TTF_FontHeight(font) : 0;
}

size_t FontSet::OpenFontCount() const {
    // Failed opens stay in the map as null entries and are not counted.
    return static_cast<size_t>(std::count_if(_impl->fonts.begin(), _impl->fonts.end(),
                                             [](const auto& kv) { return kv.second != nullptr; }));
}

size_t FontSet::MeasuredRunCount() const {
    return _impl->runs.Size();
}

// Pointers obtained earlier from Font or Harfbuzz dangle after this. The description and the id
// stay, so later calls open the files again, including those that had failed before.
void FontSet::ReleaseCaches() {
    // Same order as in the destructor: both kinds of font before the bytes they read.
    _impl->fonts.clear();
    _impl->harfbuzz.clear();
    _impl->files.clear();
    _impl->runs.Clear();
}

}  // namespace engine
