#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/Aroundings.h"
#include "game/config/Constant.h"
#include "game/config/ContainerInfo.h"
#include "game/config/CustomerInfo.h"
#include "game/config/DayInfo.h"
#include "game/config/EquipmentInfo.h"
#include "game/config/FoodInfo.h"
#include "game/config/GameProgress.h"
#include "game/config/Icon.h"
#include "game/config/IngredientInfo.h"
#include "game/config/Localization.h"
#include "game/config/MapTable.h"
#include "game/config/Prop.h"
#include "game/config/PropGroup.h"
#include "game/config/Task.h"

namespace cfg {

// The text of a table file by its name ("game_tbfood"), or none when it
// cannot be had.
using TextLoader = std::function<std::optional<std::string>(const std::string& tableName)>;
// The same, already parsed.
using JsonLoader = std::function<std::optional<nlohmann::json>(const std::string& tableName)>;

// Every table, in load order: its namespace, its name (the accessor of
// Tables and the type cfg::<namespace>::<name>), its kind, its record, the
// record's key field (nullptr for one row) and its file name. A new table is one line here.
#define CHAATARA_TABLES(X)                                                                       \
    X(common, TbIcon, KeyedTable, Icon, &Icon::Id, "common_tbicon")                              \
    X(common, TbConstant, OneRowTable, Constant, nullptr, "common_tbconstant")                   \
    X(l10n, TbLocalization, KeyedTable, Localization, &Localization::Key, "l10n_tblocalization") \
    X(prop, TbProp, KeyedTable, Prop, &Prop::Id, "prop_tbprop")                                  \
    X(prop, TbDropGroup, KeyedTable, PropGroup, &PropGroup::Id, "prop_tbdropgroup")              \
    X(prop, TbConsumeGroup, KeyedTable, PropGroup, &PropGroup::Id, "prop_tbconsumegroup")        \
    X(game, TbFood, KeyedTable, FoodInfo, &FoodInfo::Id, "game_tbfood")                          \
    X(game, TbIngredient, KeyedTable, IngredientInfo, &IngredientInfo::Id, "game_tbingredient")  \
    X(game, TbAroundings, KeyedTable, Aroundings, &Aroundings::Id, "game_tbaroundings")          \
    X(game, TbEquipment, KeyedTable, EquipmentInfo, &EquipmentInfo::Id, "game_tbequipment")      \
    X(game, TbContainer, KeyedTable, ContainerInfo, &ContainerInfo::Id, "game_tbcontainer")      \
    X(game, TbGameProgress, KeyedTable, GameProgress, &GameProgress::Id, "game_tbgameprogress")  \
    X(game, TbCustomerInfo, KeyedTable, CustomerInfo, &CustomerInfo::Id, "game_tbcustomerinfo")  \
    X(game, TbDayInfo, KeyedTable, DayInfo, &DayInfo::Day, "game_tbdayinfo")                     \
    X(game, TbTask, KeyedTable, Task, &Task::Id, "game_tbtask")

#define CHAATARA_TABLE_ALIAS(ns, Name, Kind, Record, Key, File) \
    namespace ns {                                              \
    using Name = Kind<Record, Key, File>;                       \
    }
CHAATARA_TABLES(CHAATARA_TABLE_ALIAS)
#undef CHAATARA_TABLE_ALIAS

// The table file names in load order.
#define CHAATARA_TABLE_FILE(ns, Name, Kind, Record, Key, File) ns::Name::kFileName,
inline constexpr std::array kTableNames = {CHAATARA_TABLES(CHAATARA_TABLE_FILE)};
#undef CHAATARA_TABLE_FILE

// The read-only root of the configuration tables. Built whole or not at all:
// a file that cannot be had or breaks the table format makes Load return
// null, with the error text naming the file, the row and the field.
class Tables {
public:
    // Asks `loader` for each table in load order, builds it, then runs the
    // resolve pass. On failure returns null and, when `error` is given,
    // stores the reason there.
    static std::unique_ptr<Tables> Load(const TextLoader& loader, std::string* error = nullptr);
    static std::unique_ptr<Tables> LoadParsed(const JsonLoader& loader, std::string* error = nullptr);

    Tables(const Tables&) = delete;
    Tables& operator=(const Tables&) = delete;
    ~Tables();

#define CHAATARA_TABLE_GET(ns, Name, Kind, Record, Key, File) \
    const ns::Name& Name() const {                            \
        return *_table##Name;                                 \
    }
    CHAATARA_TABLES(CHAATARA_TABLE_GET)
#undef CHAATARA_TABLE_GET

private:
    Tables();
    void ResolveAll();

#define CHAATARA_TABLE_MEMBER(ns, Name, Kind, Record, Key, File) std::unique_ptr<ns::Name> _table##Name;
    CHAATARA_TABLES(CHAATARA_TABLE_MEMBER)
#undef CHAATARA_TABLE_MEMBER
};

}  // namespace cfg
