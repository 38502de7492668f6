/*
 * Loads, creates, migrates and writes the save file, held in memory as one GameData tree that
 * other managers edit in place. LoadGameData builds the tree from the file, or a new one, and
 * writes it back at once through SaveGameData; later writes come from the frame timer, a pause and
 * the quit. Two members carry the outcome of a load into saving: _pendingBackup holds old bytes
 * that must be written out before the save is replaced, and _writeBlocked protects an unreadable
 * file that could not be moved or copied.
 */
#include "game/data/StorageManager.h"

#include <google/protobuf/util/json_util.h>

#include <random>
#include <utility>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "framework/GameLogger.h"
#include "framework/GameManager.h"
#include "framework/TableManager.h"
#include "game/config/Tables.h"
#include "game/data/GameConstant.h"
#include "game/data/RecordManager.h"

namespace {

using Orlenta::GameLogger;
namespace Files = engine::Files;
namespace Storage = GameConstant::Storage;

// A function-local static is built on first use, so the defaults can be set whatever the order of
// static initialisation.
NewGameDefaults& Defaults() {
    static NewGameDefaults defaults;
    return defaults;
}

// Uniform in [0, span) from a 32-bit source, without modulo bias.
template <class Source>
uint32_t Below(Source& source, uint32_t span) {
    // The limit is the largest multiple of span within 2^32; draws at or above it are repeated.
    // For span 10 it is 4294967290, so the last 6 values are drawn again, as they would favour the
    // digits 0 to 5. span must not be 0.
    const uint64_t range = uint64_t{1} << 32;
    const uint64_t limit = range - range % span;
    for (;;) {
        const uint64_t x = static_cast<uint32_t>(source());
        if (x < limit) return static_cast<uint32_t>(x % span);
    }
}

}  // namespace

// Set these before LoadGameData: they are read whenever a new tree is made, which includes a
// version migration.
void StorageManager::SetNewGameDefaults(NewGameDefaults defaults) {
    Defaults() = std::move(defaults);
}

const NewGameDefaults& StorageManager::GetNewGameDefaults() {
    return Defaults();
}

std::vector<std::pair<int32_t, int32_t>> NewGameDefaults::PropRows(const cfg::Tables& tables) {
    std::vector<std::pair<int32_t, int32_t>> rows;
    rows.reserve(tables.TbProp().DataList().size());
    for (const cfg::Prop& prop : tables.TbProp().DataList()) rows.emplace_back(prop.Id, prop.Count);
    return rows;
}

// Compared for equality with the version in the save, so any change of this text starts a
// migration. It must not be empty, because LoadGameData takes a non-empty file without a version
// as cut off.
std::string StorageManager::GameVersionText() {
    if (Orlenta::GameManager::HasInstance()) {
        if (const auto& config = Orlenta::GameManager::Instance()->Config) return config->version.ToString();
    }
    return engine::AppInfo::Version();
}

std::string StorageManager::ToText(const google::protobuf::Message& message) {
    google::protobuf::util::JsonPrintOptions options;
    options.preserve_proto_field_names = true;
    std::string out;
    if (!google::protobuf::util::MessageToJsonString(message, &out, options).ok()) return "{}";
    return out;
}

std::string StorageManager::GenerateUserUID() {
    std::random_device device;
    std::string uid;
    uid.reserve(Storage::UidLength);
    for (int i = 0; i < Storage::UidLength; ++i) {
        // Letter or digit is drawn first, with equal chances, so a given digit comes up with
        // chance 1/20 and a given letter with 1/52.
        if (Below(device, 2) == 1)
            uid.push_back(static_cast<char>('A' + Below(device, 26)));
        else
            uid.push_back(static_cast<char>('0' + Below(device, 10)));
    }
    return uid;
}

::UserData StorageManager::CreateNewUserData() {
    ::UserData user;
    user.set_startdate(engine::Clock::LocalNowTicks());
    // Day 0 differs from today, so DateManager's first tick raises DayRefresh for a new save.
    user.set_currentdate(0);
    user.set_uid(GenerateUserUID());
    return user;
}

