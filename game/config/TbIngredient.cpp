/*
 * Passes the JSON root to MapTable, keyed by IngredientInfo::Id.
 */
#include "game/config/TbIngredient.h"

namespace cfg::game {

TbIngredient::TbIngredient(const nlohmann::json& root)
    : MapTable(root, std::string(kFileName) + ".json", [](const IngredientInfo& r) { return r.Id; }) {}

}  // namespace cfg::game
