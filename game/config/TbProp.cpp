/*
 * Passes the JSON root to MapTable, keyed by Prop::Id.
 */
#include "game/config/TbProp.h"

namespace cfg::prop {

TbProp::TbProp(const nlohmann::json& root)
    : MapTable(root, std::string(kFileName) + ".json", [](const Prop& r) { return r.Id; }) {}

}  // namespace cfg::prop
