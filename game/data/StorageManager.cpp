/*
 * Owns the save: loads it from disk, creates or migrates it when needed, and writes it back.
 * Loading parses the file, merges a save of another version over fresh defaults, repairs what is
 * absent or out of range, installs the tree and saves at once. Other managers change that tree in
 * place through raw pointers, so replaced trees are retired and not freed. Writes follow on an
 * interval, on pause and on quit. A file that could be neither read nor moved aside blocks
 * writing, so that it is not overwritten.
 */
#include "game/data/StorageManager.h"

#include <google/protobuf/util/json_util.h>

#include <cmath>
#include <random>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "framework/FrameworkStart.h"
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

NewGameDefaults& Defaults() {
    // Built on first use, so defaults can be set from another file's static initialiser whatever
    // the order of initialisation.
    static NewGameDefaults defaults;
    return defaults;
}

// Uniform in [0, span) from a 32-bit source, without modulo bias.
template <class Source>
uint32_t Below(Source& source, uint32_t span) {
    // For a span of 10, 2^32 leaves a remainder of 6, so the limit is 4294967290 and the six draws
    // from there up are repeated. Each digit then has exactly 429496729 draws that lead to it. The
    // span must not be 0, as it is a divisor.
    const uint64_t range = uint64_t{1} << 32;
    const uint64_t limit = range - range % span;
    for (;;) {
        const uint64_t x = static_cast<uint32_t>(source());
        if (x < limit) return static_cast<uint32_t>(x % span);
    }
}

}  // namespace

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

std::string StorageManager::GameVersionText() {
    // The configured version goes before the platform's. LoadGameData compares this text with the
    // one in the save, so any difference, newer or older, starts a migration.
    if (Orlenta::GameManager::HasInstance()) {
        if (const auto& config = Orlenta::GameManager::Instance()->Config) return config->version.ToString();
    }
    return engine::AppInfo::Version();
}

std::string StorageManager::ToText(const google::protobuf::Message& message) {
    google::protobuf::util::JsonPrintOptions options;
    // Without this the JSON printer would turn field names into lowerCamelCase, and the text would
    // no longer match the .proto file.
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
        // A coin toss picks letter or digit first, so a given digit comes up 1 time in 20 and a
        // given letter 1 time in 52. Nothing here checks the result against other ids.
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
    // 0 marks a save that has never ticked; DateManager then measures the offline span from the
    // start date.
    user.set_currentdate(0);
    user.set_uid(GenerateUserUID());
    return user;
}

::BagData StorageManager::CreateNewBagData() {
    ::BagData bag;
    std::vector<std::pair<int32_t, int32_t>> rows;
    // The hook replaces the table's rows and does not add to them. With neither a hook nor tables
    // the bag starts empty.
    if (Defaults().props) {
        rows = Defaults().props();
    } else if (Orlenta::TableManager::HasInstance()) {
        if (const auto& tables = Orlenta::TableManager::Instance()->Tables())
            rows = NewGameDefaults::PropRows(*tables);
    }
    // Each prop gets its row and a matching record at 0. If an id occurs twice, the later count
    // wins.
    for (const auto& [id, count] : rows) {
        ::PropData& prop = (*bag.mutable_props())[id];
        prop.set_id(id);
        prop.set_count(count);
        (*bag.mutable_proprecords())[id] = 0;
    }
    return bag;
}

// Builds a complete save in memory without writing it. Assigning through the mutable accessors
// marks each part as present even when its value is an empty message, which is what checks such as
// has_recorddata in RecordManager::Init look for. The save stamp stays unset until SaveGameData.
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

void StorageManager::SetTree(std::unique_ptr<::GameData> tree) {
    // Managers may still hold pointers into the old tree, as RecordManager does with its record
    // data; freeing it here would leave them dangling.
    if (_gameData) _retired.push_back(std::move(_gameData));
    _gameData = std::move(tree);
}

// Gets an unreadable save out of the way so that a new one can be written to its path. A result of
// true means the old content is kept under another name; on false the caller must not write over
// the path.
bool StorageManager::MoveAside(const std::string& path, const std::string& bytes) {
    // The first free name: an earlier corrupt file is never replaced.
    int64_t ticks = engine::Clock::UtcNowTicks();
    std::string target;
    do {
        // If the name for tick 100 is taken, 101 is tried next.
        target = path + Storage::CorruptSuffix + std::to_string(ticks++);
    } while (Files::Exists(target));
    if (Files::Rename(path, target)) {
        GameLogger::LogWarning("无法读取的存档已移至 ---> 【{0}】", target);
        return true;
    }
    // Could not rename: keep a copy of what was read instead.
    std::string error;
    // The original stays at its path in this case and may be overwritten, since the copy now holds
    // its content. A file that could not be read arrives with no bytes, so there is nothing to
    // copy and the move fails.
    if (!bytes.empty() && Files::WriteAtomic(target, bytes, &error)) {
        GameLogger::LogWarning("无法读取的存档已复制到 ---> 【{0}】", target);
        return true;
    }
    GameLogger::LogError("移走无法读取的存档失败 ---> 【{0}】{1}", path, error);
    return false;
}

