#pragma once
#include <memory>

#include "GameModel.pb.h"
#include "game/config/Tables.h"

namespace Chaatara::Manage {

// The configuration tables in use now (TableManager's); null before the first
// load. Held for the length of an operation, so a reload cannot pull the
// rows from under it.
std::shared_ptr<const cfg::Tables> CurrentTables();

// The save tree of the save owner, or null (no save loaded, no engine).
::GameData* SavedGameData();

}  // namespace Chaatara::Manage
