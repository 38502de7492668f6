#include "framework/SoundConfig.h"

#include "engine/reflect/FieldJson.h"

namespace Orlenta {

std::shared_ptr<SoundConfig> SoundConfig::FromConfig(const engine::ConfigAsset& asset, std::string* error) {
    auto fail = [error](std::string text) -> std::shared_ptr<SoundConfig> {
        if (error) *error = std::move(text);
        return nullptr;
    };
    auto config = std::make_shared<SoundConfig>();
    const auto groups = asset.data.find("groups");
    if (groups == asset.data.end()) return config;
    if (!groups->is_array()) return fail("\"groups\" must be a list of sound groups");
    config->groups.resize(groups->size());
    for (size_t i = 0; i < groups->size(); ++i) {
        const nlohmann::json& g = (*groups)[i];
        if (!g.is_object()) return fail("group " + std::to_string(i) + " must be an object");
        std::string why;
        if (!engine::ReadRecord(g, config->groups[i], &why))
            return fail("group " + std::to_string(i) + ": " + why);
    }
    return config;
}

}  // namespace Orlenta