namespace {

// The largest count or level a save keeps: rewards added to it cannot overflow.
constexpr int32_t kMaxCount = 1'000'000'000;
// Ticks of 9999-12-31, the last day a calendar date can name.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

// `value` brought into [low, high]; counts a change in `fixes`.
template <class T>
T InRange(T value, T low, T high, int& fixes) {
    // With a range of 0 to 1000000000, -5 becomes 0 and 2000000000 becomes 1000000000, each adding
    // one fix; a value on a limit is left alone.
    if (value >= low && value <= high) return value;
    ++fixes;
    return value < low ? low : high;
}

// Copies the rows of `from` that `to` lacks.
template <class Map>
int FillRows(Map* to, const Map& from) {
    // Rows already in the save keep their values, even where the defaults differ.
    int filled = 0;
    for (const auto& [key, value] : from)
        if (to->find(key) == to->end()) {
            (*to)[key] = value;
            ++filled;
        }
    return filled;
}

}  // namespace

// Makes a parsed save usable in place, in three passes: absent parts, then absent rows, then
// values out of range. The order matters, because the range pass also checks what the first two
// copied in. Rows the defaults do not know are kept.
void StorageManager::Repair(::GameData& data) {
    // A new save's parts, made as CreateNewGameData makes them (without its log line).
    const NewGameDefaults& d = Defaults();
    // Serves only as a source to copy from and is dropped at the end; it is never installed as the
    // save.
    auto fresh = std::make_unique<::GameData>();
    *fresh->mutable_userdata() = CreateNewUserData();
    *fresh->mutable_bagdata() = CreateNewBagData();
    *fresh->mutable_managedata() = d.manageData ? d.manageData() : ::ManageData();
    *fresh->mutable_recorddata() = RecordManager::CreateNewRecordData();
    *fresh->mutable_taskdata() = d.taskData ? d.taskData() : ::TaskData();
    *fresh->mutable_leveldata() = d.levelData ? d.levelData() : ::LevelData();
    int fixes = 0;
    // Missing parts, as a new save has them.
    if (!data.has_userdata()) *data.mutable_userdata() = fresh->userdata(), ++fixes;
    // The assignment binds tighter than the comma, so the one condition governs both the copy and
    // the count.
    if (!data.has_bagdata()) *data.mutable_bagdata() = fresh->bagdata(), ++fixes;
    if (!data.has_managedata()) *data.mutable_managedata() = fresh->managedata(), ++fixes;
    if (!data.has_recorddata()) *data.mutable_recorddata() = fresh->recorddata(), ++fixes;
    if (!data.has_taskdata()) *data.mutable_taskdata() = fresh->taskdata(), ++fixes;
    if (!data.has_leveldata()) *data.mutable_leveldata() = fresh->leveldata(), ++fixes;
    // Missing rows, as a migration fills them.
    fixes += FillRows(data.mutable_bagdata()->mutable_props(), fresh->bagdata().props());
    // A part copied whole above already has the default rows, so it is not counted a second time
    // here.
    fixes += FillRows(data.mutable_bagdata()->mutable_proprecords(), fresh->bagdata().proprecords());
    fixes += FillRows(data.mutable_managedata()->mutable_ingredients(), fresh->managedata().ingredients());
    fixes += FillRows(data.mutable_managedata()->mutable_equipments(), fresh->managedata().equipments());
    fixes += FillRows(data.mutable_managedata()->mutable_aroundings(), fresh->managedata().aroundings());
    fixes += FillRows(data.mutable_taskdata()->mutable_items(), fresh->taskdata().items());

    // Values out of range.
    auto count = [&fixes](int32_t v) { return InRange<int32_t>(v, 0, kMaxCount, fixes); };
    auto ticks = [&fixes](int64_t v) { return InRange<int64_t>(v, 0, kMaxTicks, fixes); };
    // The map key is the authority: a row stored under 1001 whose own id says 0 gets the id 1001.
    auto key = [&fixes](int32_t id, int32_t stored) {
        if (id != stored) ++fixes;
        return stored;
    };
    ::UserData& user = *data.mutable_userdata();
    user.set_startdate(ticks(user.startdate()));
    user.set_currentdate(ticks(user.currentdate()));
    for (auto& entry : *data.mutable_bagdata()->mutable_props()) {
        entry.second.set_id(key(entry.second.id(), entry.first));
        entry.second.set_count(count(entry.second.count()));
    }
    for (auto& entry : *data.mutable_bagdata()->mutable_proprecords()) entry.second = count(entry.second);
    ::ManageData& manage = *data.mutable_managedata();
    for (auto& entry : *manage.mutable_ingredients()) {
        entry.second.set_id(key(entry.second.id(), entry.first));
        entry.second.set_level(count(entry.second.level()));
    }
    for (auto& entry : *manage.mutable_equipments()) {
        entry.second.set_id(key(entry.second.id(), entry.first));
        entry.second.set_level(count(entry.second.level()));
    }
    for (auto& entry : *manage.mutable_aroundings()) {
        entry.second.set_id(key(entry.second.id(), entry.first));
        entry.second.set_level(count(entry.second.level()));
    }
    manage.set_coinautocollect(count(manage.coinautocollect()));
    manage.set_coinstorageduration(count(manage.coinstorageduration()));
    manage.set_diamondstorageduration(count(manage.diamondstorageduration()));
    ::RecordData& record = *data.mutable_recorddata();
    record.set_todaybestrevenue(count(record.todaybestrevenue()));
    record.set_todaybestfavorable(count(record.todaybestfavorable()));
    record.set_todaycustomer(count(record.todaycustomer()));
    record.set_totalcustomer(count(record.totalcustomer()));
    record.set_totalbestrevenue(count(record.totalbestrevenue()));
    record.set_totalbestfavorable(count(record.totalbestfavorable()));
    record.set_todayplaytime(count(record.todayplaytime()));
    record.set_totalplaytime(count(record.totalplaytime()));
    record.set_curday(count(record.curday()));
    // Floats do not go through InRange, where a NaN would fail both comparisons and come out as
    // the upper limit. Here NaN, infinities and negatives become 0; there is no upper bound.
    auto share = [&fixes](float v) {
        if (std::isfinite(v) && v >= 0.0f) return v;
        ++fixes;
        return 0.0f;
    };
    record.set_manageprogress(share(record.manageprogress()));
    record.set_achievemetnprogress(share(record.achievemetnprogress()));
    for (auto& entry : *data.mutable_taskdata()->mutable_items()) {
        ::TaskItemData& item = entry.second;
        item.set_id(key(item.id(), entry.first));
        item.set_progress(count(item.progress()));
        // An enum field can carry a number that names no status, since proto3 parsing keeps
        // unknown values. Such a task goes back to waiting for its start.
        if (!::TaskItemData::ETaskStatus_IsValid(item.status())) {
            item.set_status(::TaskItemData::WaitStart);
            ++fixes;
        }
        item.set_starttime(ticks(item.starttime()));
    }
    ::LevelData& level = *data.mutable_leveldata();
    level.set_ordercapacity(count(level.ordercapacity()));
    level.set_orderinterval(count(level.orderinterval()));
    level.set_orderduration(count(level.orderduration()));
    // The allowance lies between 0 and 3, so a stored 7 becomes 3.
    data.set_feedbacksendtime(
        InRange<int32_t>(data.feedbacksendtime(), 0, GameConstant::Feedback::MaxSendTimePerDay, fixes));
    if (fixes > 0) GameLogger::LogWarning("存档数据修正 ---> 补全或修正了【{0}】处缺失或越界的数据", fixes);
}

