#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/LruCache.h"
#include "engine/text/TextImage.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextTypes.h"

namespace engine {

class FontSet;

// Everything that decides how a text looks.
struct TextRequest {
    std::shared_ptr<FontSet> fonts;
    std::string text;  // markup, or plain text when settings.richText is false
    TextSettings settings;
    float boxWidth = 0;
    float boxHeight = 0;
};

// Laid-out and drawn texts, keyed by (font set, text, settings, box). Asking
// again for an unchanged text returns the same objects without shaping or
// drawing anything. Entries used longest ago are dropped past the capacity
// (entries) or the pixel budget (bytes); what a caller still holds stays
// valid. Main thread only.
class TextCache {
public:
    explicit TextCache(size_t capacity = 512, size_t imageBudgetBytes = 64u << 20);

    // Null when the request has no font set.
    std::shared_ptr<const TextLayout> Layout(const TextRequest& request);
    // The layout (as Layout returns it) drawn into pixels.
    std::shared_ptr<const TextImage> Image(const TextRequest& request);

    struct Stats {
        uint64_t layoutHits = 0, layoutMisses = 0;
        uint64_t imageHits = 0, imageMisses = 0;
    };
    const Stats& GetStats() const { return _stats; }
    size_t LayoutCount() const { return _layouts.Size(); }
    size_t ImageCount() const { return _images.Size(); }
    size_t ImageBytes() const { return _images.Cost(); }
    void Clear();

    struct Key {
        uint64_t fonts = 0;
        std::string text;
        TextSettings settings;
        float boxWidth = 0, boxHeight = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

private:
    static Key MakeKey(const TextRequest& request);
    LruCache<Key, std::shared_ptr<const TextLayout>, KeyHash> _layouts;
    LruCache<Key, std::shared_ptr<const TextImage>, KeyHash> _images;
    Stats _stats;
};

// One cache for the whole program, for labels that have nothing better.
TextCache& SharedTextCache();

}  // namespace engine
