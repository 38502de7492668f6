/*
 * Supplies table text to the config tests and turns it into loaded Tables. The text comes either
 * from a small set written in code or from the files in the source tree; both arrive as a map from
 * table name to JSON text. A test may change its copy of that map before LoadFrom hands it to the
 * loader. The names carry no ".json", which is added only when a path is built. A file that cannot
 * be read is simply left out of the map, and the loader then treats that table as missing.
 */
#pragma once

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "game/config/Tables.h"

namespace cfg::testing {

// One small valid row per table: the base that each malformed case edits.
inline std::map<std::string, std::string> MinimalTables() {
    // The rows satisfy the loader, not the cross-table checks: equipment 1003 takes ingredient
    // 100012, for example, which has no row here. A new table needs an entry too, or every test
    // based on this set stops loading.
    return {
        {"common_tbicon", R"([{"Id": 1, "IconName": "ico_coin"}])"},
        {"common_tbconstant", R"([{"order_capacity": 3}])"},
        {"l10n_tblocalization",
         R"([{"key": "k", "en": "Hello", "hi": "नमस्ते", "ms": "Helo", "th": "สวัสดี", "tl": "Kumusta", "vi": "Xin chào"}])"},
        {"prop_tbprop", R"([{"id": 1001, "name": "k", "icon_id": 1, "count": 5, "max_count": 0}])"},
        {"prop_tbdropgroup",
         R"([{"id": 1, "items": [{"Id": 1001, "Count": 2}], "show_text_color": [], "IconId": 1, "IconPath": ""}])"},
        {"prop_tbconsumegroup",
         R"([{"id": 1, "items": [{"Id": 1001, "Count": 2}], "show_text_color": [{"vertex": "#FFFFFF",
             "gradient1": "#F2A516", "gradient2": "#C66B34", "outline": "#3B2418", "shadow": "#3B2418"}],
             "IconId": 1, "IconPath": "ico_coin"}])"},
        {"game_tbfood", R"([{"Id": 1001, "MainIngredientIds": [100101], "IngredientIds": [100101, 100004],
             "EquipmentId": 1003, "IngredientId": 0, "ShowImgId": 1003, "ProbabilityMap": [[1, 0.5], [2, 0.75]],
             "FoodImgPath": ["dish_a_l1", "dish_a_l2"]}])"},
        {"game_tbingredient", R"([{"Id": 100004, "IsFood": false, "PrefabPath": "Rice", "level": 1,
             "Levels": [{"Level": 1, "UnlockConsume": 0, "Price": 4, "SpritePath": "food_rice_l1"},
                        {"Level": 2, "UnlockConsume": 1, "Price": 6, "SpritePath": ""}]}])"},
        {"game_tbaroundings", R"([{"id": 1001, "icon": 1, "name": "k", "level": 0, "levels": {"ParamName":
             "OrderDuration", "Values": [0, 5], "Consumes": [0, 1], "ShowDesc": ["k", "k"], "ShowType": 0}}])"},
        {"game_tbequipment",
         R"([{"id": 1003, "name": "k", "inputIds": [100012], "outputId": 100101, "level": 1,
             "levels": [{"Level": 1, "UnlockConsume": 0, "ProduceCD": 8.5, "DestroyCD": 0, "Capacity": 3,
                         "PlaceCapacity": 0, "IsAuto": false, "SpritePath": "eq_pot_l1"}]}])"},
        {"game_tbcontainer",
         R"([{"Id": 1, "CanReceiveIngredientIds": [100004], "UniqueIngredientIds": []}])"},
        {"game_tbgameprogress",
         R"([{"Id": 1, "EquipmentProgress": 0, "Interval": 10, "MinWaitTime": 30, "MaxWaitTime": 40}])"},
        {"game_tbcustomerinfo",
         R"([{"Id": 1, "Name": "NPC1", "HappyAnims": ["Happy1"], "NormalAnims": ["Normal1"],
             "SadAnims": ["Sad1"], "AngryAnims": ["Angry1"]}])"},
        {"game_tbdayinfo", R"([{"Day": 1, "LimitTime": 90}])"},
        {"game_tbtask", R"([{"id": 1301, "desc": "k", "icon": 1, "task_type": 13, "task_sub_type": 400,
             "award": "", "num": 5, "param": 11, "reward": 1}])"},
    };
}

// Returns null when the load fails and puts the reason in `error`, which may itself be null.
inline std::unique_ptr<Tables> LoadFrom(const std::map<std::string, std::string>& files, std::string* error) {
    return Tables::Load(
        [&files](const std::string& name) -> std::optional<std::string> {
            auto it = files.find(name);
            // An absent name must become nullopt rather than empty text, so that the loader
            // reports a missing file and not invalid JSON.
            if (it == files.end()) return std::nullopt;
            return it->second;
        },
        error);
}

inline std::string ShippedTableDir() {
    // The trailing slash is needed, because ShippedTables() appends the file name directly.
    return std::string(CHAATARA_SOURCE_DIR) + "/Assets/GameRes/Table/";
}

inline std::optional<std::string> ReadText(const std::string& path) {
    // Binary mode keeps the bytes as they are stored, without newline translation on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // For an empty file this sets the fail bit of `text`, but str() still returns an empty string.
    // An empty file therefore stays distinct from one that cannot be opened.
    text << in.rdbuf();
    return text.str();
}

// The text of every shipped table by name.
inline std::map<std::string, std::string> ShippedTables() {
    std::map<std::string, std::string> files;
    // Goes by the list of known names instead of scanning the directory, so stray files are
    // ignored and missing ones show up as a smaller map.
    for (const char* name : kTableNames)
        if (auto text = ReadText(ShippedTableDir() + name + ".json")) files[name] = *text;
    return files;
}

}  // namespace cfg::testing
