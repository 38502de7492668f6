/*
 * Runs StorageManager against real files under SaveDir() and checks the three things a load or
 * save leaves behind: the message in memory, the bytes on disk and the log. A typical test sets
 * the new-game defaults, puts a file at the save path through WriteRaw or an earlier load, calls
 * LoadGameData, and compares GameData(), ReadSave() and the captured `lines`. The defaults must be
 * set before the load that uses them. StorageManager is a singleton and the log keeps growing, so
 * tests clear `lines` just before the step whose messages they count.
 */
#include "game/data/StorageManager.h"

#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <string>

#include "SaveTestSupport.h"
#include "engine/platform/Files.h"
#include "framework/FrameworkStart.h"
#include "game/config/Tables.h"

namespace {

namespace Files = engine::Files;
using savetest::IsCompleteTree;

// Goes through reflection, so it works for a nested message such as the user data as well as for
// the whole save. The non-const overload hands out the set for adding fields.
google::protobuf::UnknownFieldSet* Unknown(google::protobuf::Message& m) {
    return m.GetReflection()->MutableUnknownFields(&m);
}
// Chosen when the message is const, as for a save read back into a `const ::GameData`; it reads
// the set without changing the message.
const google::protobuf::UnknownFieldSet& Unknown(const google::protobuf::Message& m) {
    return m.GetReflection()->GetUnknownFields(m);
}

// Inherits the engine fixture beside the gtest one, so a test body can use `eng`, `lines`, `Find`
// and `IndexOf` directly as members.
class StorageManagerTest : public ::testing::Test, public savetest::EngineFixture {
protected:
    StorageManager* Storage() { return StorageManager::Instance(); }

    ::GameData ReadSave() {
        ::GameData g;
        auto bytes = Files::ReadAll(SavePath());
        EXPECT_TRUE(bytes.has_value());
        // The `bytes &&` keeps a missing file from being dereferenced; the test then fails here
        // and an empty message is returned, so later checks on it fail too.
        EXPECT_TRUE(bytes && g.ParseFromString(*bytes));
        return g;
    }
    // Bypasses StorageManager, so the bytes may be ones it would not write itself. The folder is
    // made first because some cases have just removed it. A failed ASSERT leaves this helper but
    // does not end the calling test.
    void WriteRaw(const std::string& bytes) {
        Files::MakeDirs(SaveDir());
        ASSERT_TRUE(Files::WriteAtomic(SavePath(), bytes));
    }
    std::vector<std::string> SaveDirEntries() { return Files::List(SaveDir()); }
};

TEST_F(StorageManagerTest, FirstStartCreatesWritesAndLogsInOrder) {
    savetest::ManualClock clock;
    // An offset of five and a half hours makes local time differ from UTC, so a start date taken
    // from the wrong one of the two would show below.
    clock.offset = 5 * engine::Clock::kTicksPerHour + 30 * engine::Clock::kTicksPerMinute;
    StorageManager::SetNewGameDefaults(savetest::SmallTables());
    Storage()->LoadGameData();

    // The manual clock stands still, so the exact stamp in the message is known in advance.
    const int created = IndexOf("创建存档数据 ---> 时间【" + std::to_string(clock.utc) + "】");
    const int saved =
        IndexOf("保存存档数据 ---> 时间【" + std::to_string(clock.utc) + "】\n 路径【" + SavePath() + "】");
    const int loaded = IndexOf("读取游戏数据成功！\n{");
    // Only the first index needs a check against 0: the two comparisons that follow can hold only
    // if the later messages were found as well.
    ASSERT_GE(created, 0);
    EXPECT_GT(saved, created);
    EXPECT_GT(loaded, saved);

    const ::GameData disk = ReadSave();
    const ::GameData& mem = *Storage()->GameData();
    // Compares the stamps too, so the save stamp written to disk must also be the one held in
    // memory.
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(disk, mem));
    EXPECT_TRUE(IsCompleteTree(disk));
    EXPECT_EQ(disk.createstamp(), clock.utc);
    EXPECT_EQ(disk.savestamp(), clock.utc);
    EXPECT_EQ(disk.userdata().startdate(), clock.Local());
    EXPECT_EQ(disk.userdata().currentdate(), 0);
    EXPECT_EQ(disk.version(), StorageManager::GameVersionText());
    EXPECT_TRUE(disk.firsfacebooklogin());
    EXPECT_EQ(disk.feedbacksendtime(), GameConstant::Feedback::MaxSendTimePerDay);
    EXPECT_EQ(disk.feedbacksendtime(), 3);
    // The starting values of the tables, and a record count 0 for every prop.
    ASSERT_EQ(disk.bagdata().props_size(), 3);
    EXPECT_EQ(disk.bagdata().props().at(1001).id(), 1001);
    EXPECT_EQ(disk.bagdata().props().at(1001).count(), 100);
    EXPECT_EQ(disk.bagdata().proprecords().at(1003), 0);
    EXPECT_EQ(disk.managedata().ingredients().at(2001).level(), 1);
    EXPECT_EQ(disk.taskdata().items_size(), 2);
    EXPECT_EQ(disk.leveldata().ordercapacity(), 3);
    // The folder holds the save alone: no temporary is left over, and a first start makes no
    // backup.
    EXPECT_EQ(SaveDirEntries(), std::vector<std::string>{"GameData.dat"});
}

