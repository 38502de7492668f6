#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/DayInfo.h"
#include "game/config/MapTable.h"

namespace cfg::game {

// Day lengths by day number; used by position. File "game_tbdayinfo".
class TbDayInfo : public MapTable<int32_t, DayInfo> {
public:
    static constexpr const char* kFileName = "game_tbdayinfo";

    // Builds the table from the parsed root of its file; raises
    // TableFormatError when the file breaks the table format.
    explicit TbDayInfo(const nlohmann::json& root);
};

}  // namespace cfg::game
