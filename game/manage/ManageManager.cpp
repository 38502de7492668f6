/*
 * Keeps the levels of ingredients, equipment and surroundings in the save's ManageData and raises
 * them one step at a time. A level-up checks the data, the row and the top level, finds the price,
 * pays it through ConsumeManager, and only after payment writes the level and raises the event.
 * For surroundings the new level also selects a value that is written into LevelData or ManageData
 * before the event goes out. Init has to bind the save first; until then the data getters log an
 * error and return null.
 */
#include "game/manage/ManageManager.h"

#include <string>

#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "game/manage/ConsumeManager.h"
#include "game/manage/LevelManager.h"
#include "game/manage/ManageSupport.h"

namespace Chaatara::Manage {

namespace {

using Orlenta::GameEventType;
using Orlenta::GameLogger;

// Returns a pointer into the map, so callers edit the save's entry directly. A null map or a
// missing id gives null, and unlike operator[] the lookup inserts nothing.
template <class Map>
auto* Find(Map* map, int32_t id) {
    using Value = typename Map::mapped_type;
    if (!map) return static_cast<Value*>(nullptr);
    auto it = map->find(id);
    return it == map->end() ? static_cast<Value*>(nullptr) : &it->second;
}

// Works for rows that have an Id and a Level. The starting level need not be 0; RecordProgress
// measures bought levels from the same row value.
template <class Map, class Rows>
void FillLevels(Map& map, const Rows& rows) {
    for (const auto& row : rows) {
        auto& entry = map[row.Id];
        entry.set_id(row.Id);
        entry.set_level(row.Level);
    }
}

}  // namespace

::ManageData ManageManager::CreateNewManageData() {
    ::ManageData data;
    if (const auto tables = CurrentTables()) {
        FillLevels(*data.mutable_ingredients(), tables->TbIngredient().DataList());
        FillLevels(*data.mutable_equipments(), tables->TbEquipment().DataList());
        FillLevels(*data.mutable_aroundings(), tables->TbAroundings().DataList());
    }
    return data;
}

void ManageManager::Init() {
    ::GameData* data = SavedGameData();
    // Testing for presence first keeps a missing part missing, since mutable_managedata would
    // create an empty one and hide the error.
    _manageData = data && data->has_managedata() ? data->mutable_managedata() : nullptr;
    if (!_manageData) GameLogger::LogError("初始化经营模块失败 ---> 不存在数据ManageData!");
}

bool ManageManager::PayLevel(int32_t consumeGroup) {
    // Group 0 is answered before ConsumeManager is asked, which would look it up like an ordinary
    // id.
    return consumeGroup == 0 || ConsumeManager::Instance()->ExcuteConsumeGroup(consumeGroup);
}

// ---- Ingredients

::IngredientData* ManageManager::GetIngredientData(int32_t id) const {
    ::IngredientData* data = Find(_manageData ? _manageData->mutable_ingredients() : nullptr, id);
    if (!data) GameLogger::LogError("不存在食材数据【{0}】!", id);
    return data;
}

int32_t ManageManager::GetIngredientLevel(int32_t id) const {
    const ::IngredientData* data = GetIngredientData(id);
    // Missing data reads as level 1 here, while IsIngredientUnlock answers false for the same id,
    // so one must not be derived from the other.
    return data ? data->level() : 1;
}

const cfg::IngredientInfo* ManageManager::GetIngredientConfig(int32_t id) const {
    const auto tables = CurrentTables();
    return tables ? tables->TbIngredient().GetOrDefault(id) : nullptr;
}

bool ManageManager::CheckIngredientOverMaxLevel(int32_t id) const {
    const ::IngredientData* data = GetIngredientData(id);
    const cfg::IngredientInfo* row = data ? GetIngredientConfig(id) : nullptr;
    // False also covers missing data and a missing row, so it does not by itself mean that a
    // level-up is possible.
    return row && data->level() >= row->TopLevel();
}

bool ManageManager::IsIngredientUnlock(int32_t id) const {
    const ::IngredientData* data = GetIngredientData(id);
    return data && data->level() > 0;
}

void ManageManager::IngredientLevelUp(int32_t id) {
    ::IngredientData* data = GetIngredientData(id);
    if (!data) return;
    // Held in a local so that row stays valid through the payment and the UseProp listeners it
    // runs.
    const auto tables = CurrentTables();
    const cfg::IngredientInfo* row = tables ? tables->TbIngredient().GetOrDefault(id) : nullptr;
    if (!row || data->level() >= row->TopLevel()) return;
    // The entry at index `level` describes the next level.
    const int32_t level = data->level();
    // At level 2 the price is in Levels[2], the entry for reaching 3. A level beyond the list ends
    // the call with no payment and no message.
    if (level < 0 || level >= static_cast<int32_t>(row->Levels.size())) return;
    // Payment is the last condition, since nothing after it hands the props back; when it fails
    // the level stays as it was.
    if (!PayLevel(row->Levels[level].UnlockConsume)) return;
    data->set_level(level + 1);
    // Raised after the write, so a listener that asks for the level already gets the new one.
    Orlenta::GameEvent::Instance()->TriggerEvent(GameEventType::IngredientLevelUp, id);
}

// ---- Equipment

::EquipmentData* ManageManager::GetEquipmentData(int32_t id) const {
    ::EquipmentData* data = Find(_manageData ? _manageData->mutable_equipments() : nullptr, id);
    if (!data) GameLogger::LogError("不存在设备数据【{0}】!", id);
    return data;
}

int32_t ManageManager::GetEquipmentLevel(int32_t id) const {
    const ::EquipmentData* data = GetEquipmentData(id);
    return data ? data->level() : 1;
}

const cfg::EquipmentInfo* ManageManager::GetEquipmentConfig(int32_t id) const {
    const auto tables = CurrentTables();
    return tables ? tables->TbEquipment().GetOrDefault(id) : nullptr;
}

bool ManageManager::CheckEquipmentOverMaxLevel(int32_t id) const {
    const ::EquipmentData* data = GetEquipmentData(id);
    const cfg::EquipmentInfo* row = data ? GetEquipmentConfig(id) : nullptr;
    return row && data->level() >= row->TopLevel();
}

bool ManageManager::IsEquipmentUnlock(int32_t id) const {
    const ::EquipmentData* data = GetEquipmentData(id);
    return data && data->level() > 0;
}

void ManageManager::EquipmentLevelUp(int32_t id) {
    ::EquipmentData* data = GetEquipmentData(id);
    if (!data) return;
    const auto tables = CurrentTables();
    const cfg::EquipmentInfo* row = tables ? tables->TbEquipment().GetOrDefault(id) : nullptr;
    if (!row || data->level() >= row->TopLevel()) return;
    const int32_t level = data->level();
    // Same indexing as for ingredients: the step from level 0 to 1 is priced by Levels[0].
    if (level < 0 || level >= static_cast<int32_t>(row->Levels.size())) return;
    if (!PayLevel(row->Levels[level].UnlockConsume)) return;
    data->set_level(level + 1);
    Orlenta::GameEvent::Instance()->TriggerEvent(GameEventType::EquipmentLevelUp, id);
}

// ---- Surroundings

::AroundingsData* ManageManager::GetAroundingsData(int32_t id) const {
    ::AroundingsData* data = Find(_manageData ? _manageData->mutable_aroundings() : nullptr, id);
    if (!data) GameLogger::LogError("不存在环境数据【{0}】!", id);
    return data;
}

int32_t ManageManager::GetAroundingsLevel(int32_t id) const {
    const ::AroundingsData* data = GetAroundingsData(id);
    // Missing data and a real level 0 look alike here; GetAroundingsData tells them apart.
    return data ? data->level() : 0;
}

const cfg::Aroundings* ManageManager::GetAroundingsConfig(int32_t id) const {
    const auto tables = CurrentTables();
    return tables ? tables->TbAroundings().GetOrDefault(id) : nullptr;
}

bool ManageManager::CheckAroundingsOverMaxLevel(int32_t id) const {
    const ::AroundingsData* data = GetAroundingsData(id);
    const cfg::Aroundings* row = data ? GetAroundingsConfig(id) : nullptr;
    return row && data->level() >= row->TopLevel();
}

bool ManageManager::IsAroundingsUnlock(int32_t id) const {
    const ::AroundingsData* data = GetAroundingsData(id);
    // Level 0 counts as locked although RefreshAroundingLevelParam accepts it as an index into
    // Values.
    return data && data->level() > 0;
}

void ManageManager::AroundingsLevelUp(int32_t id) {
    ::AroundingsData* data = GetAroundingsData(id);
    if (!data) return;
    const auto tables = CurrentTables();
    const cfg::Aroundings* row = tables ? tables->TbAroundings().GetOrDefault(id) : nullptr;
    if (!row || data->level() >= row->TopLevel()) return;
    // Consumes is indexed by the level being reached, unlike the Levels lists of ingredients and
    // equipment: going from 2 to 3 pays Consumes[3].
    const int32_t next = data->level() + 1;
    // A ladder without the price of the next level is not climbed for free.
    if (next < 0 || next >= static_cast<int32_t>(row->Levels.Consumes.size())) {
        GameLogger::LogError("Aroundings等级消耗不存在 ---> 环境【{0}】等级【{1}】", id, next);
        return;
    }
    if (!PayLevel(row->Levels.Consumes[next])) return;
    data->set_level(next);
    // The refresh reads the level back from the data, so it has to follow set_level. It precedes
    // the event so that listeners find the parameter already updated.
    RefreshAroundingLevelParam(id);
    Orlenta::GameEvent::Instance()->TriggerEvent(GameEventType::AroundingsLevelUp, id);
}

void ManageManager::RefreshAroundingLevelParam(int32_t id) {
    const auto tables = CurrentTables();
    const cfg::Aroundings* row = tables ? tables->TbAroundings().GetOrDefault(id) : nullptr;
    // Find is used directly instead of GetAroundingsData, so a missing decoration passes without
    // an error line.
    const ::AroundingsData* data = Find(_manageData ? _manageData->mutable_aroundings() : nullptr, id);
    if (!row || !data) return;
    const int32_t level = data->level();
    // Values is indexed by the current level, starting at 0. When the list is too short, the
    // parameter keeps its previous value.
    if (level < 0 || level >= static_cast<int32_t>(row->Levels.Values.size())) return;
    WriteLevelParam(row->Levels.ParamName, row->Levels.Values[level]);
}

// The name comes from the table row and picks the target: the order names go to LevelData, the
// coin and diamond names to ManageData, and CDInterval is accepted without being stored.
// _manageData is used unchecked, which holds because RefreshAroundingLevelParam returns early when
// it is null.
void ManageManager::WriteLevelParam(std::string_view name, int32_t value) {
    ::LevelData* level = LevelManager::Instance()->LevelData();
    if (name == "OrderCapacity" || name == "OrderInterval" || name == "OrderDuration") {
        // LevelManager::Init binds this pointer separately, so it can be null while ManageData is
        // present.
        if (!level) {
            GameLogger::LogError("LevelData 数据不存在！");
            return;
        }
        if (name == "OrderCapacity")
            level->set_ordercapacity(value);
        else if (name == "OrderInterval")
            level->set_orderinterval(value);
        else
            level->set_orderduration(value);
    } else if (name == "CoinAutoCollect") {
        _manageData->set_coinautocollect(value);
    } else if (name == "CoinStorageDuration") {
        _manageData->set_coinstorageduration(value);
    } else if (name == "DiamondStorageDuration") {
        _manageData->set_diamondstorageduration(value);
    } else if (name != "CDInterval") {
        GameLogger::LogError("Aroundings不存在等级参数【" + std::string(name) + "】");
    }
}

}  // namespace Chaatara::Manage
