// The truck outside through the sim: from the main screen the upgrades button
// opens the outside scene's start view; its upgrade button opens the window of
// the awning, and a tap on a decoration opens that decoration's; an upgrade
// pays the price and raises the level, which the next start reads back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

// The coins of a level's price (consume group) of the awning's ladder.
int CoinPrice(int consumeGroup) {
    const nlohmann::json group = e2e::TableRow(e2e::Table("prop_tbconsumegroup"), consumeGroup);
    // The result is -1 for an unknown group, an empty one, or one whose first item is not the coin
    // prop 1001. The callers assert a price above 0, so such a table stops the test before the sim
    // runs.
    if (group.is_null() || group["items"].empty() || group["items"][0]["Id"] != 1001) return -1;
    return group["items"][0]["Count"];
}

TEST(OutSideE2ETest, TheAwningUpgradedFromTheStartViewCostsItsPriceAndKeepsItsLevel) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const nlohmann::json ladder = e2e::TableRow(e2e::Table("game_tbaroundings"), 1001)["levels"];
    ASSERT_TRUE(ladder.is_object());
    const int firstPrice = CoinPrice(ladder["Consumes"][1]), secondPrice = CoinPrice(ladder["Consumes"][2]);
    ASSERT_GT(firstPrice, 0);
    ASSERT_GT(secondPrice, 0);
    const std::string panel = "UpgradeWindow/Panel", look = "Aroundings/Awning";

    // The window and the scene before the upgrade (at 1) and after it (at 3);
    // the coin counter once it has counted down (at 12).
    const SimRun run = RunSim("--data-dir " + dir.path +
                              " --no-log-file --seconds 14 --set-prop 1001=5000"
                              " --tap-button MainView/BtnGoToManage@0 --tap-button StartView/BtnUpgrade@0"
                              " --dump-node " +
                              look + "@1 --dump-node " + panel + "@1 --dump-node UpgradeWindow/UITopBar@1" +
                              " --tap-button UpgradeWindow/BtnUpgrade@2 --dump-node " + look +
                              "@3 --dump-node " + panel + "@3 --dump-node UpgradeWindow/UITopBar@12" +
                              " --screenshot-at 13:" + dir.path + "/window.png");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(SavedCount(LoadedSave(run.out), 1001), 5000) << run.out;
    EXPECT_EQ(SavedLevel(LoadedSave(run.out), "aroundings", 1001), 0) << run.out;
    EXPECT_NE(run.out.find("===进入流程【ProcedureOutSide】==="), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(dir.path + "/window.png"));

    struct Shown {
        double at;
        const char *l0, *l1;        // the awning's looks active
        const char *star0, *star1;  // the lit images of the first two stars enabled
        int lastValue, nextValue;   // entries of the ladder's values
        int price;
    };
    for (const Shown& s :
         {Shown{1, "1", "0", "0", "0", 0, 1, firstPrice}, Shown{3, "0", "1", "1", "0", 1, 2, secondPrice}}) {
        SCOPED_TRACE("at " + std::to_string(s.at));
        EXPECT_EQ(Dumped(run.out, s.at, look + "/L0", "active"), s.l0) << run.out;
        EXPECT_EQ(Dumped(run.out, s.at, look + "/L1", "active"), s.l1);
        EXPECT_EQ(Dumped(run.out, s.at, look + "/L2", "active"), "0");
        EXPECT_EQ(Dumped(run.out, s.at, panel + "/Stars/Content/Star0/On", "image"), s.star0);
        EXPECT_EQ(Dumped(run.out, s.at, panel + "/Stars/Content/Star1/On", "image"), s.star1);
        EXPECT_EQ(Dumped(run.out, s.at, panel + "/Desc/Content/Line0/Values/Last", "label"),
                  std::to_string(ladder["Values"][s.lastValue].get<int>()));
        EXPECT_EQ(Dumped(run.out, s.at, panel + "/Desc/Content/Line0/Values/Next", "label"),
                  std::to_string(ladder["Values"][s.nextValue].get<int>()));
        EXPECT_EQ(Dumped(run.out, s.at, panel + "/Desc/Content/Line0/Values/Completed", "active"), "0");
        EXPECT_EQ(Digits(Dumped(run.out, s.at, panel + "/Price/Count", "label")), std::to_string(s.price));
        EXPECT_EQ(Dumped(run.out, s.at, panel + "/BtnUpgrade", "active"), "1");
    }
    EXPECT_EQ(Digits(Dumped(run.out, 1, "UpgradeWindow/UITopBar/Coin/Count", "label")), "5000");
    EXPECT_EQ(Digits(Dumped(run.out, 12, "UpgradeWindow/UITopBar/Coin/Count", "label")),
              std::to_string(5000 - firstPrice));

    // A tap on the flower pots in the scene opens their window; their first
    // level costs 10 of the 20 diamonds. Diamonds are spent only once asked:
    // a double tap on the button opens the question, and a double tap on its
    // confirm button buys one level.
    const SimRun pots = RunSim(
        "--data-dir " + dir.path +
        " --no-log-file --seconds 14 --tap-button MainView/BtnGoToManage@0"
        " --tap-button StartView/TapFlowerPots@0 --tap-button UpgradeWindow/BtnUpgrade@0 --tap 540,1688@0"
        " --tap-button ConfirmWindow/BtnConfirm@0 --tap 540,1688@0 --tap 540,1688@0");
    ASSERT_EQ(pots.exitCode, 0) << pots.out;
    EXPECT_NE(pots.out.find("tap: UpgradeWindow/BtnUpgrade at 540.0,1688.0"), std::string::npos) << pots.out;
    EXPECT_NE(pots.out.find("tap: ConfirmWindow/BtnConfirm"), std::string::npos) << pots.out;
    EXPECT_EQ(SavedLevel(LoadedSave(pots.out), "aroundings", 1006), 0) << pots.out;
    EXPECT_EQ(SavedCount(LoadedSave(pots.out), 1002), 20) << pots.out;

    const SimRun after = RunSim("--data-dir " + dir.path + " --no-log-file --seconds 3");
    ASSERT_EQ(after.exitCode, 0) << after.out;
    const nlohmann::json saved = LoadedSave(after.out);
    EXPECT_EQ(SavedCount(saved, 1001), 5000 - firstPrice) << after.out;
    EXPECT_EQ(SavedLevel(saved, "aroundings", 1001), 1) << after.out;
    EXPECT_EQ(SavedLevel(saved, "aroundings", 1006), 1) << after.out;
    EXPECT_EQ(SavedCount(saved, 1002), 10) << after.out;
}

