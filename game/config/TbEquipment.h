#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/EquipmentInfo.h"
#include "game/config/MapTable.h"

namespace cfg::game {

// Equipment by id. File "game_tbequipment".
class TbEquipment : public MapTable<int32_t, EquipmentInfo> {
public:
    static constexpr const char* kFileName = "game_tbequipment";

    // Builds the table from the parsed root of its file; raises
    // TableFormatError when the file breaks the table format.
    explicit TbEquipment(const nlohmann::json& root);
};

}  // namespace cfg::game
