/*
 * Passes the JSON root to MapTable, keyed by Icon::Id.
 */
#include "game/config/TbIcon.h"

namespace cfg::common {

TbIcon::TbIcon(const nlohmann::json& root)
    : MapTable(root, std::string(kFileName) + ".json", [](const Icon& r) { return r.Id; }) {}

}  // namespace cfg::common
