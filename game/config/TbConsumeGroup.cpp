/*
 * Passes the JSON root to MapTable, keyed by ConsumeGroup::Id.
 */
#include "game/config/TbConsumeGroup.h"

namespace cfg::prop {

TbConsumeGroup::TbConsumeGroup(const nlohmann::json& root)
    : MapTable(root, std::string(kFileName) + ".json", [](const ConsumeGroup& r) { return r.Id; }) {}

}  // namespace cfg::prop
