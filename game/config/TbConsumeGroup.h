#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/ConsumeGroup.h"
#include "game/config/MapTable.h"

namespace cfg::prop {

// Price groups by id. File "prop_tbconsumegroup".
class TbConsumeGroup : public MapTable<int32_t, ConsumeGroup> {
public:
    static constexpr const char* kFileName = "prop_tbconsumegroup";

    // Builds the table from the parsed root of its file; raises
    // TableFormatError when the file breaks the table format.
    explicit TbConsumeGroup(const nlohmann::json& root);
};

}  // namespace cfg::prop
