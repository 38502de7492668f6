/*
 * Builds the save's folder and file path from the platform's persistent data folder on each call.
 */
#include "game/data/GameConstant.h"

#include "engine/platform/AppInfo.h"

namespace GameConstant::Storage {

std::string SaveDataDir() {
    return engine::AppInfo::PersistentDataPath() + "/SaveData/";
}

std::string GameDataFilePath() {
    return SaveDataDir() + GameDataFileName;
}

}  // namespace GameConstant::Storage
