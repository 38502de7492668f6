#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/GameProgress.h"
#include "game/config/MapTable.h"

namespace cfg::game {

// Progress stages by id; used by position. File "game_tbgameprogress".
class TbGameProgress : public MapTable<int32_t, GameProgress> {
public:
    static constexpr const char* kFileName = "game_tbgameprogress";

    // Builds the table from the parsed root of its file; raises
    // TableFormatError when the file breaks the table format.
    explicit TbGameProgress(const nlohmann::json& root);
};

}  // namespace cfg::game