// Ends with a tree installed whatever state the file is in: the saved one, a migrated one or a new
// one. Failures decide only what happens to the old file and whether writing is allowed.
void StorageManager::LoadGameData() {
    const std::string path = Storage::GameDataFilePath();
    Files::MakeDirs(Storage::SaveDataDir());
    // Both belong to one load; left over from an earlier one, they could back up the wrong bytes
    // or block a save that is fine now.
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

    // The folder must hold the save and keep it: a game that cannot write
    // its save is not played.
    if (const std::string& why = engine::AppInfo::PersistentDataError(); !why.empty()) {
        GameLogger::LogError("存档目录不可用 ---> {0}", why);
        // Set before Stop, so that if Stop returns, the save at the end of this method is refused.
        _writeBlocked = true;
        Orlenta::FrameworkStart::Stop("The save folder cannot be used: " + why);
    }

    std::unique_ptr<::GameData> tree;
    Files::ReadFailure failure = Files::ReadFailure::None;
    std::string readError;
    std::optional<std::string> bytes = Files::ReadFile(path, Storage::MaxSaveBytes, &failure, &readError);
    // These failures say nothing about the content, so the file is not treated as corrupt. A
    // missing file leads to a new save, and any other failure to the path that moves the file
    // aside.
    const bool unopenable = failure == Files::ReadFailure::CannotOpen ||
                            failure == Files::ReadFailure::NotRegular ||
                            failure == Files::ReadFailure::ReadError;
    if (unopenable) {
        // There but not readable (no permission, not a regular file): not
        // corrupt. It is left as it is and nothing is written over it.
        GameLogger::LogError("读取游戏数据出错 ---> 存档无法打开【{0}】：{1}", path, readError);
        _writeBlocked = true;
        Orlenta::FrameworkStart::Stop("The save " + path + " cannot be opened: " + readError);
    } else if (failure != Files::ReadFailure::Missing) {
        auto loaded = std::make_unique<::GameData>();
        // The version is written after every sub-message: a non-empty file
        // without one was cut off, not written by an old game.
        const bool readable =
            bytes && loaded->ParseFromString(*bytes) && (bytes->empty() || !loaded->version().empty());
        // An empty file counts as readable: it parses to a message with no fields set, and its
        // empty version normally differs from the running one, which sends it through the
        // migration.
        if (!readable) {
            if (!bytes)
                GameLogger::LogError("读取游戏数据出错 ---> 存档无法读取【{0}】：{1}", path, readError);
            GameLogger::LogError("读取游戏数据出错 ---> 游戏数据不存在！");
            // If the only copy still lies at the path, the save below must not replace it.
            if (!MoveAside(path, bytes ? *bytes : std::string())) _writeBlocked = true;
        } else if (const std::string running = GameVersionText(); loaded->version() != running) {
            std::unique_ptr<::GameData> merged = CreateNewGameData();
            // The saved data goes over the defaults, not the reverse, which would overwrite the
            // player's values. A saved row replaces the default row of the same key, while a prop
            // known only to the new tables keeps its starting count.
            merged->MergeFrom(*loaded);
            GameLogger::Log("存档数据版本迁移 ---> 【{0}】To【{1}】", merged->version(), running);
            // The merge brought the old version text along; left in place, it would start the
            // migration again at the next launch.
            merged->set_version(running);
            // Keeps the file exactly as it was read. SaveGameData writes it out as the backup
            // before it replaces the save.
            _pendingBackup = std::make_unique<std::string>(std::move(*bytes));
            tree = std::move(merged);
        } else {
            tree = std::move(loaded);
        }
        if (tree) Repair(*tree);
    }
    // Missing or unreadable: a new save, so the managers started next have their data.
    if (!tree) tree = CreateNewGameData();
    SetTree(std::move(tree));
    // Writes at once, so a new, migrated or repaired save does not wait for the first interval.
    // When writing is blocked this fails with an error line and the tree lives in memory only.
    SaveGameData();
    GameLogger::Log("读取游戏数据成功！\n{0}", ToText(*_gameData));
}