TEST(OutSideE2ETest, AnUpgradeBeyondTheCoinsChangesNothingAndSaysWhatIsLacking) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const nlohmann::json ladder = e2e::TableRow(e2e::Table("game_tbaroundings"), 1001)["levels"];
    ASSERT_TRUE(ladder.is_object());
    const int price = CoinPrice(ladder["Consumes"][1]);
    // Also keeps the price - 1 coins given below from going negative.
    ASSERT_GT(price, 0);
    // One coin short of the awning's first level; the second tap comes after the refusal.
    const SimRun run = RunSim("--data-dir " + dir.path +
                              " --no-log-file --seconds 14 --set-prop 1001=" + std::to_string(price - 1) +
                              " --tap-button MainView/BtnGoToManage@0"
                              " --tap-button StartView/BtnUpgrade@0 --tap-button UpgradeWindow/BtnUpgrade@0"
                              " --tap-button UpgradeWindow/BtnUpgrade@10 --dump-node UpgradeWindow/Panel@11"
                              " --dump-node Aroundings/Awning@11");
    // A refused upgrade is not a failed run: the sim still exits with 0, so the refusal has to be
    // read from the dumps.
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string panel = "UpgradeWindow/Panel";
    EXPECT_EQ(Dumped(run.out, 11, panel + "/NotEnough", "active"), "1") << run.out;
    // Compared only with the empty string, so the test does not depend on the wording or the
    // language.
    EXPECT_NE(Dumped(run.out, 11, panel + "/NotEnough", "label"), "");
    EXPECT_EQ(Dumped(run.out, 11, panel + "/Stars/Content/Star0/On", "image"), "0");
    // Still the price of level 1, which shows that the window did not move on to the next level.
    EXPECT_EQ(Digits(Dumped(run.out, 11, panel + "/Price/Count", "label")), std::to_string(price));
    EXPECT_EQ(Dumped(run.out, 11, "Aroundings/Awning/L0", "active"), "1");

    const SimRun after = RunSim("--data-dir " + dir.path + " --no-log-file --seconds 3");
    ASSERT_EQ(after.exitCode, 0) << after.out;
    // Neither of the two taps took a coin: the count is the one --set-prop gave.
    EXPECT_EQ(SavedCount(LoadedSave(after.out), 1001), price - 1) << after.out;
    EXPECT_EQ(SavedLevel(LoadedSave(after.out), "aroundings", 1001), 0) << after.out;
}

TEST(OutSideE2ETest, TheEnterButtonGoesBackToTheMainScreen) {
    TempDir temp;
    ASSERT_FALSE(temp.path.empty());
    // A reference to the member of temp, which stays alive until the test ends and then cleans up
    // the folder.
    const std::string& dir = temp.path;
    // The last tap needs a button of the main view again at 10, after BtnEnter has left the
    // outside scene. A tap whose node never shows up fails the run, so the exit code checks the
    // return as well.
    const SimRun run =
        RunSim("--data-dir " + dir +
               " --seconds 20 --tap-button MainView/BtnGoToManage@0 --tap-button StartView/BtnEnter@0"
               " --tap-button MainView/BtnSetting@10");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const size_t outside = run.out.find("===进入流程【ProcedureOutSide】===");
    ASSERT_NE(outside, std::string::npos) << run.out;
    // The search starts at the outside entry because the main procedure was already entered once
    // after the boot, and that earlier line would satisfy a search from the beginning.
    EXPECT_NE(run.out.find("===进入流程【ProcedureMain】===", outside), std::string::npos) << run.out;
}

}  // namespace
