#include "game/manage/LevelManager.h"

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
