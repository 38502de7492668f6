/*
 * Reads the app's page addresses from a config asset, field by field, and loads the settings by
 * path through the resource manager.
 */
#include "game/screens/AppSettings.h"

#include <nlohmann/json.hpp>

#include "framework/GameLogger.h"
#include "framework/ResourceManager.h"

namespace Chaatara::Game {

std::shared_ptr<AppSettings> AppSettings::FromConfig(const engine::ConfigAsset& asset, std::string* error) {
    auto settings = std::make_shared<AppSettings>();
    for (auto [key, target] :
         {std::pair<const char*, std::string*>{"termsOfServiceUrl", &settings->termsOfServiceUrl},
          {"privacyPolicyUrl", &settings->privacyPolicyUrl},
          {"storePageUrl", &settings->storePageUrl}}) {
        const auto it = asset.data.find(key);
        // A missing key leaves its string empty and is no error.
        if (it == asset.data.end()) continue;
        if (!it->is_string()) {
            // The first field that is not a string drops the whole result; the reason is written
            // only when the caller passed a place for it.
            if (error) *error = std::string("\"") + key + "\" must be a string";
            return nullptr;
        }
        *target = it->get<std::string>();
    }
    return settings;
}

std::shared_ptr<AppSettings> AppSettings::Load() {
    auto settings = Orlenta::ResourceManager::Instance()->LoadAsset<AppSettings>(ConfigPath);
    if (!settings) Orlenta::GameLogger::LogError("应用设置不存在 ---> " + ConfigPath);
    return settings;
}

}  // namespace Chaatara::Game
