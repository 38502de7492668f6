#pragma once
#include <string>

// What the application knows about itself and where it keeps its files.
namespace engine::AppInfo {

// The per-application writable folder, without a trailing slash. Worked out
// on first use (the platform's preference path); never empty.
const std::string& PersistentDataPath();
// Points the persistent data folder elsewhere (the sim and tests) and creates it.
void SetPersistentDataPath(std::string path);
// Why the persistent data folder cannot hold the player's files (it cannot
// be made or written, or no home is known); empty when it can.
const std::string& PersistentDataError();
// Takes the persistent data folder for this process (an exclusive lock on
// its ".lock" file, held until the process ends), so that two games never
// write one save. False with the reason when another process holds it.
bool LockPersistentData(std::string* error);

// The runtime content root: the folder that holds "GameRes/...". Defaults to
// "Assets" beside the binary.
const std::string& AssetRoot();
void SetAssetRoot(std::string path);

std::string ProductName();
std::string Version();
// "Linux", "Android", "Windows", "Mac OS X", ...
std::string Platform();
// The device's model name; never empty.
std::string DeviceModel();

}  // namespace engine::AppInfo
