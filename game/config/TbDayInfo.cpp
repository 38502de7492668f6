/*
 * Passes the JSON root to MapTable, keyed by DayInfo::Day, not an Id.
 */
#include "game/config/TbDayInfo.h"

namespace cfg::game {

TbDayInfo::TbDayInfo(const nlohmann::json& root)
    : MapTable(root, std::string(kFileName) + ".json", [](const DayInfo& r) { return r.Day; }) {}

}  // namespace cfg::game
