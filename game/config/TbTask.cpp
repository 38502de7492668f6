/*
 * Passes the JSON root to MapTable, keyed by Task::Id.
 */
#include "game/config/TbTask.h"

namespace cfg::game {

TbTask::TbTask(const nlohmann::json& root)
    : MapTable(root, std::string(kFileName) + ".json", [](const Task& r) { return r.Id; }) {}

}  // namespace cfg::game
