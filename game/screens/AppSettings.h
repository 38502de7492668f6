#pragma once
#include <memory>
#include <string>

#include "engine/assets/AssetTypes.h"

namespace Chaatara::Game {

// Settings that are not the player's ("Assets/GameRes/Configs/AppSettings.asset"):
//   {"$type": "AppSettings", "termsOfServiceUrl": "https://...", "privacyPolicyUrl": "https://..."}
struct AppSettings {
    static inline const std::string ConfigPath = "Assets/GameRes/Configs/AppSettings.asset";

    std::string termsOfServiceUrl;
    std::string privacyPolicyUrl;
    // The game's page in the app store; "Rate us" is hidden while it is empty.
    std::string storePageUrl;

    // None, with the reason, when a field is not a string.
    static std::shared_ptr<AppSettings> FromConfig(const engine::ConfigAsset& asset, std::string* error);
    // The loaded settings through the resource manager; none (logged) when missing.
    static std::shared_ptr<AppSettings> Load();
};

}  // namespace Chaatara::Game
