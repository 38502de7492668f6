#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

namespace Orlenta {

// One loaded sprite atlas and the sprites taken from it (the first sprite
// object of each name is kept and handed out again).
class SpriteAtlasHandle {
public:
    SpriteAtlasHandle() = default;
    explicit SpriteAtlasHandle(std::shared_ptr<engine::SpriteAtlas> atlas_) : atlas(std::move(atlas_)) {}

    std::shared_ptr<engine::SpriteAtlas> atlas;

    // The sprite `name`; none, with the error line
    // "精灵图获取失败 ---> 精灵图集【atlas】中未找到图片【name】", when the atlas has
    // none (nothing is cached, so the next request asks the atlas again).
    std::shared_ptr<engine::Sprite> Get(const std::string& name);
    // Forgets every cached sprite.
    void Clear();
    size_t CachedCount() const { return _spriteCache.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> _spriteCache;
};

}  // namespace Orlenta