::BagData StorageManager::CreateNewBagData() {
    ::BagData bag;
    std::vector<std::pair<int32_t, int32_t>> rows;
    // A provider set in the defaults wins over the prop table; with neither, the bag starts empty.
    if (Defaults().props) {
        rows = Defaults().props();
    } else if (Orlenta::TableManager::HasInstance()) {
        if (const auto& tables = Orlenta::TableManager::Instance()->Tables())
            rows = NewGameDefaults::PropRows(*tables);
    }
    // Both maps are keyed by the prop id, so if an id occurs twice the last row's count stays.
    for (const auto& [id, count] : rows) {
        ::PropData& prop = (*bag.mutable_props())[id];
        prop.set_id(id);
        prop.set_count(count);
        (*bag.mutable_proprecords())[id] = 0;
    }
    return bag;
}

// A section without a provider gets an empty message. Assigning through the mutable accessors
// still marks it as present, which RecordManager::Init relies on when it tests has_recorddata.
std::unique_ptr<::GameData> StorageManager::CreateNewGameData() {
    const NewGameDefaults& d = Defaults();
    auto data = std::make_unique<::GameData>();
    data->set_createstamp(engine::Clock::UtcNowTicks());
    *data->mutable_userdata() = CreateNewUserData();
    *data->mutable_bagdata() = CreateNewBagData();
    *data->mutable_managedata() = d.manageData ? d.manageData() : ::ManageData();
    *data->mutable_recorddata() = RecordManager::CreateNewRecordData();
    *data->mutable_taskdata() = d.taskData ? d.taskData() : ::TaskData();
    *data->mutable_leveldata() = d.levelData ? d.levelData() : ::LevelData();
    data->set_version(GameVersionText());
    data->set_firsfacebooklogin(true);
    data->set_feedbacksendtime(GameConstant::Feedback::MaxSendTimePerDay);
    GameLogger::Log("创建存档数据 ---> 时间【{0}】", data->createstamp());
    return data;
}

void StorageManager::OnCreate() {
    SingletonMono<StorageManager>::OnCreate();
    if (!IsRegisteredInstance()) return;
    Files::MakeDirs(Storage::SaveDataDir());
}

// The old tree is kept alive because managers such as RecordManager hold raw pointers into it.
// Those pointers stay valid, but changes made through them are no longer saved until the manager
// takes its data again.
void StorageManager::SetTree(std::unique_ptr<::GameData> tree) {
    if (_gameData) _retired.push_back(std::move(_gameData));
    _gameData = std::move(tree);
}

// Returns true once the unreadable save is kept under another name; on false the caller blocks all
// writes to path.
bool StorageManager::MoveAside(const std::string& path, const std::string& bytes) {
    // The first free name: an earlier corrupt file is never replaced.
    int64_t ticks = engine::Clock::UtcNowTicks();
    std::string target;
    do {
        target = path + Storage::CorruptSuffix + std::to_string(ticks++);
    } while (Files::Exists(target));
    if (Files::Rename(path, target)) {
        GameLogger::LogWarning("无法读取的存档已移至 ---> 【{0}】", target);
        return true;
    }
    // Could not rename: keep a copy of what was read instead.
    std::string error;
    // The caller passes an empty string when the file could not be read, and then there is nothing
    // to copy. After a copy the original stays in place for the next save to replace.
    if (!bytes.empty() && Files::WriteAtomic(target, bytes, &error)) {
        GameLogger::LogWarning("无法读取的存档已复制到 ---> 【{0}】", target);
        return true;
    }
    GameLogger::LogError("移走无法读取的存档失败 ---> 【{0}】{1}", path, error);
    return false;
}

