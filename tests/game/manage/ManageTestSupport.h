/*
 * Gives the economy tests a complete small game whose data is JSON text held in memory. The
 * fixture's constructor fills the tables, a test may edit them, and Start turns them into loaded
 * tables, a save and running managers. From then on listeners append to events and the engine's
 * log goes to lines, which the tests read through Of and Errors. The managers are singletons
 * shared by all tests, so the destructor takes everything down again.
 */
#pragma once
// A headless engine with small tables in TableManager, a new save made by the
// managers' own factories, and the economy managers started on it in the
// order of the start-up; with a record of the events they raise.
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../data/SaveTestSupport.h"
#include "framework/GameEvent.h"
#include "framework/TableManager.h"
#include "game/manage/BagManager.h"
#include "game/manage/ConsumeManager.h"
#include "game/manage/DropManager.h"
#include "game/manage/IconManager.h"
#include "game/manage/LevelManager.h"
#include "game/manage/ManageManager.h"
#include "game/manage/TaskManager.h"

namespace managetest {

using Orlenta::GameEvent;
using Orlenta::GameEventType;

// Props: coin (cap 1000), diamond (no cap), energy (cap 10).
inline const char* kProps = R"([
  {"id": 1001, "name": "k", "icon_id": 1, "count": 100, "max_count": 1000},
  {"id": 1002, "name": "k", "icon_id": 2, "count": 5, "max_count": 0},
  {"id": 1003, "name": "k", "icon_id": 3, "count": 10, "max_count": 10}])";

// The items text goes between the brackets as it is, so several items must already be joined by
// commas; an empty text gives an empty list, as in group 13.
inline std::string Group(int id, const std::string& items) {
    return R"({"id": )" + std::to_string(id) + R"(, "items": [)" + items +
           R"(], "show_text_color": [], "IconId": 1, "IconPath": ""})";
}
// Item(1001, 40) gives {"Id": 1001, "Count": 40}. The count may be zero or negative, which groups
// 14 and 16 use.
inline std::string Item(int id, int count) {
    return R"({"Id": )" + std::to_string(id) + R"(, "Count": )" + std::to_string(count) + "}";
}

// All arguments are plain ints, so a swapped pair still compiles; after the two types come num,
// param and reward, in that order.
inline std::string Task(int id, int type, int subType, int num, int param, int reward) {
    return R"({"id": )" + std::to_string(id) + R"(, "desc": "k", "icon": 1, "task_type": )" +
           std::to_string(type) + R"(, "task_sub_type": )" + std::to_string(subType) +
           R"(, "award": "", "num": )" + std::to_string(num) + R"(, "param": )" + std::to_string(param) +
           R"(, "reward": )" + std::to_string(reward) + "}";
}
// The separator goes before each row but the first, since JSON allows no trailing comma. No rows
// give "[]".
inline std::string Rows(const std::vector<std::string>& rows) {
    std::string out = "[";
    for (size_t i = 0; i < rows.size(); ++i) out += (i ? ",\n" : "") + rows[i];
    return out + "]";
}

// Five daily tasks, a daily progress task counting finished daily tasks, the
// weekly progress task counting finished daily progress tasks, a weekly
// task, and two achievements (one counting finished tasks of any type).
inline std::string DefaultTasks() {
    // For the progress tasks, num is how many tasks must be finished and param is the task_type
    // that counts. Task 1201 (3, 10) needs three finished tasks of type 10, which are 1101 to
    // 1105; task 1301 (2, 11) counts type 11, which is 1201. A param of 0, as in 3002, counts
    // every type.
    return Rows({
        Task(1101, 10, 310, 5, 1001, 1),  // daily: get 5 coins
        Task(1102, 10, 311, 3, 0, 0),     // daily: use 3 of any prop; no reward
        Task(1103, 10, 211, 1, 0, 1),     // daily: finish a day
        Task(1104, 10, 211, 2, 0, 1),
        Task(1105, 10, 210, 10, 0, 1),
        Task(1201, 11, 400, 3, 10, 1),  // daily progress: 3 finished daily tasks
        Task(1301, 13, 400, 2, 11, 1),  // weekly progress: 2 finished daily progress tasks
        Task(1401, 12, 211, 1, 0, 1),   // weekly
        Task(3001, 30, 310, 1000, 1001, 1),
        Task(3002, 30, 400, 100, 0, 0),  // any finished task
        Task(3003, 30, 220, 2147483647, 0, 0),
    });
}

