/*
 * Measures how far the player has come as two shares between 0 and 1, one of bought levels and one
 * of claimed achievements, and stores them in the record data. Init subscribes to level-up, task
 * and record events, and each of them leads to Refresh, which recomputes both shares from scratch
 * instead of counting along. Dispose ends the subscriptions.
 */
#include "game/manage/RecordProgress.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "framework/GameEvent.h"
#include "game/data/RecordManager.h"
#include "game/manage/ManageManager.h"
#include "game/manage/ManageSupport.h"
#include "game/manage/TaskManager.h"

namespace Chaatara::Manage {

namespace {

using Orlenta::GameEvent;
using Orlenta::GameEventType;

// One tally shared by the three ladders, so each priced level weighs the same whatever its kind.
// `bought` rises only where `gainable` does, which keeps the share at 1 or below.
struct Sum {
    int64_t bought = 0;
    int64_t gainable = 0;
};

// Only levels that cost something count: a free level (a free first level
// that comes by itself, a level without a price) is not progress bought.
// `price(row, L)` is the consume group of level L, 0 when free or missing.
template <class Map, class Rows, class Price>
void AddLadder(Sum& sum, const Map& levels, const Rows& rows, Price price) {
    for (const auto& row : rows) {
        const int32_t start = row.Level;
        const int32_t top = row.TopLevel();
        const auto it = levels.find(row.Id);
        const int32_t level = it == levels.end() ? start : it->second.level();
        // Starts above the row's starting level, which nobody had to buy. With start 1, top 4,
        // level 3 and only level 3 free, levels 2 and 4 are gainable and level 2 is bought: 1 of
        // 2.
        for (int32_t l = start + 1; l <= top; ++l) {
            if (price(row, l) == 0) continue;
            sum.gainable += 1;
            if (it != levels.end() && l <= level) sum.bought += 1;
        }
    }
}

template <class Row>
int32_t KitchenLevelPrice(const Row& row, int32_t level) {
    // For level 0 the cast wraps to a huge index, but the test for level >= 1 comes first and
    // gives 0.
    const auto index = static_cast<size_t>(level - 1);
    return level >= 1 && index < row.Levels.size() ? row.Levels[index].UnlockConsume : 0;
}

int32_t AroundingsLevelPrice(const cfg::Aroundings& row, int32_t level) {
    const auto& consumes = row.Levels.Consumes;
    return level >= 0 && static_cast<size_t>(level) < consumes.size() ? consumes[static_cast<size_t>(level)]
                                                                      : 0;
}

constexpr GameEventType kWatched[] = {GameEventType::IngredientLevelUp, GameEventType::EquipmentLevelUp,
                                      GameEventType::AroundingsLevelUp};

}  // namespace

float RecordProgress::ManageProgressOf(const ::ManageData& data, const cfg::Tables& tables) {
    Sum sum;
    AddLadder(sum, data.ingredients(), tables.TbIngredient().DataList(),
              KitchenLevelPrice<cfg::IngredientInfo>);
    AddLadder(sum, data.equipments(), tables.TbEquipment().DataList(), KitchenLevelPrice<cfg::EquipmentInfo>);
    AddLadder(sum, data.aroundings(), tables.TbAroundings().DataList(), AroundingsLevelPrice);
    // Without a single priced level there is nothing to divide by.
    if (sum.gainable <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(sum.bought) / static_cast<double>(sum.gainable));
}

float RecordProgress::AchievementProgressOf(const std::vector<::TaskItemData*>& achievements) {
    if (achievements.empty()) return 0.0f;
    size_t claimed = 0;
    // A null entry is not claimed but still counts in the total: three claimed in a list of four
    // give 0.75.
    for (const ::TaskItemData* task : achievements)
        if (task && task->status() == ::TaskItemData::Compeleted) ++claimed;
    return static_cast<float>(static_cast<double>(claimed) / static_cast<double>(achievements.size()));
}

void RecordProgress::Init() {
    // Makes a repeated Init replace the listeners instead of adding a second set.
    Unsubscribe();
    GameEvent* events = GameEvent::Instance();
    // The key joins this object with the event type; Unsubscribe has to build the same key to find
    // the listener again, so both must go through the same types.
    for (GameEventType type : kWatched)
        events->AddListener<int32_t>(type, Orlenta::ListenerKey::Tagged(this, static_cast<uintptr_t>(type)),
                                     std::function<void(int32_t)>([this](int32_t) { Refresh(); }));
    for (GameEventType type : {GameEventType::TaskUpdate, GameEventType::RecordUpadte})
        events->AddListener<>(type, Orlenta::ListenerKey::Tagged(this, static_cast<uintptr_t>(type)),
                              std::function<void()>([this] { Refresh(); }));
    _listening = true;
    Refresh();
}

void RecordProgress::Unsubscribe() {
    if (!_listening) return;
    _listening = false;
    // With the bus already gone there is nothing to remove, and the flag above is cleared either
    // way.
    if (!GameEvent::HasInstance()) return;
    GameEvent* events = GameEvent::Instance();
    for (GameEventType type : kWatched)
        events->RemoveListener(type, Orlenta::ListenerKey::Tagged(this, static_cast<uintptr_t>(type)));
    for (GameEventType type : {GameEventType::TaskUpdate, GameEventType::RecordUpadte})
        events->RemoveListener(type, Orlenta::ListenerKey::Tagged(this, static_cast<uintptr_t>(type)));
}

void RecordProgress::Dispose() {
    // The listeners hold `this`, so they have to leave the bus before the base class disposes of
    // the object.
    Unsubscribe();
    Singleton<RecordProgress>::Dispose();
}

void RecordProgress::Refresh() {
    // RecordUpadte raised from here comes back to this handler.
    if (_refreshing) return;
    ::RecordData* record = RecordManager::HasInstance() ? RecordManager::Instance()->RecordData() : nullptr;
    if (!record) return;
    // Starts from the recorded share, so that while the manager, its data or the tables are absent
    // the old value stays and does not drop to 0.
    float manage = record->manageprogress();
    if (ManageManager::HasInstance()) {
        const ::ManageData* data = ManageManager::Instance()->ManageData();
        const auto tables = CurrentTables();
        if (data && tables) manage = ManageProgressOf(*data, *tables);
    }
    float achievement = record->achievemetnprogress();
    if (TaskManager::HasInstance())
        achievement =
            AchievementProgressOf(TaskManager::Instance()->GetTaskList(TaskManager::ETaskType::Achievement));
    // Exact comparison works because equal counts divide to the same float. Without this return
    // each task or record event would announce the record again with nothing new in it.
    if (manage == record->manageprogress() && achievement == record->achievemetnprogress()) return;
    // Both shares are stored before the record is announced, so that its listeners read the new
    // ones.
    record->set_manageprogress(manage);
    record->set_achievemetnprogress(achievement);
    _refreshing = true;
    RecordManager::Instance()->RefreshRecordData();
    _refreshing = false;
}

}  // namespace Chaatara::Manage
