/*
 * Passes the JSON root to MapTable, keyed by DropGroup::Id.
 */
#include "game/config/TbDropGroup.h"

namespace cfg::prop {

TbDropGroup::TbDropGroup(const nlohmann::json& root)
    : MapTable(root, std::string(kFileName) + ".json", [](const DropGroup& r) { return r.Id; }) {}

}  // namespace cfg::prop
