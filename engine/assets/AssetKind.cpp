/*
 * Translates asset kinds to names and back, and derives a kind from the extension of an address.
 * Both name lookups share one table indexed by the enum's value, so they cannot disagree. The
 * extension is lower-cased before it is compared, and what is not recognised ends as Text.
 */
#include "engine/assets/AssetKind.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

// Must stand in the order of AssetKind, because the enum's value is the index.
constexpr std::array<std::string_view, kAssetKindCount> kNames = {
    "text", "config", "template", "scene", "atlas", "audio", "fontset", "font", "image"};

std::string LowerExtension(std::string_view address) {
    const size_t slash = address.rfind('/');
    const size_t dot = address.rfind('.');
    // A dot before the last slash belongs to a folder: "a.b/c" has no extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    std::string ext(address.substr(dot + 1));
    // The cast to unsigned char is needed because std::tolower is undefined for negative values.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

}  // namespace

std::string_view AssetKindName(AssetKind kind) {
    const auto i = static_cast<size_t>(kind);
    return i < kNames.size() ? kNames[i] : std::string_view("text");
}

// The match is exact, case included: "Audio" finds nothing.
std::optional<AssetKind> AssetKindFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<AssetKind>(i);
    return std::nullopt;
}

AssetKind AssetKindFromAddress(std::string_view address) {
    const std::string ext = LowerExtension(address);
    if (ext == "asset") return AssetKind::Config;
    if (ext == "prefab") return AssetKind::Template;
    if (ext == "scene") return AssetKind::Scene;
    if (ext == "spriteatlas") return AssetKind::SpriteAtlas;
    if (ext == "wav" || ext == "ogg" || ext == "mp3" || ext == "flac") return AssetKind::AudioClip;
    if (ext == "fontset") return AssetKind::FontSet;
    if (ext == "ttf" || ext == "otf") return AssetKind::Font;
    if (ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "bmp" || ext == "svg")
        return AssetKind::Image;
    return AssetKind::Text;
}

bool AssetKindIsJson(AssetKind kind) {
    switch (kind) {
        case AssetKind::Config:
        case AssetKind::Template:
        case AssetKind::Scene:
        case AssetKind::SpriteAtlas:
        case AssetKind::FontSet:
            return true;
        // Text, audio, font and image files go to their loaders unparsed.
        default:
            return false;
    }
}

}  // namespace engine