TEST_F(StorageManagerTest, NewSaveTakesThePropRowsOfTheShippedTables) {
    const std::string root = std::string(CHAATARA_SOURCE_DIR) + "/Assets/GameRes/Table/";
    std::string error;
    // The loader asks for tables by bare name, and the callback turns that into a path and returns
    // the file's text. A failed load gives null and puts the reason into `error`.
    auto tables = cfg::Tables::Load(
        [&](const std::string& name) { return Files::ReadAll(root + name + ".json"); }, &error);
    ASSERT_NE(tables, nullptr) << error;
    NewGameDefaults defaults;
    // The lambda reads `tables` by reference when it is called, so the tables have to be alive
    // during the load below.
    defaults.props = [&] { return NewGameDefaults::PropRows(*tables); };
    StorageManager::SetNewGameDefaults(defaults);
    Storage()->LoadGameData();
    const ::BagData& bag = Storage()->GameData()->bagdata();
    const auto& rows = tables->TbProp().DataList();
    ASSERT_EQ(bag.props_size(), static_cast<int>(rows.size()));
    for (const cfg::Prop& row : rows) {
        EXPECT_EQ(bag.props().at(row.Id).id(), row.Id);
        EXPECT_EQ(bag.props().at(row.Id).count(), row.Count);
        EXPECT_EQ(bag.proprecords().at(row.Id), 0);
    }
    // The loop above would also pass on a table that had lost rows, because it compares the save
    // with that same table. These three ids are therefore written out.
    for (int id : {1001, 1002, 1003}) EXPECT_EQ(bag.props().count(id), 1u) << id;
}

TEST_F(StorageManagerTest, SameVersionIsUsedAsReadAndNewRowsAreFilledAsAMigrationFillsThem) {
    StorageManager::SetNewGameDefaults(savetest::SmallTables());
    Storage()->LoadGameData();
    // The uid identifies the save. A newly created one gets a freshly generated uid, so an equal
    // uid after the second load shows that the old save was used.
    const std::string uid = Storage()->GameData()->userdata().uid();
    (*Storage()->GameData()->mutable_bagdata()->mutable_props())[1001].set_count(777);
    // Puts the 777 on disk, as the next load has to find it there and not in memory.
    ASSERT_TRUE(Storage()->SaveGameData());

    // A row added to the tables without a version change.
    auto more = savetest::SmallTables();
    // Row 1001 offers 100 against the saved 777, and row 1004 is new with 9. The load has to keep
    // 777 and add 1004 with 9 and a record count of 0.
    more.props = [] { return std::vector<std::pair<int32_t, int32_t>>{{1001, 100}, {1004, 9}}; };
    StorageManager::SetNewGameDefaults(more);
    // Drops the creation message of the first load, which would otherwise make the check for its
    // absence fail.
    lines.clear();
    Storage()->LoadGameData();
    const ::GameData& g = *Storage()->GameData();
    EXPECT_EQ(g.userdata().uid(), uid);
    EXPECT_EQ(g.bagdata().props().at(1001).count(), 777);
    // A row the save lacks would lose every reward of its prop.
    ASSERT_EQ(g.bagdata().props().count(1004), 1u);
    EXPECT_EQ(g.bagdata().props().at(1004).count(), 9);
    EXPECT_EQ(g.bagdata().proprecords().at(1004), 0);
    EXPECT_TRUE(Find("创建存档数据").empty());
    EXPECT_TRUE(Find("存档数据版本迁移").empty());
    EXPECT_EQ(Find("读取游戏数据成功！").size(), 1u);
    EXPECT_EQ(SaveDirEntries(), std::vector<std::string>{"GameData.dat"});
}

