#pragma once
#include <cstdint>
#include <string>

// The game's constants, grouped by theme (GameConstant::Storage::SaveInterval).
namespace GameConstant {

namespace Storage {
inline constexpr const char* GameDataFileName = "GameData.dat";
// Seconds of game time between two periodic writes of the save.
inline constexpr float SaveInterval = 300.0f;
// Beside the save: the file being written, the copy kept before the first
// write after a version migration, and the prefix of a save that could not
// be read (followed by the UTC ticks of the moment it was moved aside).
inline constexpr const char* TempSuffix = ".tmp";
inline constexpr const char* BackupSuffix = ".bak";
inline constexpr const char* CorruptSuffix = ".corrupt-";
// The uid's length.
inline constexpr int UidLength = 10;

// The persistent data folder followed by "/SaveData/".
std::string SaveDataDir();
// SaveDataDir() followed by GameDataFileName.
std::string GameDataFilePath();
}  // namespace Storage

namespace Setting {
// The keys of the player's settings in the preference store, spelled as they
// have always been stored.
inline constexpr const char* BGMSwitch = "BGMSwitch";
inline constexpr const char* EffectSoundSwtich = "EffectSoundSwtich";
inline constexpr const char* VibrationSwitch = "VibrationSwitch";
inline constexpr const char* NotificationSwitch = "NotificationSwitch";
inline constexpr const char* Lanuage = "Lanuage";
inline constexpr const char* FBLogined = "FBLogined";
}  // namespace Setting

namespace Feedback {
// Feedback mails allowed per day; a new save starts with this many.
inline constexpr int32_t MaxSendTimePerDay = 3;
}  // namespace Feedback

}  // namespace GameConstant
