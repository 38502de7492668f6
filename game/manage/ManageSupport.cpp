/*
 * Gives the managers one way to reach the current tables and the save, asked for anew at each call
 * and not cached here.
 */
#include "game/manage/ManageSupport.h"

#include "framework/TableManager.h"
#include "game/data/StorageManager.h"

namespace Chaatara::Manage {

std::shared_ptr<const cfg::Tables> CurrentTables() {
    return Orlenta::TableManager::Instance()->Tables();
}

::GameData* SavedGameData() {
    StorageManager* storage = StorageManager::Instance();
    return storage ? storage->GameData() : nullptr;
}

}  // namespace Chaatara::Manage
