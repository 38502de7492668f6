/*
 * Keeps the player's prop counts by working directly on the prop messages inside the save. Init
 * indexes those messages by id and must run before the other calls, which treat an id it did not
 * find as an error. Changes to a count also need the prop's table row, and are dropped without
 * one. Adding and using props raise game events, while setting or removing them does not.
 */
#include "game/manage/BagManager.h"

#include <algorithm>

#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "game/data/StorageManager.h"
#include "game/manage/ManageSupport.h"

namespace {

using Orlenta::GameLogger;

// The cap of a prop row: its MaxCount, or no cap when that is 0 or less.
int32_t CapOf(const cfg::Prop& row) {
    return row.MaxCount > 0 ? row.MaxCount : BagManager::Uncapped;
}

// The sum arrives as 64 bits so that adding two 32-bit counts cannot overflow before the clamp.
int32_t ClampSum(int64_t sum, int32_t cap) {
    return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, cap));
}

}  // namespace

void BagManager::Init() {
    // Clearing first means a failed or repeated Init leaves no pointers to an earlier save's
    // messages.
    _propDicts.clear();
    _propRecord.clear();
    ::GameData* data = Chaatara::Manage::SavedGameData();
    if (!data || !data->has_bagdata()) {
        GameLogger::LogError("初始化背包失败 ---> 不存在数据BagData!");
        return;
    }
    ::BagData* bag = data->mutable_bagdata();
    // Stores addresses, not copies: a later set_count writes into the save itself, so Init must
    // run again if the save data is replaced.
    for (auto& [id, prop] : *bag->mutable_props()) _propDicts[id] = &prop;
    for (const auto& [id, count] : bag->proprecords()) _propRecord[id] = count;
}

::PropData* BagManager::GetProp(int32_t id) const {
    auto it = _propDicts.find(id);
    if (it == _propDicts.end()) {
        GameLogger::LogError("获取道具失败 ---> 不存在道具【{0}】", id);
        return nullptr;
    }
    return it->second;
}

int32_t BagManager::GetPropCount(int32_t id) const {
    const ::PropData* prop = GetProp(id);
    return prop ? prop->count() : 0;
}

void BagManager::SetPropCount(int32_t id, int32_t count) {
    const auto tables = Chaatara::Manage::CurrentTables();
    const cfg::Prop* row = tables ? tables->TbProp().GetOrDefault(id) : nullptr;
    if (!row) return;
    if (::PropData* prop = GetProp(id)) prop->set_count(ClampSum(count, CapOf(*row)));
}

void BagManager::AddProp(int32_t id, int32_t count) {
    ::PropData* prop = GetProp(id);
    if (!prop) return;
    const auto tables = Chaatara::Manage::CurrentTables();
    const cfg::Prop* row = tables ? tables->TbProp().GetOrDefault(id) : nullptr;
    if (!row) return;
    const int32_t old = prop->count();
    // Already full: nothing changes and nothing is told.
    if (row->MaxCount > 0 && old >= row->MaxCount) return;
    // What counts as added is what fitted: with a cap of 99, 95 held and 10 given, the count
    // becomes 99, and both the record and the event get 4.
    prop->set_count(ClampSum(int64_t{old} + count, CapOf(*row)));
    const int32_t added = prop->count() - old;
    _propRecord[id] = ClampSum(int64_t{_propRecord[id]} + added, Uncapped);
    Orlenta::GameEvent::Instance()->Raise<Orlenta::GameEventType::GetProp>(id, added);
    GameLogger::Log("===添加道具=== \n{0}", StorageManager::ToText(*prop));
}

int32_t BagManager::RemoveProp(int32_t id, int32_t count) {
    if (count < 0) {
        GameLogger::LogError("减少道具失败 ---> 道具【{0}】数量【{1}】不合法！", id, count);
        return 0;
    }
    ::PropData* prop = GetProp(id);
    if (!prop) return 0;
    const auto tables = Chaatara::Manage::CurrentTables();
    if (!tables || !tables->TbProp().GetOrDefault(id)) return 0;
    const int32_t old = prop->count();
    if (old <= 0) return 0;
    // Takes what is there: removing 5 from 3 leaves 0 and returns 3. The negative check above
    // keeps this subtraction from raising the count.
    prop->set_count(std::max(old - count, 0));
    GameLogger::Log("===减少道具=== \n{0}", StorageManager::ToText(*prop));
    return old - prop->count();
}

// All or nothing, unlike RemoveProp: holding fewer than count removes nothing and returns false. A
// count of 0 on a known prop succeeds and still raises the event.
bool BagManager::UseProp(int32_t id, int32_t count) {
    if (count < 0) {
        GameLogger::LogError("使用道具失败 ---> 道具【{0}】数量【{1}】不合法！", id, count);
        return false;
    }
    const ::PropData* prop = GetProp(id);
    if (!prop) return false;
    const auto tables = Chaatara::Manage::CurrentTables();
    if (prop->count() < count || !tables || !tables->TbProp().GetOrDefault(id)) return false;
    const int32_t removed = RemoveProp(id, count);
    Orlenta::GameEvent::Instance()->Raise<Orlenta::GameEventType::UseProp>(id, removed);
    return true;
}

int32_t BagManager::GetPropRecordCount(int32_t id) const {
    auto it = _propRecord.find(id);
    return it == _propRecord.end() ? 0 : it->second;
}
