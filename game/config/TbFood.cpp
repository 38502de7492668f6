/*
 * Passes the JSON root to MapTable, keyed by FoodInfo::Id.
 */
#include "game/config/TbFood.h"

namespace cfg::game {

TbFood::TbFood(const nlohmann::json& root)
    : MapTable(root, std::string(kFileName) + ".json", [](const FoodInfo& r) { return r.Id; }) {}

}  // namespace cfg::game