// Returns a new map from table name to JSON text, so a test can change its own copy. The rows
// refer to each other by id: icon_id to the icon rows, group items to props, UnlockConsume and
// Consumes to consume groups, where 0 means free.
inline std::map<std::string, std::string> BaseTables() {
    // Several rows are irregular and tests depend on them. Prop 9999 has no row though groups 2
    // and 14 name it, groups 11 and 17 list coins twice, and surroundings row 3009 has fewer
    // prices than values. Levels of ingredients and equipment are numbered from 1, while
    // surroundings use the level as an index from 0.
    return {
        {"common_tbicon",
         R"([{"Id": 1, "IconName": "ico_coin"}, {"Id": 2, "IconName": "ico_diamond"},
             {"Id": 3, "IconName": "ico_not_in_the_atlas"}])"},
        {"common_tbconstant", R"([{"order_capacity": 3}])"},
        {"l10n_tblocalization",
         R"([{"key": "k", "en": "a", "hi": "a", "ms": "a", "th": "a", "tl": "a", "vi": "a"}])"},
        {"prop_tbprop", kProps},
        {"prop_tbdropgroup", Rows({
                                 Group(1, Item(1001, 50) + "," + Item(1002, 3)),
                                 Group(2, Item(9999, 5) + "," + Item(1002, 2)),
                                 Group(3, Item(1002, 3)),
                             })},
        {"prop_tbconsumegroup", Rows({
                                    Group(10, Item(1001, 40)),
                                    Group(11, Item(1001, 60) + "," + Item(1001, 60)),
                                    Group(12, Item(1001, 10) + "," + Item(1002, 100)),
                                    Group(13, ""),
                                    Group(14, Item(1001, 10) + "," + Item(9999, 0)),
                                    Group(15, Item(1001, 500)),
                                    Group(16, Item(1002, 1) + "," + Item(1001, -5)),
                                    Group(17, Item(1001, 30) + "," + Item(1001, 30)),
                                })},
        {"game_tbfood", R"([{"Id": 1001, "MainIngredientIds": [2001], "IngredientIds": [2001],
             "EquipmentId": 4001, "IngredientId": 0, "ShowImgId": 1, "ProbabilityMap": [[1, 0.5]],
             "FoodImgPath": ["dish_a_l1"]}])"},
        // 2001: locked, free first level, then paid levels up to 5. 2002: one level.
        {"game_tbingredient", R"([
             {"Id": 2001, "IsFood": false, "PrefabPath": "Rice", "level": 0, "Levels": [
               {"Level": 1, "UnlockConsume": 0, "Price": 1, "SpritePath": ""},
               {"Level": 2, "UnlockConsume": 10, "Price": 2, "SpritePath": ""},
               {"Level": 3, "UnlockConsume": 10, "Price": 3, "SpritePath": ""},
               {"Level": 4, "UnlockConsume": 15, "Price": 4, "SpritePath": ""},
               {"Level": 5, "UnlockConsume": 10, "Price": 5, "SpritePath": ""}]},
             {"Id": 2002, "IsFood": true, "PrefabPath": "Tea", "level": 1, "Levels": [
               {"Level": 1, "UnlockConsume": 0, "Price": 1, "SpritePath": ""}]}])"},
        {"game_tbaroundings", R"([
             {"id": 3001, "icon": 1, "name": "k", "level": 1, "levels": {"ParamName": "OrderCapacity",
               "Values": [3, 4, 5, 6], "Consumes": [0, 0, 10, 15], "ShowDesc": ["k", "k", "k", "k"], "ShowType": 0}},
             {"id": 3002, "icon": 1, "name": "k", "level": 0, "levels": {"ParamName": "OrderInterval",
               "Values": [0, 21], "Consumes": [0, 0], "ShowDesc": ["k", "k"], "ShowType": 0}},
             {"id": 3003, "icon": 1, "name": "k", "level": 0, "levels": {"ParamName": "OrderDuration",
               "Values": [0, 22], "Consumes": [0, 0], "ShowDesc": ["k", "k"], "ShowType": 0}},
             {"id": 3004, "icon": 1, "name": "k", "level": 0, "levels": {"ParamName": "CoinAutoCollect",
               "Values": [0, 23], "Consumes": [0, 0], "ShowDesc": ["k", "k"], "ShowType": 0}},
             {"id": 3005, "icon": 1, "name": "k", "level": 0, "levels": {"ParamName": "CoinStorageDuration",
               "Values": [0, 24], "Consumes": [0, 0], "ShowDesc": ["k", "k"], "ShowType": 0}},
             {"id": 3006, "icon": 1, "name": "k", "level": 0, "levels": {"ParamName": "DiamondStorageDuration",
               "Values": [0, 25], "Consumes": [0, 0], "ShowDesc": ["k", "k"], "ShowType": 0}},
             {"id": 3007, "icon": 1, "name": "k", "level": 0, "levels": {"ParamName": "CDInterval",
               "Values": [0, 26], "Consumes": [0, 0], "ShowDesc": ["k", "k"], "ShowType": 0}},
             {"id": 3008, "icon": 1, "name": "k", "level": 0, "levels": {"ParamName": "Bogus",
               "Values": [0, 27], "Consumes": [0, 0], "ShowDesc": ["k", "k"], "ShowType": 0}},
             {"id": 3009, "icon": 1, "name": "k", "level": 0, "levels": {"ParamName": "OrderCapacity",
               "Values": [0, 9, 10], "Consumes": [0, 0], "ShowDesc": ["k", "k", "k"], "ShowType": 0}}])"},
        {"game_tbequipment", R"([{"id": 4001, "name": "k", "inputIds": [2001], "outputId": 2002, "level": 1,
             "levels": [
               {"Level": 1, "UnlockConsume": 0, "ProduceCD": 1, "DestroyCD": 0, "Capacity": 1,
                "PlaceCapacity": 0, "IsAuto": false, "SpritePath": ""},
               {"Level": 2, "UnlockConsume": 10, "ProduceCD": 1, "DestroyCD": 0, "Capacity": 2,
                "PlaceCapacity": 0, "IsAuto": false, "SpritePath": ""}]}])"},
        {"game_tbcontainer", R"([{"Id": 1, "CanReceiveIngredientIds": [2001], "UniqueIngredientIds": []}])"},
        {"game_tbgameprogress",
         R"([{"Id": 1, "EquipmentProgress": 0, "Interval": 10, "MinWaitTime": 30, "MaxWaitTime": 40}])"},
        {"game_tbcustomerinfo", R"([{"Id": 1, "Name": "NPC1", "HappyAnims": ["a"], "NormalAnims": ["a"],
             "SadAnims": ["a"], "AngryAnims": ["a"]}])"},
        {"game_tbdayinfo", R"([{"Day": 1, "LimitTime": 90}])"},
        {"game_tbtask", DefaultTasks()},
    };
}

