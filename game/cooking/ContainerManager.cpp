/*
 * Answers whether an ingredient may join what a container already holds, using the container
 * table, which is fetched on first need.
 */
#include "game/cooking/ContainerManager.h"

#include <algorithm>

#include "game/cooking/FoodUtility.h"
#include "game/manage/ManageSupport.h"

namespace Chaatara::Game {

void ContainerManager::Init() {
    if (containerTable) return;
    // The shared pointer is kept because containerTable points into these tables and must not
    // outlive them.
    _tables = Manage::CurrentTables();
    if (_tables) containerTable = &_tables->TbContainer();
}

const cfg::game::TbContainer* ContainerManager::Table() const {
    // While no tables exist the pointer stays null, so each later call tries again.
    if (!containerTable) const_cast<ContainerManager*>(this)->Init();
    return containerTable;
}

bool ContainerManager::IsCompatible(int32_t containerId, const std::vector<int32_t>& curIngredientIds,
                                    int32_t id) const {
    const auto* table = Table();
    const cfg::ContainerInfo* info = table ? table->GetOrDefault(containerId) : nullptr;
    if (!info) return false;
    const auto& accepted = info->CanReceiveIngredientIds;
    if (std::find(accepted.begin(), accepted.end(), id) == accepted.end()) return false;
    return FoodUtility::IsCompatible(&info->UniqueIngredientIds, &curIngredientIds, id);
}

}  // namespace Chaatara::Game
