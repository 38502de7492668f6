/*
 * Turns the share of equipment levels bought into a row of the progress table. Init caches the
 * table, GetCurGameProgress reads the equipment counts afresh on each call, and the static
 * functions do the same work on a table the caller passes in.
 */
#include "game/cooking/GameProgressManager.h"

#include "framework/TableManager.h"
#include "game/cooking/EquipmentManager.h"

namespace Chaatara::Game {

void GameProgressManager::Init() {
    // The shared pointer is kept because the raw table pointer beside it is taken from these
    // tables.
    _tables = Orlenta::TableManager::Instance()->Tables();
    _gameProgressTable = _tables ? &_tables->TbGameProgress() : nullptr;
}

const cfg::GameProgress* GameProgressManager::StageOf(const cfg::game::TbGameProgress& table,
                                                      int32_t unlockNum, int32_t maxUnlockNum) {
    // With nothing left to gain the share is 0 rather than a division by zero.
    const float ratio =
        maxUnlockNum > 0 ? static_cast<float>(unlockNum) / static_cast<float>(maxUnlockNum) : 0.0f;
    const auto& rows = table.DataList();
    // Searching from the back lets the last qualifying row win: with thresholds 0, 0.3 and 0.6 and
    // 4 of 10 levels bought, 0.4 passes over 0.6 and returns the 0.3 row.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (it->EquipmentProgress <= ratio) return &*it;
    return nullptr;
}

const cfg::GameProgress* GameProgressManager::CurrentStage(const cfg::game::TbGameProgress& table) {
    EquipmentManager* equipment = EquipmentManager::Instance();
    if (equipment) return StageOf(table, equipment->GetEquipmentUnlockNum(), equipment->MaxUnlockNum());
    return StageOf(table, 0, 0);
}

const cfg::GameProgress* GameProgressManager::GetCurGameProgress() const {
    if (!_gameProgressTable) return nullptr;
    return CurrentStage(*_gameProgressTable);
}

}  // namespace Chaatara::Game
