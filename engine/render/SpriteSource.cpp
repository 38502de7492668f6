/*
 * Caches atlases by address and sprites by address and name, so repeated requests share one
 * object. Find looks in the sprite cache first, then goes through Atlas, which blocks on the asset
 * system when the address is new. Both cache only successes: a failed request is tried again next
 * time, but its error is logged once until Clear.
 */
#include "engine/render/SpriteSource.h"

#include <map>
#include <set>

#include "engine/assets/AssetSystem.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"

namespace engine::SpriteSource {
namespace {

struct Cache {
    std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> atlases;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;  // "address\nname"
    std::set<std::string, std::less<>> reported;
};

Cache& C() {
    static Cache c;
    return c;
}

// Atlas errors use the bare address as key and sprite errors add a newline and the name, so one
// does not silence the other.
void ReportOnce(const std::string& key, const std::string& line) {
    if (C().reported.insert(key).second) Log::Error(line);
}

}  // namespace

std::shared_ptr<SpriteAtlas> Atlas(std::string_view address) {
    if (address.empty()) return nullptr;
    auto& c = C();
    if (auto it = c.atlases.find(address); it != c.atlases.end()) return it->second;
    AssetHandle op = AssetSystem::Get().Load(address);
    op->WaitForCompletion();
    auto atlas = op->ResultAs<SpriteAtlas>();
    if (!atlas) {
        ReportOnce(std::string(address), "Sprite atlas " + std::string(address) + " cannot be loaded: " +
                                             (op->Error().empty() ? "not an atlas" : op->Error()));
        return nullptr;
    }
    c.atlases.emplace(std::string(address), atlas);
    return atlas;
}

std::shared_ptr<Sprite> Find(std::string_view address, std::string_view name) {
    if (address.empty() || name.empty()) return nullptr;
    auto& c = C();
    std::string key = std::string(address) + "\n" + std::string(name);
    if (auto it = c.sprites.find(key); it != c.sprites.end()) return it->second;
    auto atlas = Atlas(address);
    if (!atlas) return nullptr;
    auto sprite = atlas->GetSprite(name);
    if (!sprite) {
        ReportOnce(key,
                   "Sprite atlas " + std::string(address) + " has no sprite '" + std::string(name) + "'");
        return nullptr;
    }
    c.sprites.emplace(std::move(key), sprite);
    return sprite;
}

void Provide(std::string address, std::shared_ptr<SpriteAtlas> atlas) {
    auto& c = C();
    const std::string prefix = address + "\n";
    // Sprites already taken from the address's former atlas are dropped, or Find would keep
    // returning them. The newline in the prefix keeps "ui" from matching "ui2".
    for (auto it = c.sprites.begin(); it != c.sprites.end();)
        it = it->first.compare(0, prefix.size(), prefix) == 0 ? c.sprites.erase(it) : std::next(it);
    c.atlases[std::move(address)] = std::move(atlas);
}

// Sprites still held elsewhere live on, since only the cache's own references are dropped.
void Clear() {
    auto& c = C();
    c.atlases.clear();
    c.sprites.clear();
    c.reported.clear();
}

}  // namespace engine::SpriteSource