// A file that cannot be read is moved aside byte for byte, a new save takes
// its place, and the managers started next have their data.
TEST_F(StorageManagerTest, UnreadableSavesAreMovedAsideAndReplaced) {
    ::GameData good;
    // A fixed uid, so that the check after the load can tell the replacement from this save.
    good.mutable_userdata()->set_uid("ABCDE12345");
    (*good.mutable_bagdata()->mutable_props())[1001].set_count(5000);
    good.mutable_recorddata()->set_curday(12);
    good.set_version(StorageManager::GameVersionText());
    const std::string whole = good.SerializeAsString();
    // Cut right after the sub-messages: parses, but the version is missing.
    ::GameData noVersion = good;
    noVersion.clear_version();
    // The fixed seed gives the same 300 bytes on each run, so whether the parser rejects them does
    // not vary.
    std::mt19937 gen(7);
    std::string noise(300, '\0');
    for (char& c : noise) c = static_cast<char>(gen());

    struct Case {
        const char* name;
        std::string bytes;
        bool parses;  // whether the protobuf parser alone accepts it
    } cases[] = {
        {"truncated inside a sub-message", whole.substr(0, 9), false},
        {"cut off before the version", noVersion.SerializeAsString(), true},
        {"random bytes", noise, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::GameData probe;
        // Checks the premise of the case. The save without a version parses, so a load that relied
        // on the parser's verdict would accept it.
        ASSERT_EQ(probe.ParseFromString(c.bytes), c.parses);
        // Starts from an empty place, since a file moved aside by the previous case could already
        // hold the expected name and push this one to a later stamp.
        std::filesystem::remove_all(SaveDir());
        WriteRaw(c.bytes);
        lines.clear();
        savetest::ManualClock clock;
        Storage()->LoadGameData();

        EXPECT_EQ(Find("读取游戏数据出错 ---> 游戏数据不存在！").size(), 1u);
        const std::string aside = SavePath() + ".corrupt-" + std::to_string(clock.utc);
        auto kept = Files::ReadAll(aside);
        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(*kept, c.bytes);
        ASSERT_NE(Storage()->GameData(), nullptr);
        EXPECT_TRUE(IsCompleteTree(*Storage()->GameData()));
        EXPECT_NE(Storage()->GameData()->userdata().uid(), "ABCDE12345");
        // The replacement must be on disk as well as in memory, or the next start would find no
        // save.
        EXPECT_TRUE(IsCompleteTree(ReadSave()));
        EXPECT_GE(IndexOf("创建存档数据"), 0);
        EXPECT_GT(IndexOf("保存存档数据"), IndexOf("创建存档数据"));
        EXPECT_GE(IndexOf("读取游戏数据成功！"), 0);
    }
}

// A save that is there but cannot be opened is not corrupt: it is left as
// it is, nothing is written over it, and the game stops with the reason.
TEST_F(StorageManagerTest, ASaveThatCannotBeOpenedIsLeftAloneAndStopsTheGame) {
    struct Case {
        const char* name;
        // Creates the obstacle at the save path. A plain read of a FIFO without a writer blocks,
        // and /dev/zero has no end, so a load that simply read the path would hang on these cases.
        std::function<void(const std::string&)> make;
        bool needsNonRoot;
    } cases[] = {
        {"no read permission",
         [](const std::string& p) {
             // The file has to exist with content before its permissions go, so that the case is a
             // present but closed save and not a missing one.
             ASSERT_TRUE(Files::WriteAtomic(p, "player's bytes"));
             ::chmod(p.c_str(), 0);
         },
         true},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, false},
        {"a link to /dev/zero", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); },
         false},
        {"a folder", [](const std::string& p) { ASSERT_TRUE(Files::MakeDirs(p)); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsNonRoot && ::geteuid() == 0) continue;  // root reads it anyway
        // Also clears what the previous case made: a file of mode 0 can be deleted because that
        // depends on the folder's rights, and of a link the link itself is removed, not its
        // target.
        std::filesystem::remove_all(SaveDir());
        Files::MakeDirs(SaveDir());
        c.make(SavePath());
        // The stop flag is shared and the previous case has set it. Without the reset, the check
        // below would pass even if this load did not stop the game.
        Orlenta::FrameworkStart::ResetStop();
        lines.clear();
        Storage()->LoadGameData();
        EXPECT_EQ(Find("读取游戏数据出错 ---> 存档无法打开【" + SavePath() + "】").size(), 1u);
        EXPECT_TRUE(Find("游戏数据不存在").empty());
        EXPECT_TRUE(Orlenta::FrameworkStart::Stopped());
        // A later save, such as the periodic one, must be refused too, or it would write over the
        // player's file after all.
        EXPECT_FALSE(Storage()->SaveGameData());
        // One entry under the old name shows that nothing was moved aside as corrupt and no
        // temporary was left.
        EXPECT_EQ(SaveDirEntries(), std::vector<std::string>{"GameData.dat"});
    }
    // The flag outlives this test, so it is cleared for the tests that run after it in the same
    // process.
    Orlenta::FrameworkStart::ResetStop();
}

