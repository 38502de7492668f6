#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/IngredientInfo.h"
#include "game/config/MapTable.h"

namespace cfg::game {

// Ingredients by id. File "game_tbingredient".
class TbIngredient : public MapTable<int32_t, IngredientInfo> {
public:
    static constexpr const char* kFileName = "game_tbingredient";

    // Builds the table from the parsed root of its file; raises
    // TableFormatError when the file breaks the table format.
    explicit TbIngredient(const nlohmann::json& root);
};

}  // namespace cfg::game
