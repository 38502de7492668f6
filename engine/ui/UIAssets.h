#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class FontSet;
class Sprite;
class SpriteAtlas;
class Texture;

// How UI components that name their assets in documents get them: a sprite
// of an atlas by the atlas's address and the sprite's name, a font set by
// its address. The defaults load through the asset system (waiting for the
// load) and keep what is in use; the framework may install its own
// resolvers (its resource manager) instead.
namespace UIAssets {
using SpriteResolver =
    std::function<std::shared_ptr<Sprite>(const std::string& atlas, const std::string& name)>;
using FontResolver = std::function<std::shared_ptr<FontSet>(const std::string& address)>;

void SetSpriteResolver(SpriteResolver resolver);  // empty: the default
void SetFontResolver(FontResolver resolver);
// Told when the default loaders cannot load an asset a UI component names
// (broken content): the address and the reason. The game stops on it.
using FailureHook = std::function<void(const std::string& address, const std::string& error)>;
void SetFailureHook(FailureHook hook);

[[nodiscard]] std::shared_ptr<Sprite> LoadSprite(const std::string& atlasAddress,
                                                 const std::string& spriteName);
// The atlas LoadSprite looks sprites up in. The cache keeps atlases only
// while someone holds them: a caller that changes sprites of one atlas now
// and then holds it so that it is not loaded again each time. Null when a
// resolver is installed (it keeps its own) or the atlas does not load.
[[nodiscard]] std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& atlasAddress);
[[nodiscard]] std::shared_ptr<FontSet> LoadFontSet(const std::string& address);
// An image file (.png, .svg, ...) as a texture, through the asset system.
[[nodiscard]] std::shared_ptr<Texture> LoadTexture(const std::string& address);

// The font set labels use when they name none ("Assets/GameRes/Fonts/NotoSans.fontset"
// unless set): Latin first, then Devanagari and Thai.
std::shared_ptr<FontSet> DefaultFontSet();
void SetDefaultFontSet(std::shared_ptr<FontSet> fonts);
inline constexpr const char* kDefaultFontAddress = "Assets/GameRes/Fonts/NotoSans.fontset";
}  // namespace UIAssets

}  // namespace engine
