/*
 * Reads one task record. Both enum fields are plain casts of the stored integers, so a number
 * without an enumerator is kept, and ToString gives null for it.
 */
#include "game/config/Task.h"

#include "game/config/JsonRead.h"

namespace cfg {

Task Task::FromJson(const nlohmann::json& o) {
    using namespace detail;
    Task r;
    r.Id = ReadInt(o, "id");
    r.Desc = ReadString(o, "desc");
    r.Icon = ReadInt(o, "icon");
    r.TaskType = static_cast<task::ETaskType>(ReadInt(o, "task_type"));
    r.TaskSubType = static_cast<task::ETaskSubType>(ReadInt(o, "task_sub_type"));
    r.Award = ReadString(o, "award");
    r.Num = ReadInt(o, "num");
    r.Param = ReadInt(o, "param");
    r.Reward = ReadInt(o, "reward");
    return r;
}

}  // namespace cfg
