/*
 * Passes the JSON root to MapTable, keyed by ContainerInfo::Id.
 */
#include "game/config/TbContainer.h"

namespace cfg::game {

TbContainer::TbContainer(const nlohmann::json& root)
    : MapTable(root, std::string(kFileName) + ".json", [](const ContainerInfo& r) { return r.Id; }) {}

}  // namespace cfg::game
