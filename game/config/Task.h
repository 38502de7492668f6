#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/config/TaskEnums.h"

namespace cfg {

class Tables;

// A task or achievement.
struct Task {
    int32_t Id = 0;                    // "id"
    std::string Desc;                  // "desc": text key of the description
    int32_t Icon = 0;                  // "icon": id in TbIcon
    task::ETaskType TaskType{};        // "task_type": taken without checking
    task::ETaskSubType TaskSubType{};  // "task_sub_type": what counts as progress
    std::string Award;                 // "award": not read
    int32_t Num = 0;                   // "num": progress needed
    int32_t Param = 0;                 // "param": progress reports must carry it; 0 = any
    int32_t Reward = 0;                // "reward": drop group paid on claiming; 0 = none

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static Task FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace cfg
