/*
 * Looks sprites up in a cache by name and asks the atlas only on a miss.
 */
#include "framework/SpriteAtlasHandle.h"

#include "framework/GameLogger.h"

namespace Orlenta {

std::shared_ptr<engine::Sprite> SpriteAtlasHandle::Get(const std::string& name) {
    if (auto it = _spriteCache.find(name); it != _spriteCache.end()) return it->second;
    std::shared_ptr<engine::Sprite> sprite = atlas ? atlas->GetSprite(name) : nullptr;
    if (!sprite) {
        GameLogger::LogError("精灵图获取失败 ---> 精灵图集【" + (atlas ? atlas->Name() : std::string()) +
                             "】中未找到图片【" + name + "】");
        return nullptr;
    }
    _spriteCache.emplace(name, sprite);
    return sprite;
}

void SpriteAtlasHandle::Clear() {
    // Sprites still held elsewhere live on. After atlas is replaced, cached names keep answering
    // with the old atlas's sprites until this is called.
    _spriteCache.clear();
}

}  // namespace Orlenta