// Writes the backup if one is due, then stamps, serialises and replaces the file. Each failure
// returns false before the save timer and the tree are treated as saved.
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
    if (_writeBlocked) return fail("无法读取的存档未能移走，不覆盖【" + path + "】");
    std::string error;
    if (_pendingBackup) {
        const std::string backup = path + Storage::BackupSuffix;
        // A failed backup ends the attempt with the old save untouched. The bytes stay pending, so
        // the next attempt starts with the backup again.
        if (!Files::WriteAtomic(backup, *_pendingBackup, &error))
            return fail("备份旧存档失败【" + backup + "】" + error);
        _pendingBackup.reset();
    }
    // The stamp is part of the file and has to be set before serialising. On failure the earlier
    // one is put back, so the tree does not claim a write that never happened.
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
    _saveTimer = 0;
    return true;
}

void StorageManager::DeleteGameData() {
    // The tree is retired for the sake of pointers still held into it. With no current tree
    // SaveGameData refuses to write, so a later pause or quit does not bring the deleted file
    // back. Backups and files moved aside stay on disk.
    if (_gameData) _retired.push_back(std::move(_gameData));
    _pendingBackup.reset();
    _writeBlocked = false;
    const std::string path = Storage::GameDataFilePath();
    if (Files::Exists(path)) Files::Delete(path);
}

void StorageManager::OnUpdate(float deltaTime) {
    _saveTimer += deltaTime;
    // SaveGameData resets the timer itself except when there is no tree; without the reset here it
    // would then be tried again on each frame.
    if (_saveTimer > Storage::SaveInterval && !SaveGameData()) _saveTimer = 0;
    // The timer is at most the interval by now, so the argument is not negative: 120 seconds after
    // a save it is 180.
    engine::WakeWithin(Storage::SaveInterval - _saveTimer);
}

void StorageManager::OnApplicationPause(bool paused) {
    // Mobile systems may end a paused app without a quit call, so this can be the last chance to
    // write.
    if (paused) SaveGameData();
}

void StorageManager::OnApplicationQuit() {
    SaveGameData();
}
