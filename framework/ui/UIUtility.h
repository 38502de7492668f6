#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Orlenta {

// Sprites of the UI and scene atlases, through the resource manager.
class UIUtility {
public:
    // The sprite `spriteName` of the UI atlas
    // "Assets/GameRes/Sprites/Atlas/UI/" + atlasName + ".spriteatlas"; none when missing.
    static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& atlasName,
                                                      const std::string& spriteName);
    // The same from the scene atlases ("Assets/GameRes/Sprites/Atlas/Scene/...").
    static std::shared_ptr<engine::Sprite> LoadSceneSprite(const std::string& atlasName,
                                                           const std::string& spriteName);
    // LoadSprite("Icon", iconName).
    static std::shared_ptr<engine::Sprite> GetIcon(const std::string& iconName);
    // Puts LoadSprite(atlasName, spriteName) on `target`, enabled only when a
    // sprite was found; a null image gets nothing and gives none.
    static std::shared_ptr<engine::Sprite> LoadSprite(engine::Image* target, const std::string& atlasName,
                                                      const std::string& spriteName);
};

}  // namespace Orlenta