void StorageManager::LoadGameData() {
    const std::string path = Storage::GameDataFilePath();
    Files::MakeDirs(Storage::SaveDataDir());
    // Leftovers of an earlier load must not affect this one.
    _pendingBackup.reset();
    _writeBlocked = false;

    // A write that was cut off leaves its temporary behind; the save itself is whole.
    for (const std::string& stray :
         {path + Storage::TempSuffix, path + Storage::BackupSuffix + Storage::TempSuffix}) {
        if (!Files::Exists(stray)) continue;
        if (Files::Delete(stray))
            GameLogger::LogWarning("删除残留的临时存档 ---> 【{0}】", stray);
        else
            GameLogger::LogError("删除残留的临时存档失败 ---> 【{0}】", stray);
    }

    std::unique_ptr<::GameData> tree;
    if (Files::Exists(path)) {
        std::optional<std::string> bytes = Files::ReadAll(path);
        auto loaded = std::make_unique<::GameData>();
        // The version is written after every sub-message: a non-empty file
        // without one was cut off, not written by an old game.
        const bool readable =
            bytes && loaded->ParseFromString(*bytes) && (bytes->empty() || !loaded->version().empty());
        if (!readable) {
            GameLogger::LogError("读取游戏数据出错 ---> 游戏数据不存在！");
            if (!MoveAside(path, bytes ? *bytes : std::string())) _writeBlocked = true;
        } else if (const std::string running = GameVersionText(); loaded->version() != running) {
            // Start values go in first and the save is merged over them, so whatever the old save
            // lacks keeps its start value. If a new game has props 1001 and 1003 and the save
            // holds only 1001 with count 50, the result has 1001 with 50 and 1003 with its start
            // count.
            std::unique_ptr<::GameData> merged = CreateNewGameData();
            merged->MergeFrom(*loaded);
            GameLogger::Log("存档数据版本迁移 ---> 【{0}】To【{1}】", merged->version(), running);
            // MergeFrom has brought the old version back; left there, it would cause a migration
            // on every load.
            merged->set_version(running);
            // The bytes as read, not the merged tree, so the backup is exactly the old file.
            _pendingBackup = std::make_unique<std::string>(std::move(*bytes));
            tree = std::move(merged);
        } else {
            tree = std::move(loaded);
        }
    }
    // Missing or unreadable: a new save, so the managers started next have their data.
    if (!tree) tree = CreateNewGameData();
    SetTree(std::move(tree));
    // The result is not needed here: if the write fails, the tree is used all the same and
    // OnUpdate tries again later.
    SaveGameData();
    GameLogger::Log("读取游戏数据成功！\n{0}", ToText(*_gameData));
}

bool StorageManager::SaveGameData() {
    if (!_gameData) {
        GameLogger::LogWarning("保存游戏数据 ---> 游戏数据已删除！");
        return false;
    }
    const std::string path = Storage::GameDataFilePath();
    auto fail = [this](std::string_view reason) {
        GameLogger::LogError("保存游戏数据失败 ---> {0}", reason);
        // The next try waits for the next interval, not the next frame.
        _saveTimer = 0;
        return false;
    };
    // The block lasts until the next LoadGameData or DeleteGameData.
    if (_writeBlocked) return fail("无法读取的存档未能移走，不覆盖【" + path + "】");
    std::string error;
    if (_pendingBackup) {
        const std::string backup = path + Storage::BackupSuffix;
        // On failure the bytes stay pending and the save is not touched, so the next try starts
        // with the backup again.
        if (!Files::WriteAtomic(backup, *_pendingBackup, &error))
            return fail("备份旧存档失败【" + backup + "】" + error);
        _pendingBackup.reset();
    }
    // The stamp is part of the serialized bytes, so it is set before writing and put back on
    // failure; in memory it then still names the last successful save.
    const int64_t previousStamp = _gameData->savestamp();
    _gameData->set_savestamp(engine::Clock::UtcNowTicks());
    std::string bytes;
    if (!_gameData->SerializeToString(&bytes)) {
        _gameData->set_savestamp(previousStamp);
        return fail("序列化失败");
    }
    if (!Files::WriteAtomic(path, bytes, &error)) {
        _gameData->set_savestamp(previousStamp);
        return fail(error);
    }
    GameLogger::Log("保存存档数据 ---> 时间【{0}】\n 路径【{1}】", _gameData->savestamp(), path);
    // Any successful write restarts the interval: after a save on pause at 200 seconds, the next
    // periodic one is a full 300 seconds away.
    _saveTimer = 0;
    return true;
}

// With no tree left, SaveGameData refuses, so a later pause or quit does not bring the deleted
// file back. Backups and files moved aside stay on disk.
void StorageManager::DeleteGameData() {
    if (_gameData) _retired.push_back(std::move(_gameData));
    _pendingBackup.reset();
    _writeBlocked = false;
    const std::string path = Storage::GameDataFilePath();
    if (Files::Exists(path)) Files::Delete(path);
}

void StorageManager::OnUpdate(float deltaTime) {
    _saveTimer += deltaTime;
    // SaveGameData resets the timer itself except when there is no tree; the reset here covers
    // that case, which would otherwise log a warning every frame.
    if (_saveTimer > Storage::SaveInterval && !SaveGameData()) _saveTimer = 0;
}

// Mobile systems may end a paused app without a quit call, so this can be the last chance to save.
void StorageManager::OnApplicationPause(bool paused) {
    if (paused) SaveGameData();
}

void StorageManager::OnApplicationQuit() {
    SaveGameData();
}