// A save that parses but lacks parts or holds values out of range is
// completed and brought into range; one in range is played as it is.
TEST_F(StorageManagerTest, ALoadedSaveIsCompletedAndBroughtIntoRange) {
    StorageManager::SetNewGameDefaults(savetest::SmallTables());
    Storage()->LoadGameData();
    // A copy, not a reference, because the loads below replace the data in memory. It is the base
    // of the edited cases and gives the expected row counts.
    const ::GameData fresh = *Storage()->GameData();
    const std::string version = StorageManager::GameVersionText();

    ::GameData onlyVersion;
    // The current version keeps this case out of the migration, so the missing parts have to be
    // filled by the ordinary load.
    onlyVersion.set_version(version);
    // Field 4 (the bag) holding bytes of another message: its rows are of
    // the wrong wire type and the bag parses empty.
    ::LevelData level;
    level.set_ordercapacity(3);
    ::GameData wrongPart;
    wrongPart.set_version(version);
    wrongPart.mutable_bagdata()->MergeFromString(level.SerializeAsString());
    ::GameData outOfRange = fresh;
    (*outOfRange.mutable_bagdata()->mutable_props())[1001].set_count(std::numeric_limits<int32_t>::min());
    (*outOfRange.mutable_managedata()->mutable_ingredients())[2001].set_level(-1);
    outOfRange.mutable_userdata()->set_currentdate(std::numeric_limits<int64_t>::min());
    // Takes whichever task comes first in the map; the order is not defined, but the checks below
    // go over all tasks, so it does not matter which.
    auto& task = outOfRange.mutable_taskdata()->mutable_items()->begin()->second;
    // The cast is needed to store a number that is not one of the named statuses; the load has to
    // bring it back to a valid one.
    task.set_status(static_cast<::TaskItemData::ETaskStatus>(99));
    task.set_progress(-7);
    ::GameData inRange = fresh;
    (*inRange.mutable_bagdata()->mutable_props())[1001].set_count(5000);
    // Just one tick past the start date: a value the load must leave alone.
    inRange.mutable_userdata()->set_currentdate(fresh.userdata().startdate() + 1);

    struct Case {
        const char* name;
        // References to the messages above, which therefore have to outlive the array.
        const ::GameData& save;
        bool repaired;
    } cases[] = {{"only a version", onlyVersion, true},
                 {"a part of the wrong type", wrongPart, true},
                 {"values out of range", outOfRange, true},
                 {"an edited save in range", inRange, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteRaw(c.save.SerializeAsString());
        lines.clear();
        Storage()->LoadGameData();
        const ::GameData& g = *Storage()->GameData();
        EXPECT_TRUE(IsCompleteTree(g));
        // One message per load, not per value: the out-of-range case has five bad values, namely a
        // count, a level, a date, a status and a progress, and still logs once.
        EXPECT_EQ(Find("存档数据修正").size(), c.repaired ? 1u : 0u);
        EXPECT_TRUE(Find("游戏数据不存在").empty());
        EXPECT_EQ(g.bagdata().props_size(), fresh.bagdata().props_size());
        EXPECT_EQ(g.taskdata().items_size(), fresh.taskdata().items_size());
        // The key and the id inside the row must agree even for rows the save lacked and the load
        // added.
        for (const auto& [id, prop] : g.bagdata().props()) {
            EXPECT_EQ(prop.id(), id);
            EXPECT_GE(prop.count(), 0);
        }
        for (const auto& [id, row] : g.managedata().ingredients()) EXPECT_GE(row.level(), 0);
        for (const auto& [id, item] : g.taskdata().items()) {
            EXPECT_TRUE(::TaskItemData::ETaskStatus_IsValid(item.status()));
            EXPECT_GE(item.progress(), 0);
        }
        EXPECT_GE(g.userdata().currentdate(), 0);
        if (!c.repaired) {
            ::GameData expected = c.save;
            // Takes the save stamp out of the comparison; everything else must come back exactly
            // as written.
            expected.set_savestamp(g.savestamp());
            EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(g, expected));
        }
    }
    // Relies on the order of the cases: the save in range comes last, so its 5000 is what memory
    // holds after the loop.
    EXPECT_EQ(Storage()->GameData()->bagdata().props().at(1001).count(), 5000);
}

