#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/ContainerInfo.h"
#include "game/config/MapTable.h"

namespace cfg::game {

// Container kinds by id. File "game_tbcontainer".
class TbContainer : public MapTable<int32_t, ContainerInfo> {
public:
    static constexpr const char* kFileName = "game_tbcontainer";

    // Builds the table from the parsed root of its file; raises
    // TableFormatError when the file breaks the table format.
    explicit TbContainer(const nlohmann::json& root);
};

}  // namespace cfg::game
