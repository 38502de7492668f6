#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// Where one sprite of an atlas lies.
struct SpriteAtlasEntry {
    std::string name;
    int page = 0;    // index into Pages()
    PixelRect rect;  // in the page texture
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
    SpriteBorder border;
};

// A set of sprites packed into one or more page textures. Asking for a
// sprite by name makes a new Sprite object each time (callers cache them).
class SpriteAtlas {
public:
    SpriteAtlas(std::string name, std::vector<std::shared_ptr<Texture>> pages,
                std::vector<SpriteAtlasEntry> sprites);

    const std::string& Name() const { return _name; }
    // A new sprite for `name`; null when the atlas has none of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    bool HasSprite(std::string_view name) const { return FindEntry(name) != nullptr; }
    const SpriteAtlasEntry* FindEntry(std::string_view name) const;

    size_t SpriteCount() const { return _sprites.size(); }
    const std::vector<SpriteAtlasEntry>& Entries() const { return _sprites; }
    const std::vector<std::shared_ptr<Texture>>& Pages() const { return _pages; }

private:
    std::string _name;
    std::vector<std::shared_ptr<Texture>> _pages;
    std::vector<SpriteAtlasEntry> _sprites;
    std::unordered_map<std::string, size_t> _byName;
};

}  // namespace engine
