#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/MapTable.h"
#include "game/config/Prop.h"

namespace cfg::prop {

// Props by id. File "prop_tbprop".
class TbProp : public MapTable<int32_t, Prop> {
public:
    static constexpr const char* kFileName = "prop_tbprop";

    // Builds the table from the parsed root of its file; raises
    // TableFormatError when the file breaks the table format.
    explicit TbProp(const nlohmann::json& root);
};

}  // namespace cfg::prop