TEST_F(StorageManagerTest, AnEarlierCorruptFileIsNeverReplaced) {
    savetest::ManualClock clock;  // both loads see the same instant
    // The low three bits of a protobuf tag are the wire type, and 0xff gives 7, which does not
    // exist. The parser therefore rejects both files at their first field.
    WriteRaw("\xff\xff\xff first");
    Storage()->LoadGameData();
    WriteRaw("\xff\xff\xff second");
    Storage()->LoadGameData();
    const std::string base = SavePath() + ".corrupt-";
    EXPECT_EQ(*Files::ReadAll(base + std::to_string(clock.utc)), "\xff\xff\xff first");
    // The second file finds the name with the current stamp taken and moves on by one, so both
    // sets of bytes survive.
    EXPECT_EQ(*Files::ReadAll(base + std::to_string(clock.utc + 1)), "\xff\xff\xff second");
}

TEST_F(StorageManagerTest, EmptyFileMigratesIntoACompleteNewSave) {
    WriteRaw("");
    StorageManager::SetNewGameDefaults(savetest::SmallTables());
    Storage()->LoadGameData();
    const std::string v = StorageManager::GameVersionText();
    // A file without content counts as an old save and not as a corrupt one. It has no version to
    // report, so the message shows the running version on both sides.
    EXPECT_EQ(Find("存档数据版本迁移 ---> 【" + v + "】To【" + v + "】").size(), 1u);
    EXPECT_TRUE(Find("读取游戏数据出错").empty());
    const ::GameData g = ReadSave();
    EXPECT_TRUE(IsCompleteTree(g));
    EXPECT_EQ(g.bagdata().props_size(), 3);
    EXPECT_EQ(g.feedbacksendtime(), 3);
    EXPECT_EQ(Files::ReadAll(SavePath() + ".bak"), std::optional<std::string>(""));
}

