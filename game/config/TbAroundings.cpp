/*
 * Hands the JSON root to MapTable, with Aroundings::Id as row key.
 */
#include "game/config/TbAroundings.h"

namespace cfg::game {

TbAroundings::TbAroundings(const nlohmann::json& root)
    : MapTable(root, std::string(kFileName) + ".json", [](const Aroundings& r) { return r.Id; }) {}

}  // namespace cfg::game
