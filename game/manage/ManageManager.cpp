/*
 * Runs one level ladder for ingredients, equipment and decorations: the public methods of each
 * kind are thin calls into shared templates, and a Kind struct tells the template at compile time
 * where records, rows and prices are found. Records come from the save through the pointer Init
 * stores, rows from the tables in use at the moment of the call. Once the starting levels are
 * filled in, levels rise in LevelUp, so free unlocks pass the same checks and raise the same
 * events as paid ones. A kitchen level-up is followed by a sweep for free levels, a decoration's
 * by a parameter write.
 */
#include "game/manage/ManageManager.h"

#include <string>
#include <type_traits>

#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "game/manage/ConsumeManager.h"
#include "game/manage/LevelManager.h"
#include "game/manage/ManageSupport.h"
#include "game/manage/OfflineIncome.h"
#include "game/manage/UnlockChain.h"

namespace Chaatara::Manage {

namespace {

using Orlenta::GameEventType;
using Orlenta::GameLogger;

// Indexing the map creates the record when the id is new, so each row ends up with an entry;
// should two rows share an id, the later one's level stands.
template <class Map, class Rows>
void FillLevels(Map& map, const Rows& rows) {
    for (const auto& row : rows) {
        auto& entry = map[row.Id];
        entry.set_id(row.Id);
        entry.set_level(row.Level);
    }
}

// An ingredient or a piece of equipment: entry i of `Levels` is level i + 1
// and carries the consume group that buys it.
template <class Row>
int32_t KitchenPrice(const Row& row, int32_t next) {
    // Level 1 is entry 0, so `next` has to be within the range HasLevel accepts; LevelUp asks that
    // first, as nothing is checked here.
    return row.Levels[static_cast<size_t>(next - 1)].UnlockConsume;
}

// The set of names the ladder templates expect of a kind. A kind with kChained true must also
// define kItemKind, which LevelUp reads inside its `if constexpr`; AroundingsKind can leave it out
// for that reason.
struct IngredientKind {
    using Data = ::IngredientData;
    using Row = cfg::IngredientInfo;
    static constexpr const char* kMissing = "不存在食材数据【{0}】!";
    static constexpr GameEventType kEvent = GameEventType::IngredientLevelUp;
    static constexpr bool kChained = true;
    static constexpr cfg::ItemKind kItemKind = cfg::ItemKind::Ingredient;
    static constexpr int32_t kLevelWithoutData = 1;
    static auto* Records(::ManageData& m) { return m.mutable_ingredients(); }
    static const Row* FindRow(const cfg::Tables& t, int32_t id) { return t.TbIngredient().GetOrDefault(id); }
    static bool HasLevel(const Row& row, int32_t next) {
        // With three entries, levels 1 to 3 have a price; 0 and 4 do not.
        return next >= 1 && next <= static_cast<int32_t>(row.Levels.size());
    }
    static int32_t Price(const Row& row, int32_t next) { return KitchenPrice(row, next); }
};

struct EquipmentKind {
    using Data = ::EquipmentData;
    using Row = cfg::EquipmentInfo;
    static constexpr const char* kMissing = "不存在设备数据【{0}】!";
    static constexpr GameEventType kEvent = GameEventType::EquipmentLevelUp;
    static constexpr bool kChained = true;
    static constexpr cfg::ItemKind kItemKind = cfg::ItemKind::Equipment;
    static constexpr int32_t kLevelWithoutData = 1;
    static auto* Records(::ManageData& m) { return m.mutable_equipments(); }
    static const Row* FindRow(const cfg::Tables& t, int32_t id) { return t.TbEquipment().GetOrDefault(id); }
    static bool HasLevel(const Row& row, int32_t next) {
        // Counts from 1 as for ingredients: the last level with a price equals the size of the
        // list.
        return next >= 1 && next <= static_cast<int32_t>(row.Levels.size());
    }
    static int32_t Price(const Row& row, int32_t next) { return KitchenPrice(row, next); }
};

// A decoration: element L of the parallel lists describes level L; level 0 is real.
struct AroundingsKind {
    using Data = ::AroundingsData;
    using Row = cfg::Aroundings;
    static constexpr const char* kMissing = "不存在环境数据【{0}】!";
    static constexpr GameEventType kEvent = GameEventType::AroundingsLevelUp;
    static constexpr bool kChained = false;
    static constexpr int32_t kLevelWithoutData = 0;
    static auto* Records(::ManageData& m) { return m.mutable_aroundings(); }
    static const Row* FindRow(const cfg::Tables& t, int32_t id) { return t.TbAroundings().GetOrDefault(id); }
    static bool HasLevel(const Row& row, int32_t next) {
        // Counts from 0, unlike the kitchen kinds: with four consumes, levels 0 to 3 have a price
        // and 4 has none.
        return next >= 0 && next < static_cast<int32_t>(row.Levels.Consumes.size());
    }
    static int32_t Price(const Row& row, int32_t next) {
        return row.Levels.Consumes[static_cast<size_t>(next)];
    }
};

// The returned row belongs to the tables and does not keep them alive; the reference taken here
// ends with the call. An operation that works on a row for longer holds its own reference, as
// LevelUp does.
template <class Kind>
const typename Kind::Row* RowOf(int32_t id) {
    const auto tables = CurrentTables();
    return tables ? Kind::FindRow(*tables, id) : nullptr;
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
    // Asking has_managedata first matters, because mutable_managedata would otherwise create an
    // empty part in the save and hide that it is absent.
    _manageData = data && data->has_managedata() ? data->mutable_managedata() : nullptr;
    if (!_manageData) {
        GameLogger::LogError("初始化经营模块失败 ---> 不存在数据ManageData!");
        return;
    }
    // A save from before a supplier was bought may hold free levels that are due.
    UnlockFreeLevels();
    // Comes last and only with management data present, since the offline income is computed from
    // that same part of the save.
    OfflineCollector::Instance()->Init();
}

// Group 0 is answered before the consume manager is asked, so a free level never depends on a
// table row for group 0.
bool ManageManager::PayLevel(int32_t consumeGroup) {
    return consumeGroup == 0 || ConsumeManager::Instance()->ExcuteConsumeGroup(consumeGroup);
}

// Points into the save's own map, so a caller's set_level changes the save. A missing record costs
// an error line on each call, which is why IsUnlocked and RefreshAroundingLevelParam do their own
// quiet lookup.
template <class Kind>
typename Kind::Data* ManageManager::FindData(int32_t id) const {
    typename Kind::Data* data = nullptr;
    if (_manageData) {
        auto* records = Kind::Records(*_manageData);
        const auto it = records->find(id);
        if (it != records->end()) data = &it->second;
    }
    if (!data) GameLogger::LogError(Kind::kMissing, id);
    return data;
}

// False also covers a missing record or row, so it does not by itself mean that another level can
// be bought.
template <class Kind>
bool ManageManager::OverMaxLevel(int32_t id) const {
    const typename Kind::Data* data = FindData<Kind>(id);
    const typename Kind::Row* row = data ? RowOf<Kind>(id) : nullptr;
    return row && data->level() >= row->TopLevel();
}

template <class Kind>
bool ManageManager::Unlocked(int32_t id) const {
    const typename Kind::Data* data = FindData<Kind>(id);
    return data && data->level() > 0;
}

// Every refusal comes before the level is touched, and payment is the last of them, so no props
// are spent on a level that is then denied. After paying, the level is set first, then a
// decoration's parameter, and the event goes last, so listeners find the new state in place.
template <class Kind>
bool ManageManager::LevelUp(int32_t id) {
    typename Kind::Data* data = FindData<Kind>(id);
    if (!data) return false;
    // Keeps the tables alive until the end of the method, as `row` is still read after the chain
    // check and for the price.
    const auto tables = CurrentTables();
    const typename Kind::Row* row = tables ? Kind::FindRow(*tables, id) : nullptr;
    if (!row || data->level() >= row->TopLevel()) return false;
    const int32_t next = data->level() + 1;
    if constexpr (Kind::kChained) {
        // The chain guards only the step from level 0 to 1; going from 1 to 2 asks nothing of the
        // neighbours. The error line names just the first of the missing items.
        if (next == 1) {
            const std::vector<cfg::ItemRef> missing = MissingBeforeUnlock({Kind::kItemKind, id});
            if (!missing.empty()) {
                GameLogger::LogError("解锁失败 ---> 【{0}】需要先解锁【{1}】",
                                     cfg::Describe({Kind::kItemKind, id}), cfg::Describe(missing.front()));
                return false;
            }
        }
    }
    // A ladder without the price of the next level is not climbed for free.
    if (!Kind::HasLevel(*row, next)) {
        if constexpr (std::is_same_v<Kind, AroundingsKind>)
            GameLogger::LogError("Aroundings等级消耗不存在 ---> 环境【{0}】等级【{1}】", id, next);
        return false;
    }
    if (!PayLevel(Kind::Price(*row, next))) return false;
    data->set_level(next);
    // Has to follow set_level, because the refresh looks up the value by the level stored in the
    // record.
    if constexpr (std::is_same_v<Kind, AroundingsKind>) RefreshAroundingLevelParam(id);
    Orlenta::GameEvent::Instance()->TriggerEvent(Kind::kEvent, id);
    return true;
}

// ---- Ingredients

::IngredientData* ManageManager::GetIngredientData(int32_t id) const {
    return FindData<IngredientKind>(id);
}

int32_t ManageManager::GetIngredientLevel(int32_t id) const {
    const ::IngredientData* data = GetIngredientData(id);
    // Without a record this reads 1 although IsIngredientUnlock answers false, so the level alone
    // cannot tell whether the ingredient is unlocked.
    return data ? data->level() : IngredientKind::kLevelWithoutData;
}

const cfg::IngredientInfo* ManageManager::GetIngredientConfig(int32_t id) const {
    return RowOf<IngredientKind>(id);
}

bool ManageManager::CheckIngredientOverMaxLevel(int32_t id) const {
    return OverMaxLevel<IngredientKind>(id);
}

bool ManageManager::IsIngredientUnlock(int32_t id) const {
    return Unlocked<IngredientKind>(id);
}

void ManageManager::IngredientLevelUp(int32_t id) {
    // A success can complete what a free neighbour was waiting for, hence the sweep. The sweep
    // calls the LevelUp template rather than this method, so it does not start another sweep for
    // each item.
    if (LevelUp<IngredientKind>(id)) UnlockFreeLevels();
}

// ---- Equipment

::EquipmentData* ManageManager::GetEquipmentData(int32_t id) const {
    return FindData<EquipmentKind>(id);
}

int32_t ManageManager::GetEquipmentLevel(int32_t id) const {
    const ::EquipmentData* data = GetEquipmentData(id);
    return data ? data->level() : EquipmentKind::kLevelWithoutData;
}

const cfg::EquipmentInfo* ManageManager::GetEquipmentConfig(int32_t id) const {
    return RowOf<EquipmentKind>(id);
}

bool ManageManager::CheckEquipmentOverMaxLevel(int32_t id) const {
    return OverMaxLevel<EquipmentKind>(id);
}

bool ManageManager::IsEquipmentUnlock(int32_t id) const {
    return Unlocked<EquipmentKind>(id);
}

void ManageManager::EquipmentLevelUp(int32_t id) {
    if (LevelUp<EquipmentKind>(id)) UnlockFreeLevels();
}

// ---- Surroundings

::AroundingsData* ManageManager::GetAroundingsData(int32_t id) const {
    return FindData<AroundingsKind>(id);
}

int32_t ManageManager::GetAroundingsLevel(int32_t id) const {
    const ::AroundingsData* data = GetAroundingsData(id);
    return data ? data->level() : AroundingsKind::kLevelWithoutData;
}

const cfg::Aroundings* ManageManager::GetAroundingsConfig(int32_t id) const {
    return RowOf<AroundingsKind>(id);
}

bool ManageManager::CheckAroundingsOverMaxLevel(int32_t id) const {
    return OverMaxLevel<AroundingsKind>(id);
}

bool ManageManager::IsAroundingsUnlock(int32_t id) const {
    return Unlocked<AroundingsKind>(id);
}

void ManageManager::AroundingsLevelUp(int32_t id) {
    LevelUp<AroundingsKind>(id);
}

// ---- Unlocking in the order of the kitchen's chains

bool ManageManager::IsUnlocked(const cfg::ItemRef& item) const {
    if (!_manageData) return false;
    // Any kind other than Equipment is looked up among the ingredients.
    if (item.Kind == cfg::ItemKind::Equipment) {
        const auto it = _manageData->equipments().find(item.Id);
        return it != _manageData->equipments().end() && it->second.level() > 0;
    }
    const auto it = _manageData->ingredients().find(item.Id);
    return it != _manageData->ingredients().end() && it->second.level() > 0;
}

// Empty also when no tables are loaded, so an empty answer alone does not prove that the item can
// be unlocked; LevelUp has already made sure of its tables when it asks.
std::vector<cfg::ItemRef> ManageManager::MissingBeforeUnlock(const cfg::ItemRef& item) const {
    const auto tables = CurrentTables();
    if (!tables || IsUnlocked(item)) return {};
    const UnlockChain chain(*tables);
    return chain.Missing(item, [this](const cfg::ItemRef& i) { return IsUnlocked(i); });
}

std::optional<cfg::ItemRef> ManageManager::WaitsFor(const cfg::ItemRef& item) const {
    const auto tables = CurrentTables();
    if (!tables) return std::nullopt;
    const UnlockChain chain(*tables);
    // The chain gets the unlock test as a callback and so sees the levels as they are now.
    return chain.WaitsFor(item, [this](const cfg::ItemRef& i) { return IsUnlocked(i); });
}

// The list is complete before the first item is raised. Each item then goes through LevelUp, which
// asks MissingBeforeUnlock again and therefore counts the items unlocked earlier in this loop.
void ManageManager::UnlockFreeLevels() {
    const auto tables = CurrentTables();
    if (!tables || !_manageData) return;
    const UnlockChain chain(*tables);
    for (const cfg::ItemRef& item :
         chain.FreeToUnlock([this](const cfg::ItemRef& i) { return IsUnlocked(i); })) {
        if (item.Kind == cfg::ItemKind::Equipment)
            LevelUp<EquipmentKind>(item.Id);
        else
            LevelUp<IngredientKind>(item.Id);
    }
}

void ManageManager::RefreshAroundingLevelParam(int32_t id) {
    const cfg::Aroundings* row = RowOf<AroundingsKind>(id);
    const ::AroundingsData* data = nullptr;
    if (_manageData) {
        const auto it = _manageData->aroundings().find(id);
        if (it != _manageData->aroundings().end()) data = &it->second;
    }
    if (!row || !data) return;
    const int32_t level = data->level();
    // Values is checked by its own size, as HasLevel only looks at Consumes: with three values,
    // levels 0 to 2 write and level 3 leaves the parameter as it was.
    if (level < 0 || level >= static_cast<int32_t>(row->Levels.Values.size())) return;
    // The value replaces the old one and is not added to it, so repeating a refresh at the same
    // level changes nothing.
    WriteLevelParam(row->Levels.ParamName, row->Levels.Values[level]);
}

// Three names live in the level data and need it loaded; the storage and collect names live in the
// management data. That pointer is not tested here, because RefreshAroundingLevelParam calls this
// only after finding a record through it.
void ManageManager::WriteLevelParam(std::string_view name, int32_t value) {
    ::LevelData* level = LevelManager::Instance()->LevelData();
    if (name == "OrderCapacity" || name == "OrderInterval" || name == "OrderDuration") {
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
        // CDInterval is the one name that passes without a write and without this line.
        GameLogger::LogError("Aroundings不存在等级参数【" + std::string(name) + "】");
    }
}

}  // namespace Chaatara::Manage
