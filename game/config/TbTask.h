#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/MapTable.h"
#include "game/config/Task.h"

namespace cfg::game {

// Tasks and achievements by id. File "game_tbtask".
class TbTask : public MapTable<int32_t, Task> {
public:
    static constexpr const char* kFileName = "game_tbtask";

    // Builds the table from the parsed root of its file; raises
    // TableFormatError when the file breaks the table format.
    explicit TbTask(const nlohmann::json& root);
};

}  // namespace cfg::game
