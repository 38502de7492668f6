/*
 * Turns an atlas name and a sprite name into a sprite: AAPathPrefix makes an optional address of
 * the atlas name, and FromAtlas hands a present address to the resource manager or gives null for
 * an absent one without trying a load. The overload that takes an image builds on the plain one
 * and also puts the result on its target.
 */
#include "framework/ui/UIUtility.h"

#include "framework/AAPath.h"
#include "framework/ResourceManager.h"

namespace Orlenta {

namespace {
std::shared_ptr<engine::Sprite> FromAtlas(const std::optional<std::string>& atlas,
                                          const std::string& spriteName) {
    // An atlas name that is no safe address has had its error line written.
    if (!atlas) return nullptr;
    return ResourceManager::Instance()->LoadSprite(*atlas, spriteName);
}
}  // namespace

std::shared_ptr<engine::Sprite> UIUtility::LoadSprite(const std::string& atlasName,
                                                      const std::string& spriteName) {
    return FromAtlas(AAPathPrefix::UIAtlas(atlasName), spriteName);
}

std::shared_ptr<engine::Sprite> UIUtility::LoadSceneSprite(const std::string& atlasName,
                                                           const std::string& spriteName) {
    return FromAtlas(AAPathPrefix::SceneAtlas(atlasName), spriteName);
}

std::shared_ptr<engine::Sprite> UIUtility::GetIcon(const std::string& iconName) {
    return LoadSprite("Icon", iconName);
}

std::shared_ptr<engine::Sprite> UIUtility::LoadSprite(engine::Image* target, const std::string& atlasName,
                                                      const std::string& spriteName) {
    if (!target) return nullptr;
    std::shared_ptr<engine::Sprite> sprite = LoadSprite(atlasName, spriteName);
    target->SetSprite(sprite);
    // A failed load disables the image as well as clearing its sprite, and a later successful call
    // on the same image enables it again.
    target->SetEnabled(sprite != nullptr);
    return sprite;
}

}  // namespace Orlenta
