/*
 * Passes the JSON root to MapTable, keyed by CustomerInfo::Id.
 */
#include "game/config/TbCustomerInfo.h"

namespace cfg::game {

TbCustomerInfo::TbCustomerInfo(const nlohmann::json& root)
    : MapTable(root, std::string(kFileName) + ".json", [](const CustomerInfo& r) { return r.Id; }) {}

}  // namespace cfg::game
