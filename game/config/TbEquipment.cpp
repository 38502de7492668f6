/*
 * Passes the JSON root to MapTable, keyed by EquipmentInfo::Id.
 */
#include "game/config/TbEquipment.h"

namespace cfg::game {

TbEquipment::TbEquipment(const nlohmann::json& root)
    : MapTable(root, std::string(kFileName) + ".json", [](const EquipmentInfo& r) { return r.Id; }) {}

}  // namespace cfg::game
