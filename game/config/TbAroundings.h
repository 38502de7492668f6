#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/Aroundings.h"
#include "game/config/MapTable.h"

namespace cfg::game {

// Surroundings decorations by id. File "game_tbaroundings".
class TbAroundings : public MapTable<int32_t, Aroundings> {
public:
    static constexpr const char* kFileName = "game_tbaroundings";

    // Builds the table from the parsed root of its file; raises
    // TableFormatError when the file breaks the table format.
    explicit TbAroundings(const nlohmann::json& root);
};

}  // namespace cfg::game
