#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "framework/SoundGroup.h"

namespace Orlenta {

// The authored sound configuration ("Assets/GameRes/Configs/SoundConfig.asset"):
//   {"$type":"SoundConfig",
//    "groups":[{"key":"BGM","agentCount":1,"_mute":false,"_volume":1}, ...]}
class SoundConfig {
public:
    std::vector<SoundGroup> groups;

    // Reads the configuration asset; none with the reason when a group has a
    // field of the wrong kind or a field that is not a group's.
    [[nodiscard]] static std::shared_ptr<SoundConfig> FromConfig(const engine::ConfigAsset& asset,
                                                                 std::string* error);
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Orlenta
