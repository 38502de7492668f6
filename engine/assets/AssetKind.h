#pragma once
#include <optional>
#include <string_view>

namespace engine {

// What an address holds, which decides how it is loaded and what the result is:
//   Text        .json .txt .csv .bytes and anything unknown  -> TextAsset
//   Config      .asset (JSON)                                -> ConfigAsset (or the type it names)
//   Template    .prefab (JSON node document)                 -> TemplateAsset (once the builder is set)
//   Scene       .scene (JSON node document)                  -> JsonDocument unless a loader is set
//   SpriteAtlas .spriteatlas (JSON listing SVG sprites)      -> SpriteAtlas
//   AudioClip   .wav .ogg .mp3 .flac                         -> AudioClipData
//   FontSet     .fontset (JSON list of faces)                -> FontSet
//   Font        .ttf .otf                                    -> FontFile
//   Image       .png .jpg .jpeg .bmp .svg                    -> Texture
enum class AssetKind { Text, Config, Template, Scene, SpriteAtlas, AudioClip, FontSet, Font, Image };

inline constexpr int kAssetKindCount = 9;

// "text", "config", "template", "scene", "atlas", "audio", "fontset", "font", "image".
std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromName(std::string_view name);
// The kind an address has by its extension (Text when unknown).
AssetKind AssetKindFromAddress(std::string_view address);
// Whether the kind's file is a JSON document that is parsed before its loader runs.
bool AssetKindIsJson(AssetKind kind);

}  // namespace engine
