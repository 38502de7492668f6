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

// A save is a few kilobytes; a file larger than this is not one.
inline constexpr size_t MaxSaveBytes = 16u << 20;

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
inline constexpr const char* TapToMoveSwitch = "TapToMoveSwitch";
}  // namespace Setting

namespace Feedback {
// Feedback mails allowed per day; a new save starts with this many.
inline constexpr int32_t MaxSendTimePerDay = 3;
}  // namespace Feedback

namespace Prop {
// The prop ids; each has a row in TbProp.
inline constexpr int32_t CoinID = 1001;
inline constexpr int32_t DiamondID = 1002;
inline constexpr int32_t EnergyID = 1003;
}  // namespace Prop

namespace Count {
// The units of the count text of large amounts.
inline constexpr const char* MillionUnit = "M";
inline constexpr const char* BillionUnit = "B";
inline constexpr const char* TrillionUnit = "T";
inline constexpr const char* QuadrillionUnit = "Qa";
inline constexpr int64_t OneMillon = 1000000;
inline constexpr int64_t OneBlillon = 1000000000;
inline constexpr int64_t OneTrillion = 1000000000000;
inline constexpr int64_t OneQuadrillion = 1000000000000000;
}  // namespace Count

namespace Task {
// Daily tasks started per day, weekly tasks started per weekly refresh.
inline constexpr int32_t DailyCount = 3;
inline constexpr int32_t WeeklyCount = 0;
// The weekly progress task, whose state decides the weekly refresh.
inline constexpr int32_t WeeklyProgressID = 1301;
}  // namespace Task

}  // namespace GameConstant
