#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAtlas.h"

namespace engine {

// One sprite of an atlas document.
struct AtlasSpriteSource {
    std::string name;
    std::string file;  // address of the SVG
    int width = 0;     // pixels to rasterise at; 0 with height 0: the SVG's own size
    int height = 0;
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
};

// A ".spriteatlas" document:
//   {"name":"Icon",                      (optional: the file's stem)
//    "pixelsPerUnit":100,                (optional, for every sprite)
//    "sprites":[{"name":"ico_coin",
//                "file":"Assets/GameRes/Sprites/UI/Icon/ico_coin.svg",  (or a name beside the atlas)
//                "size":[96,96], "pivot":[0.5,0.5],
//                "border":[l,t,r,b]}]}   (optional nine-slice border)
struct AtlasDocument {
    std::string name;
    std::vector<AtlasSpriteSource> sprites;
};

namespace SpriteAtlasLoader {

inline constexpr int kMaxPageSize = 2048;
inline constexpr int kPadding = 1;  // each sprite gets 1 px of its own edge around it

[[nodiscard]] std::optional<AtlasDocument> ParseDocument(const nlohmann::json& doc,
                                                         std::string_view atlasAddress, std::string* error);

// Rasterises every SVG at its size and packs the sprites into as few pages of
// at most kMaxPageSize squared as fit. None with one error line (naming the
// atlas and the sprite) on any failure.
[[nodiscard]] std::shared_ptr<SpriteAtlas> Build(const AtlasDocument& document, std::string_view atlasAddress,
                                                 std::string* error);

// An SVG rasterised at width x height (0, 0: its own size; a box of another
// aspect is fitted and centred), as RGBA rows top down.
struct RasterImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};
[[nodiscard]] std::optional<RasterImage> RasterizeSvg(std::string_view svg, int width, int height,
                                                      std::string* error);
// A PNG, JPEG, BMP or SVG file's bytes decoded to RGBA.
[[nodiscard]] std::optional<RasterImage> DecodeImage(std::string_view bytes, bool isSvg, std::string* error);

}  // namespace SpriteAtlasLoader
}  // namespace engine
