#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/Icon.h"
#include "game/config/MapTable.h"

namespace cfg::common {

// Icons by id. File "common_tbicon".
class TbIcon : public MapTable<int32_t, Icon> {
public:
    static constexpr const char* kFileName = "common_tbicon";

    // Builds the table from the parsed root of its file; raises
    // TableFormatError when the file breaks the table format.
    explicit TbIcon(const nlohmann::json& root);
};

}  // namespace cfg::common
