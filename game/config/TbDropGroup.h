#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/DropGroup.h"
#include "game/config/MapTable.h"

namespace cfg::prop {

// Reward groups by id. File "prop_tbdropgroup".
class TbDropGroup : public MapTable<int32_t, DropGroup> {
public:
    static constexpr const char* kFileName = "prop_tbdropgroup";

    // Builds the table from the parsed root of its file; raises
    // TableFormatError when the file breaks the table format.
    explicit TbDropGroup(const nlohmann::json& root);
};

}  // namespace cfg::prop
