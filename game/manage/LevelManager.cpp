/*
 * Applies the order parameters of the save's level data to a working day; the pointer stored by
 * Init is read anew by each question, so a changed parameter counts at once.
 */
#include "game/manage/LevelManager.h"

#include <algorithm>

#include "framework/GameLogger.h"
#include "game/manage/ManageSupport.h"

::LevelData LevelManager::CreateNewLevelData() {
    ::LevelData data;
    if (const auto tables = Chaatara::Manage::CurrentTables())
        data.set_ordercapacity(tables->TbConstant().Data().OrderCapacity);
    return data;
}

void LevelManager::Init() {
    ::GameData* data = Chaatara::Manage::SavedGameData();
    _levelData = data && data->has_leveldata() ? data->mutable_leveldata() : nullptr;
    if (!_levelData) Orlenta::GameLogger::LogError("LevelData 数据不存在！");
}

float LevelManager::CustomerPatience(float drawnPatience) const {
    if (!_levelData) return drawnPatience;
    return drawnPatience + static_cast<float>(std::max(0, _levelData->orderduration()));
}

float LevelManager::ArrivalInterval(float stageInterval) const {
    if (!_levelData || _levelData->orderinterval() <= 0) return stageInterval;
    // With a stage interval of 10, an orderInterval of 4 gives 6, while 8 gives 2, raised to 3. A
    // stage interval of 2 stays 2, since the floor is then the stage's own value.
    const float sooner = stageInterval - static_cast<float>(_levelData->orderinterval());
    return std::max(sooner, std::min(stageInterval, kMinArrivalInterval));
}

int32_t LevelManager::OrderCapacity() const {
    return _levelData ? std::max(0, _levelData->ordercapacity()) : 0;
}
