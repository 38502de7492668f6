#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas;

// Sprites named by data (documents, puppets): an atlas address and a sprite
// name. Atlases are loaded through the asset system on first use (a blocking
// wait) and kept, as are the sprites taken from them, until Clear. Main thread.
namespace SpriteSource {

// The sprite; null (logged once per atlas or sprite) when either is missing.
std::shared_ptr<Sprite> Find(std::string_view atlasAddress, std::string_view spriteName);
// The atlas; null (logged) when it cannot be loaded.
std::shared_ptr<SpriteAtlas> Atlas(std::string_view atlasAddress);
// Uses `atlas` for `address` without loading anything (tests, tools).
void Provide(std::string address, std::shared_ptr<SpriteAtlas> atlas);
void Clear();

}  // namespace SpriteSource
}  // namespace engine
