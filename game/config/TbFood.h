#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/FoodInfo.h"
#include "game/config/MapTable.h"

namespace cfg::game {

// Dishes by id. File "game_tbfood".
class TbFood : public MapTable<int32_t, FoodInfo> {
public:
    static constexpr const char* kFileName = "game_tbfood";

    // Builds the table from the parsed root of its file; raises
    // TableFormatError when the file breaks the table format.
    explicit TbFood(const nlohmann::json& root);
};

}  // namespace cfg::game
