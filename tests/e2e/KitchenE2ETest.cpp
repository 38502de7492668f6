// The kitchen through the sim: the start view's kitchen button opens the list
// of equipment and ingredients, scrolled to an item's row; the row's button
// opens the upgrade window for that item, and its button unlocks or levels the item for its price; the
// next start reads the level and the coins back.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "SimRun.h"

namespace {

using e2e::Digits;
using e2e::Dumped;
using e2e::LoadedSave;
using e2e::RunSim;
using e2e::SavedCount;
using e2e::SavedLevel;
using e2e::SimRun;
using e2e::TempDir;

// The coins an item's ladder asks for the given level: 0 when that level is
// free, -1 when the table has no such level or asks for another prop.
int LevelPrice(const std::string& table, int id, int level) {
    const nlohmann::json rows = e2e::Table(table);
    for (const auto& row : rows) {
        if (row.value("id", row.value("Id", 0)) != id) continue;
        for (const auto& step : row.contains("levels") ? row["levels"] : row["Levels"]) {
            if (step["Level"] != level) continue;
            const int group = step["UnlockConsume"];
            if (group == 0) return 0;
            const nlohmann::json g = e2e::TableRow(e2e::Table("prop_tbconsumegroup"), group);
            if (g.is_null() || g["items"].empty() || g["items"][0]["Id"] != 1001) return -1;
            return g["items"][0]["Count"];
        }
    }
    return -1;
}

struct KitchenCase {
    const char* name;
    const char* row;    // the row's node in the list
    const char* table;  // its configuration table
    const char* kind;   // its part of the save's management data
    int id;
    int level;  // in a new save
};

class KitchenE2ETest : public ::testing::TestWithParam<KitchenCase> {};

TEST_P(KitchenE2ETest, TheListsButtonOpensTheWindowWhoseButtonPaysAndRaisesTheLevel) {
    const KitchenCase& c = GetParam();
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const int price = LevelPrice(c.table, c.id, c.level + 1);
    ASSERT_GE(price, 0) << c.name;
    const bool locked = c.level == 0;
    const std::string row = std::string("ManageView/Panel/List/Content/") + c.row + "/Item",
                      panel = "UpgradeWindow/Panel";

    // The row (at 1) and the window (at 3) before the window's button, both after it (at 5).
    const SimRun run = RunSim(
        "--data-dir " + dir.path + " --no-log-file --lang en --seconds 12 --set-prop 1001=5000" +
        " --tap-button MainView/BtnGoToManage@0 --tap-button StartView/BtnKitchen@0" +
        " --scroll-to ManageView/Panel/List:" + c.row + "@0 --dump-node " + row + "@1" + " --tap-button " +
        row + "/Button@2 --dump-node " + panel + "@3 --tap-button UpgradeWindow/BtnUpgrade@4" +
        " --dump-node " + panel + "@5 --dump-node " + row + "@5");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const nlohmann::json saved = LoadedSave(run.out);
    ASSERT_EQ(SavedLevel(saved, c.kind, c.id), c.level) << run.out;

    // Before: the row and the window show the level of the new save.
    EXPECT_EQ(Dumped(run.out, 1, row + "/Slot/Lock", "active"), locked ? "1" : "0") << run.out;
    EXPECT_EQ(Dumped(run.out, 3, panel + "/BtnUpgrade/Label", "label"), locked ? "Unlock" : "Upgrade");
    EXPECT_EQ(Dumped(run.out, 3, panel + "/Stars/Content/Star0/On", "image"), locked ? "0" : "1");
    if (price > 0) {
        EXPECT_EQ(Digits(Dumped(run.out, 3, panel + "/Price/Count", "label")), std::to_string(price));
    } else {
        EXPECT_EQ(Dumped(run.out, 3, panel + "/Price", "active"), "0");
    }
    // After: one level up, in the window and in the list behind it.
    EXPECT_EQ(Dumped(run.out, 5, panel + "/BtnUpgrade/Label", "label"), "Upgrade");
    EXPECT_EQ(Dumped(run.out, 5, panel + "/Stars/Content/Star" + std::to_string(c.level) + "/On", "image"),
              "1");
    EXPECT_EQ(
        Dumped(run.out, 5, panel + "/Stars/Content/Star" + std::to_string(c.level + 1) + "/On", "image"),
        "0");
    EXPECT_EQ(Dumped(run.out, 5, row + "/Slot/Lock", "active"), "0");
    EXPECT_EQ(Dumped(run.out, 5, row + "/Level", "label"), "Lv. " + std::to_string(c.level + 1));

    const SimRun after = RunSim("--data-dir " + dir.path + " --no-log-file --seconds 3");
    ASSERT_EQ(after.exitCode, 0) << after.out;
    const nlohmann::json restarted = LoadedSave(after.out);
    EXPECT_EQ(SavedLevel(restarted, c.kind, c.id), c.level + 1) << after.out;
    EXPECT_EQ(SavedCount(restarted, 1001), 5000 - price) << after.out;
}

INSTANTIATE_TEST_SUITE_P(
    Items, KitchenE2ETest,
    ::testing::Values(
        // A locked grinder (it needs nothing first), unlocked for coins.
        KitchenCase{"LockedEquipment", "Equipment1002", "game_tbequipment", "equipments", 1002, 0},
        // A locked raw ingredient, unlocked for coins.
        KitchenCase{"LockedIngredient", "Ingredient100008", "game_tbingredient", "ingredients", 100008, 0},
        // An ingredient at level 1, raised to 2.
        KitchenCase{"IngredientLevelUp", "Ingredient100101", "game_tbingredient", "ingredients", 100101, 1}),
    [](const ::testing::TestParamInfo<KitchenCase>& info) { return std::string(info.param.name); });

}  // namespace
