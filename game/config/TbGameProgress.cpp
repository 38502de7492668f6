/*
 * Passes the JSON root to MapTable, keyed by GameProgress::Id.
 */
#include "game/config/TbGameProgress.h"

namespace cfg::game {

TbGameProgress::TbGameProgress(const nlohmann::json& root)
    : MapTable(root, std::string(kFileName) + ".json", [](const GameProgress& r) { return r.Id; }) {}

}  // namespace cfg::game
