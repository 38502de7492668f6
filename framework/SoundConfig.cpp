/*
 * Fills a SoundConfig from a configuration asset through the fields Describe lists; a failed read
 * drops the partly filled object and returns null.
 */
#include "framework/SoundConfig.h"

#include "engine/reflect/FieldJson.h"

namespace Orlenta {

void SoundConfig::Describe(engine::FieldVisitor& v) {
    v.Field("groups", groups);
}

std::shared_ptr<SoundConfig> SoundConfig::FromConfig(const engine::ConfigAsset& asset, std::string* error) {
    auto config = std::make_shared<SoundConfig>();
    if (!engine::ReadRecord(asset.data, *config, error)) return nullptr;
    return config;
}

}  // namespace Orlenta
