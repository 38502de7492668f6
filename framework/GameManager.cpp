/*
 * Loads the configuration, then its font sets, so that GetFontAsset only searches what is already
 * loaded.
 */
#include "framework/GameManager.h"

#include "framework/ResourceManager.h"

namespace Orlenta {

void GameManager::Init() {
    auto* resources = ResourceManager::Instance();
    Config = resources->LoadAsset<GameConfig>(ConfigPath);
    if (!Config) return;
    // An entry that already holds a font set keeps it; only empty ones are loaded.
    for (LocalFont& font : Config->fonts)
        if (!font.fontAsset) font.fontAsset = resources->LoadAsset<engine::FontSet>(font.fontAssetPath);
}

std::shared_ptr<engine::FontSet> GameManager::GetFontAsset(ELanguage language) const {
    if (!Config) return nullptr;
    for (const LocalFont& font : Config->fonts)
        if (font.language == language) return font.fontAsset;
    return nullptr;
}

}  // namespace Orlenta
