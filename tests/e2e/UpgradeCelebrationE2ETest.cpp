// A bought level in the upgrade window: a short burst around the icon, which
// shows the new level's picture at once; a refused one changes neither. The
// decorations' level pictures are each their own and drawn at the icon's size.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "SimRun.h"

namespace {

using e2e::Dumped;
using e2e::RunSim;
using e2e::SimRun;
using e2e::TempDir;

std::string Shipped(const std::string& relative) {
    std::ifstream in(std::string(CHAATARA_BIN_DIR) + "/" + relative);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The picture of an ingredient's level (1 = the first entry of its ladder).
std::string IngredientSprite(int id, int level) {
    for (const auto& row : e2e::Table("game_tbingredient"))
        if (row.value("Id", 0) == id)
            for (const auto& step : row["Levels"])
                if (step["Level"] == level) return step["SpritePath"];
    return "";
}

struct Celebration {
    const char* name;
    const char* open;  // taps that open the window at 0
    int coins;
    std::string before, after;  // the icon's sprite
    bool celebrates;
};

TEST(UpgradeCelebrationE2ETest, ABoughtLevelBurstsAndShowsItsPictureARefusedOneDoesNeither) {
    const std::string panel = "UpgradeWindow/Panel";
    const Celebration cases[] = {
        {"decoration bought", " --tap-button StartView/BtnUpgrade@0", 5000, "ico_out_awning_l0",
         "ico_out_awning_l1", true},
        {"decoration refused", " --tap-button StartView/BtnUpgrade@0", 0, "ico_out_awning_l0",
         "ico_out_awning_l0", false},
        {"ingredient bought",
         " --tap-button StartView/BtnKitchen@0 --scroll-to ManageView/Panel/List:Ingredient100101@0"
         " --tap-button ManageView/Panel/List/Content/Ingredient100101/Item/Button@2",
         5000, IngredientSprite(100101, 1), IngredientSprite(100101, 2), true},
    };
    for (const Celebration& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.before.empty());
        TempDir dir;
        ASSERT_FALSE(dir.path.empty());
        // Before the tap at 4, during the burst (a dump waits for the taps
        // before it), and long after it: the tap comes late on a busy machine.
        const SimRun run = RunSim("--data-dir " + dir.path +
                                  " --no-log-file --seconds 10 --set-prop 1001=" + std::to_string(c.coins) +
                                  " --tap-button MainView/BtnGoToManage@0" + c.open + " --dump-node " +
                                  panel + "@3.5 --tap-button UpgradeWindow/BtnUpgrade@4" + " --dump-node " +
                                  panel + "@4.1 --dump-node " + panel + "@9");
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << run.out;
        EXPECT_EQ(Dumped(run.out, 3.5, panel + "/Icon", "sprite"), c.before) << run.out;
        EXPECT_EQ(Dumped(run.out, 3.5, panel + "/Celebration", "active"), "0");
        EXPECT_EQ(Dumped(run.out, 4.1, panel + "/Icon", "sprite"), c.after);
        EXPECT_EQ(Dumped(run.out, 4.1, panel + "/Celebration", "active"), c.celebrates ? "1" : "0");
        EXPECT_EQ(Dumped(run.out, 9, panel + "/Celebration", "active"), "0");
        EXPECT_EQ(Dumped(run.out, 9, panel + "/Icon", "sprite"), c.after);
    }
}

TEST(UpgradeCelebrationE2ETest, EveryDecorationLevelHasItsOwnPictureAtTheIconsSize) {
    const nlohmann::json atlas =
        nlohmann::json::parse(Shipped("Assets/GameRes/Sprites/Atlas/UI/Icon.spriteatlas"), nullptr, false);
    const nlohmann::json window =
        nlohmann::json::parse(Shipped("Assets/GameRes/Prefabs/UI/UpgradeWindow.prefab"), nullptr, false);
    ASSERT_TRUE(atlas.is_object());
    ASSERT_TRUE(window.is_object());
    // The icon's box in the window.
    nlohmann::json box;
    for (const auto& n : window["nodes"][0]["children"])
        if (n["name"] == "Panel")
            for (const auto& c : n["children"])
                if (c["name"] == "Icon") box = c["rect"]["sizeDelta"];
    ASSERT_TRUE(box.is_array());
    std::map<std::string, nlohmann::json> entries;
    for (const auto& e : atlas["sprites"]) entries[e["name"]] = e;
    const nlohmann::json icons = e2e::Table("common_tbicon");
    const nlohmann::json decorations = e2e::Table("game_tbaroundings");
    ASSERT_FALSE(decorations.empty());
    for (const auto& row : decorations) {
        std::string icon;
        for (const auto& i : icons)
            if (i.value("Id", 0) == row.value("icon", -1)) icon = i.value("IconName", "");
        ASSERT_FALSE(icon.empty()) << row["id"];
        std::set<std::string> pictures;
        const size_t levels = row["levels"]["Values"].size();
        for (size_t level = 0; level < levels; ++level) {
            const std::string name = icon + "_l" + std::to_string(level);
            SCOPED_TRACE(name);
            ASSERT_TRUE(entries.count(name));
            const nlohmann::json& entry = entries[name];
            // Drawn no larger than it is rasterised.
            EXPECT_GE(entry["size"][0].get<float>(), box[0].get<float>());
            EXPECT_GE(entry["size"][1].get<float>(), box[1].get<float>());
            const std::string svg = Shipped(entry["file"]);
            EXPECT_NE(svg.find("<svg"), std::string::npos);
            EXPECT_TRUE(pictures.insert(svg).second) << "the same picture as a lower level";
        }
    }
}

}  // namespace
