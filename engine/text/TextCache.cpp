/*
 * Keeps laid-out and drawn texts, so that asking again for an unchanged text costs one lookup.
 * Both stores use the same key, built from the whole request, and a drawing that is not stored is
 * made from the layout, which is looked up in its own store first.
 */
#include "engine/text/TextCache.h"

#include <bit>

#include "engine/text/FontSet.h"

namespace engine {

namespace {

size_t HashFloat(float f) {
    return std::hash<uint32_t>{}(std::bit_cast<uint32_t>(f));
}

size_t HashSettings(const TextSettings& s) {
    size_t h = HashFloat(s.fontSize);
    h = HashCombine(h, HashFloat(s.scale));
    h = HashCombine(h, HashFloat(s.lineSpacing));
    // Red is widened before the shift: as an int, a value of 128 or more shifted by 24 would not
    // fit.
    h = HashCombine(
        h, (static_cast<size_t>(s.color.r) << 24) | (s.color.g << 16) | (s.color.b << 8) | s.color.a);
    // The four flags take bits 0 to 3, the alignments start at bits 4 and 8; bold with wrap gives
    // 5 in the low bits.
    h = HashCombine(h, (s.bold ? 1u : 0u) | (s.italic ? 2u : 0u) | (s.wrap ? 4u : 0u) |
                           (s.richText ? 8u : 0u) | (static_cast<unsigned>(s.horizontal) << 4) |
                           (static_cast<unsigned>(s.vertical) << 8));
    return h;
}

}  // namespace

size_t TextCache::KeyHash::operator()(const Key& key) const {
    size_t h = std::hash<std::string>{}(key.text);
    h = HashCombine(h, std::hash<uint64_t>{}(key.fonts));
    h = HashCombine(h, HashSettings(key.settings));
    h = HashCombine(h, HashFloat(key.boxWidth));
    h = HashCombine(h, HashFloat(key.boxHeight));
    return h;
}

TextCache::TextCache(size_t capacity, size_t imageBudgetBytes)
    : _layouts(capacity), _images(capacity, imageBudgetBytes) {}

TextCache::Key TextCache::MakeKey(const TextRequest& request) {
    return Key{request.fonts ? request.fonts->Id() : 0, request.text, request.settings, request.boxWidth,
               request.boxHeight};
}

std::shared_ptr<const TextLayout> TextCache::Layout(const TextRequest& request) {
    if (!request.fonts) return nullptr;
    const Key key = MakeKey(request);
    if (auto* hit = _layouts.Find(key)) {
        ++_stats.layoutHits;
        return *hit;
    }
    ++_stats.layoutMisses;
    auto layout =
        LayoutText(request.fonts, request.text, request.settings, request.boxWidth, request.boxHeight);
    // Layouts go in at cost 0, so only the number of entries limits them.
    _layouts.Insert(key, layout);
    return layout;
}

std::shared_ptr<const TextImage> TextCache::Image(const TextRequest& request) {
    if (!request.fonts) return nullptr;
    const Key key = MakeKey(request);
    if (auto* hit = _images.Find(key)) {
        ++_stats.imageHits;
        return *hit;
    }
    ++_stats.imageMisses;
    // Not null, since the font set was checked above. This call also counts as a layout hit or
    // miss.
    const auto layout = Layout(request);
    auto image = std::make_shared<const TextImage>(RasterizeText(*layout));
    _images.Insert(key, image, image->pixels.size());
    return image;
}

void TextCache::Clear() {
    _layouts.Clear();
    _images.Clear();
}

TextCache& SharedTextCache() {
    static TextCache cache;
    return cache;
}

}  // namespace engine