TEST_F(StorageManagerTest, StrayTemporaryIsRemovedAndTheSaveKept) {
    Storage()->LoadGameData();
    const std::string uid = Storage()->GameData()->userdata().uid();
    // A write killed before its rename: half a file beside the whole save.
    std::FILE* f = std::fopen((SavePath() + ".tmp").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("\x1a\x05half", f);
    std::fclose(f);
    lines.clear();
    Storage()->LoadGameData();
    // The same uid shows that the whole save was loaded and the half-written file beside it had no
    // influence.
    EXPECT_EQ(Storage()->GameData()->userdata().uid(), uid);
    EXPECT_EQ(Find("删除残留的临时存档 ---> 【" + SavePath() + ".tmp】").size(), 1u);
    EXPECT_EQ(SaveDirEntries(), std::vector<std::string>{"GameData.dat"});
}

TEST_F(StorageManagerTest, OlderVersionKeepsItsProgressAndGainsNewRows) {
    // A save of 0.9.0, written with the generated code: two props, an
    // ingredient level, a task in progress, a row the tables no longer have,
    // flags that do not survive a migration, and a field this schema lacks.
    ::GameData old;
    old.set_version("0.9.0");
    old.set_createstamp(630000000000000000);
    // This flag and the send time below are set to the opposite of the new-game values, true and
    // 3, so the checks at the end can tell which side won.
    old.set_firsfacebooklogin(false);
    old.set_feedbacksendtime(0);
    old.mutable_userdata()->set_uid("OLD0PLAYER");
    old.mutable_userdata()->set_startdate(630000000000000001);
    old.mutable_userdata()->set_currentdate(630000000000000002);
    // Three situations in one list: 1001 is also in the tables with another count, 1999 is no
    // longer in them, and 1003, which they do have, is left out here.
    for (auto [id, count] : {std::pair{1001, 123456}, std::pair{1002, 7}, std::pair{1999, 4}}) {
        auto& p = (*old.mutable_bagdata()->mutable_props())[id];
        p.set_id(id);
        p.set_count(count);
    }
    auto& ing = (*old.mutable_managedata()->mutable_ingredients())[2002];
    ing.set_id(2002);
    ing.set_level(4);
    old.mutable_managedata()->set_coinautocollect(2);
    auto& task = (*old.mutable_taskdata()->mutable_items())[1301];
    task.set_id(1301);
    task.set_progress(9);
    task.set_status(::TaskItemData::WaitReward);
    task.set_starttime(630000000000000003);
    old.mutable_leveldata()->set_ordercapacity(5);
    old.mutable_recorddata()->set_totalcustomer(321);
    Unknown(old)->AddVarint(4242, 99);
    // Kept so that the backup can be compared byte for byte with the file as it was.
    const std::string oldBytes = old.SerializeAsString();
    WriteRaw(oldBytes);

    StorageManager::SetNewGameDefaults(savetest::SmallTables());
    Storage()->LoadGameData();
    const std::string v = StorageManager::GameVersionText();
    ASSERT_EQ(Find("存档数据版本迁移 ---> 【0.9.0】To【" + v + "】").size(), 1u);
    // The new save is created first and the migration reported after it, so the old progress is
    // laid over a complete set of starting values.
    EXPECT_LT(IndexOf("创建存档数据"), IndexOf("存档数据版本迁移"));

    // Read from disk without a call to SaveGameData, which shows that the load itself wrote the
    // migrated save.
    const ::GameData g = ReadSave();
    EXPECT_TRUE(IsCompleteTree(g));
    EXPECT_EQ(g.version(), v);
    EXPECT_EQ(g.createstamp(), 630000000000000000);
    EXPECT_EQ(g.userdata().uid(), "OLD0PLAYER");
    EXPECT_EQ(g.userdata().currentdate(), 630000000000000002);
    // Kept: old props, levels, tasks, records; the row that is gone stays.
    EXPECT_EQ(g.bagdata().props().at(1001).count(), 123456);
    EXPECT_EQ(g.bagdata().props().at(1002).count(), 7);
    EXPECT_EQ(g.bagdata().props().at(1999).count(), 4);
    EXPECT_EQ(g.managedata().ingredients().at(2002).level(), 4);
    EXPECT_EQ(g.managedata().coinautocollect(), 2);
    EXPECT_EQ(g.taskdata().items().at(1301).status(), ::TaskItemData::WaitReward);
    EXPECT_EQ(g.taskdata().items().at(1301).progress(), 9);
    EXPECT_EQ(g.leveldata().ordercapacity(), 5);
    EXPECT_EQ(g.recorddata().totalcustomer(), 321);
    // Gained: rows new in the tables, with their starting values.
    EXPECT_EQ(g.bagdata().props().at(1003).count(), 30);
    EXPECT_EQ(g.bagdata().proprecords().at(1003), 0);
    EXPECT_EQ(g.managedata().ingredients().at(2001).level(), 1);
    EXPECT_EQ(g.taskdata().items().at(1302).status(), ::TaskItemData::WaitStart);
    // Defaults of the old save do not survive the merge.
    EXPECT_TRUE(g.firsfacebooklogin());
    EXPECT_EQ(g.feedbacksendtime(), 3);
    // The unknown field is written back; the old file is kept before it is replaced.
    ASSERT_EQ(Unknown(g).field_count(), 1);
    EXPECT_EQ(Unknown(g).field(0).number(), 4242);
    EXPECT_EQ(Files::ReadAll(SavePath() + ".bak"), std::optional<std::string>(oldBytes));

    // Only the first write after the migration makes the backup.
    Storage()->GameData()->mutable_leveldata()->set_ordercapacity(6);
    // Were a backup made on each write, this one would replace the 0.9.0 bytes with the migrated
    // save.
    ASSERT_TRUE(Storage()->SaveGameData());
    EXPECT_EQ(Files::ReadAll(SavePath() + ".bak"), std::optional<std::string>(oldBytes));
}

TEST_F(StorageManagerTest, UnknownFieldsSurviveALoadAndAWrite) {
    Storage()->LoadGameData();
    ::GameData g = *Storage()->GameData();
    Unknown(g)->AddLengthDelimited(500, "from a newer game");
    // Each message keeps its own unknown fields, so a nested one is tested beside the top level.
    Unknown(*g.mutable_userdata())->AddVarint(77, 1);
    WriteRaw(g.SerializeAsString());
    Storage()->LoadGameData();
    // Makes StorageManager write the file itself, so that the fields are not merely those WriteRaw
    // put there.
    ASSERT_TRUE(Storage()->SaveGameData());
    const ::GameData back = ReadSave();
    ASSERT_EQ(Unknown(back).field_count(), 1);
    EXPECT_EQ(Unknown(back).field(0).length_delimited(), "from a newer game");
    EXPECT_EQ(Unknown(back.userdata()).field(0).number(), 77);
}

TEST_F(StorageManagerTest, FailedWriteKeepsTheOldFileAndLogsNoSuccess) {
    Storage()->LoadGameData();
    const std::string before = *Files::ReadAll(SavePath());
    // The stamp in memory has to stay at the last successful save, so that it does not claim a
    // write that failed.
    const int64_t stamp = Storage()->GameData()->savestamp();
    // A folder where the temporary would go: the write cannot even start.
    ASSERT_TRUE(Files::MakeDirs(SavePath() + ".tmp/blocked"));
    // Makes memory differ from the file, so a write that got through in spite of the obstacle
    // would change the bytes compared below.
    Storage()->GameData()->mutable_recorddata()->set_curday(99);
    lines.clear();
    EXPECT_FALSE(Storage()->SaveGameData());
    EXPECT_EQ(Find("保存游戏数据失败 ---> ").size(), 1u);
    EXPECT_EQ(Find("保存游戏数据失败 ---> ")[0].type, engine::LogType::Error);
    EXPECT_TRUE(Find("保存存档数据").empty());
    EXPECT_EQ(*Files::ReadAll(SavePath()), before);
    EXPECT_EQ(Storage()->GameData()->savestamp(), stamp);
}

TEST_F(StorageManagerTest, PeriodicSaveAndItsWarningComeOncePerInterval) {
    Storage()->LoadGameData();
    lines.clear();
    for (int i = 0; i < 700; ++i) Storage()->OnUpdate(1.0f);
    EXPECT_EQ(Find("保存存档数据").size(), 2u);  // past 300 s and past 600 s

    Storage()->DeleteGameData();
    EXPECT_EQ(Storage()->GameData(), nullptr);
    EXPECT_FALSE(Files::Exists(SavePath()));
    lines.clear();
    // The count is two whether or not the timer carries over: 700 s alone pass 300 and 600, and
    // with the roughly 100 s left from the first loop they make 800, still short of 900.
    for (int i = 0; i < 700; ++i) Storage()->OnUpdate(1.0f);
    EXPECT_EQ(Find("保存游戏数据 ---> 游戏数据已删除！").size(), 2u);
    EXPECT_FALSE(Files::Exists(SavePath()));
}

TEST_F(StorageManagerTest, PauseAndQuitWriteResumeDoesNot) {
    Storage()->LoadGameData();
    lines.clear();
    // False means resume, which must not write; the same call with true is the pause.
    eng->SendApplicationPause(false);
    EXPECT_TRUE(Find("保存存档数据").empty());
    eng->SendApplicationPause(true);
    EXPECT_EQ(Find("保存存档数据").size(), 1u);
    // A changed value lets the last check tell the file written on quit from the one written on
    // pause.
    Storage()->GameData()->mutable_recorddata()->set_curday(41);
    Storage()->OnApplicationQuit();
    EXPECT_EQ(Find("保存存档数据").size(), 2u);
    EXPECT_EQ(ReadSave().recorddata().curday(), 41);
}

TEST_F(StorageManagerTest, ProtocDecodesTheSaveFile) {
    StorageManager::SetNewGameDefaults(savetest::SmallTables());
    Storage()->LoadGameData();
    const std::string uid = Storage()->GameData()->userdata().uid();
    const std::string src = CHAATARA_SOURCE_DIR;
    // Needs protoc on the PATH. Its error output is joined to its normal output, so `out` explains
    // a failure.
    const std::string cmd = "protoc --decode=GameData -I " + src + "/game/data " + src +
                            "/game/data/GameModel.proto < " + SavePath() + " 2>&1";
    std::FILE* p = ::popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // pclose gives the exit status of the command, so a save that protoc cannot decode fails here
    // with its message.
    ASSERT_EQ(::pclose(p), 0) << out;
    EXPECT_NE(out.find("uid: \"" + uid + "\""), std::string::npos) << out;
    EXPECT_NE(out.find("version: \"" + StorageManager::GameVersionText() + "\""), std::string::npos);
    // protoc prints field names as the schema spells them, capitals included, unlike the
    // lower-case accessors of the generated code.
    EXPECT_NE(out.find("FeedbackSendTime: 3"), std::string::npos);
    EXPECT_NE(out.find("bagData {"), std::string::npos);
    EXPECT_NE(out.find("count: 100"), std::string::npos);
}

TEST_F(StorageManagerTest, TextFormKeepsTheSchemaFieldNames) {
    ::GameData g;
    g.set_firsfacebooklogin(true);
    // 0.5 is exact in binary, so the text is 0.5 without rounding digits.
    g.mutable_recorddata()->set_achievemetnprogress(0.5f);
    (*g.mutable_bagdata()->mutable_props())[1001].set_count(3);
    (*g.mutable_taskdata()->mutable_items())[7].set_status(::TaskItemData::Compeleted);
    const std::string text = StorageManager::ToText(g);
    EXPECT_NE(text.find("\"FirsFacebookLogin\":true"), std::string::npos) << text;
    EXPECT_NE(text.find("\"achievemetnProgress\":0.5"), std::string::npos) << text;
    // The row shows its count alone: the id was not set, and fields at their default are left out
    // of the text.
    EXPECT_NE(text.find("\"props\":{\"1001\":{\"count\":3}}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"status\":\"Compeleted\""), std::string::npos) << text;
}

TEST(StorageUidTest, UidsAreFairAndDoNotRepeat) {
    // A letter or a digit by a fair coin, then uniform within the kind. The
    // old scheme (seeded from 0-999 ms) gave at most 1000 players.
    std::set<std::string> seen;
    int digits = 0, total = 0;
    int perDigit[10] = {};
    for (int i = 0; i < 4000; ++i) {
        const std::string uid = StorageManager::GenerateUserUID();
        ASSERT_EQ(uid.size(), 10u);
        for (char c : uid) {
            ASSERT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << uid;
            ++total;
            if (c >= '0' && c <= '9') {
                ++digits;
                ++perDigit[c - '0'];
            }
        }
        seen.insert(uid);
    }
    // Two uids agree in one character with probability 1/4 × (1/10 + 1/26), about 0.035, and in
    // ten with about 2.5e-15. Over some 8 million pairs a chance repeat is therefore about 2 in
    // 100 million.
    EXPECT_EQ(seen.size(), 4000u);
    // 40000 characters: half are digits (±5 sigma is ±500).
    EXPECT_NEAR(digits, total / 2, 500);
    // About 2000 are expected per digit with a sigma near 42, so 300 is some seven sigma: wide
    // enough for chance, yet a digit that is missing or clearly favoured fails.
    for (int d = 0; d < 10; ++d) EXPECT_NEAR(perDigit[d], digits / 10, 300) << d;
}

}  // namespace