// Events raised by the managers, in order.
struct Raised {
    // GetProp and UseProp fill both numbers, the level-up events put the id in a and leave b at 0,
    // and TaskUpdate leaves both at 0.
    GameEventType type;
    int32_t a = 0, b = 0;
    // Compares type, a and b, which lets ElementsAre match whole events.
    bool operator==(const Raised&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Raised.
// Without it a failed match would print raw bytes instead of the event's name.
inline void PrintTo(const Raised& r, std::ostream* os) {
    *os << Orlenta::GameEventTypeName(r.type) << "(" << r.a << ", " << r.b << ")";
}

// Not a GoogleTest fixture by itself: test classes derive from ::testing::Test as well. Nothing is
// loaded until the test calls Start, which leaves room to change tables first.
class ManageFixture : public savetest::EngineFixture {
public:
    // Filled here and not in Start, so that edits made by a test before Start are kept.
    ManageFixture() { tables = BaseTables(); }
    ~ManageFixture() {
        // Disposed just when an instance exists; the managers below are disposed in every case,
        // even IconManager, which Start does not initialise.
        if (TaskManager::HasInstance()) TaskManager::Instance()->Dispose();
        // The listeners capture this and the event bus outlives the fixture, so they must go
        // before the object does. The list has to name each type that Record registers, and the
        // key has to be built the same way, or a later event would call into a destroyed fixture.
        for (auto type : {GameEventType::GetProp, GameEventType::UseProp, GameEventType::TaskUpdate,
                          GameEventType::IngredientLevelUp, GameEventType::EquipmentLevelUp,
                          GameEventType::AroundingsLevelUp})
            GameEvent::Instance()->RemoveListener(type, Orlenta::ListenerKey::Tagged(this, 0));
        BagManager::Instance()->Dispose();
        Chaatara::Manage::ManageManager::Instance()->Dispose();
        LevelManager::Instance()->Dispose();
        IconManager::Instance()->Dispose();
        // The tables go last, after the managers that were started on them.
        Orlenta::TableManager::Instance()->Dispose();
    }

    // Loads `tables`, makes a new save from them and starts the managers.
    // `beforeInit` may edit the save before the managers take it.
    void Start(const std::function<void(::GameData&)>& beforeInit = {}) {
        // The loader asks for each table by name and gets a copy of its text. A name without an
        // entry gives nullopt, which is how a test can take a table away.
        const bool loaded = Orlenta::TableManager::Instance()->LoadTables(
            [this](const std::string& name) -> std::optional<std::string> {
                auto it = tables.find(name);
                if (it == tables.end()) return std::nullopt;
                return it->second;
            });
        // A failed assertion here leaves Start alone; the test body that called it goes on unless
        // it checks for the failure.
        ASSERT_TRUE(loaded) << Orlenta::TableManager::Instance()->LastError();
        // The order matters: the factories build records from table rows, so the tables must be
        // loaded before, and the factories must be set before LoadGameData makes the new save with
        // them.
        NewGameDefaults defaults;
        defaults.manageData = [] { return Chaatara::Manage::ManageManager::CreateNewManageData(); };
        defaults.taskData = [] { return TaskManager::CreateNewTaskData(); };
        defaults.levelData = [] { return LevelManager::CreateNewLevelData(); };
        StorageManager::SetNewGameDefaults(defaults);
        StorageManager::Instance()->LoadGameData();
        ASSERT_NE(Save(), nullptr);
        // An empty function tests false, so a plain Start() skips this. Edits have to happen here
        // because the managers take the save's records in their Init.
        if (beforeInit) beforeInit(*Save());
        Record();
        TaskManager::Instance()->Init();
        BagManager::Instance()->Init();
        LevelManager::Instance()->Init();
        Chaatara::Manage::ManageManager::Instance()->Init();
        // Start-up may raise events and write log lines of its own. Clearing both last means that
        // a test sees just what its own calls caused.
        events.clear();
        lines.clear();
    }

    ::GameData* Save() const { return StorageManager::Instance()->GameData(); }
    // These ask the singletons on each call and keep no pointer of their own.
    BagManager* Bag() const { return BagManager::Instance(); }
    TaskManager* Tasks() const { return TaskManager::Instance(); }
    Chaatara::Manage::ManageManager* Manage() const { return Chaatara::Manage::ManageManager::Instance(); }

    // Picks one type and keeps the order. Useful where a call raises several kinds, as a paid
    // level-up may also announce the coins used. The result is a copy and stays valid after events
    // is cleared.
    std::vector<Raised> Of(GameEventType type) const {
        std::vector<Raised> out;
        for (const Raised& r : events)
            if (r.type == type) out.push_back(r);
        return out;
    }
    // Texts of the error lines since Start, oldest first; other log types are left out, so a
    // warning does not break a check for an empty list.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.type == engine::LogType::Error) out.push_back(l.text);
        return out;
    }

    // Edit before calling Start, which loads from it.
    std::map<std::string, std::string> tables;
    // Grows in the order of raising; a test that repeats calls clears it between them.
    std::vector<Raised> events;

private:
    void Record() {
        // Tagging the key with this fixture's address lets the destructor remove exactly these
        // listeners.
        const auto key = Orlenta::ListenerKey::Tagged(this, 0);
        auto* bus = GameEvent::Instance();
        // The template arguments must match what the event is raised with: two ints here, one for
        // level-ups and none for TaskUpdate. The type is captured by value, as the loop variable
        // is gone by the time the listener runs.
        for (auto type : {GameEventType::GetProp, GameEventType::UseProp})
            bus->AddListener<int32_t, int32_t>(
                type, key, std::function<void(int32_t, int32_t)>([this, type](int32_t a, int32_t b) {
                    events.push_back({type, a, b});
                }));
        // Level-up events carry the id alone, so b is recorded as 0, which is what the expected
        // Raised values in the tests hold.
        for (auto type : {GameEventType::IngredientLevelUp, GameEventType::EquipmentLevelUp,
                          GameEventType::AroundingsLevelUp})
            bus->AddListener<int32_t>(type, key, std::function<void(int32_t)>([this, type](int32_t a) {
                                          events.push_back({type, a, 0});
                                      }));
        bus->AddListener<>(GameEventType::TaskUpdate, key,
                           std::function<void()>([this] { events.push_back({GameEventType::TaskUpdate}); }));
    }
};

}  // namespace managetest
