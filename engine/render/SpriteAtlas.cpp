/*
 * Finds packed sprites through a name-to-index map and builds a Sprite from the entry and its
 * page.
 */
#include "engine/render/SpriteAtlas.h"

#include <utility>

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name, std::vector<std::shared_ptr<Texture>> pages,
                         std::vector<SpriteAtlasEntry> sprites)
    : _name(std::move(name)), _pages(std::move(pages)), _sprites(std::move(sprites)) {
    // emplace keeps the first index when a name repeats, so later duplicates are reachable only
    // through Entries().
    for (size_t i = 0; i < _sprites.size(); ++i) _byName.emplace(_sprites[i].name, i);
}

const SpriteAtlasEntry* SpriteAtlas::FindEntry(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : &_sprites[it->second];
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const SpriteAtlasEntry* e = FindEntry(name);
    // A page index outside the page list gives null, as an unknown name does.
    if (!e || e->page < 0 || static_cast<size_t>(e->page) >= _pages.size()) return nullptr;
    return std::make_shared<Sprite>(_pages[e->page], e->rect, e->pivot, e->name, e->pixelsPerUnit, e->border);
}

}  // namespace engine
