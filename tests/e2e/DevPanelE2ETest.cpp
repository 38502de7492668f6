// The developer panel: in a debug build its canvas floats over the game and
// each command does what it says; a release build carries no developer code
// and makes no developer object.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "SimRun.h"

namespace {

using namespace e2e;

const std::string kFixed = " --no-log-file --seed 3 --clock 2027-01-01T10:00:00";
const std::string kPanel = "GMCanvas/Content/GMPanel";

// A tap on the panel's command at a screen point.
[[maybe_unused]] std::string Tap(int x, int y, double at) {
    return " --tap " + std::to_string(x) + "," + std::to_string(y) + "@" + std::to_string(at);
}
std::string Dump(const std::string& path, double at) {
    return " --dump-node " + path + "@" + std::to_string(at);
}
[[maybe_unused]] std::string GM(const std::string& out, double at) {
    return DumpLine(out, at, "GMCanvas");
}

#ifndef NDEBUG

TEST(DevPanelE2ETest, TheButtonDragsAndOpensThePanelAndATripleTapHidesAndShowsTheCanvas) {
    TempDir dir;
    const SimRun run =
        RunSim("--data-dir " + dir.path + kFixed + " --dev-panel --seconds 9" +
               " --drag \"60,270>300,600@2\"" + Dump("GMCanvas", 2.8) + Tap(300, 600, 3) +
               Dump("GMCanvas", 3.5) + Tap(950, 340, 4) + Dump("GMCanvas", 4.5) + Tap(540, 150, 5) +
               Tap(540, 150, 5.1) + Tap(540, 150, 5.2) + Dump("GMCanvas", 5.6) + Tap(540, 150, 6.5) +
               Tap(540, 150, 6.6) + Tap(540, 150, 6.7) + Dump("GMCanvas", 7.2));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(GM(run.out, 2.8).find("canvas=shown panel=closed"), std::string::npos)
        << "a drag opens nothing";
    EXPECT_NE(DumpLine(run.out, 2.8, "GMCanvas/Content/GMButton").find("at=-240,360"), std::string::npos)
        << DumpLine(run.out, 2.8, "GMCanvas/Content/GMButton");
    EXPECT_NE(GM(run.out, 3.5).find("panel=open"), std::string::npos) << GM(run.out, 3.5);
    EXPECT_NE(GM(run.out, 4.5).find("panel=closed"), std::string::npos) << "the close button";
    EXPECT_EQ(Dumped(run.out, 4.5, "GMCanvas/Content/GMButton", "active"), "1");
    EXPECT_NE(GM(run.out, 5.6).find("canvas=hidden"), std::string::npos) << GM(run.out, 5.6);
    EXPECT_NE(GM(run.out, 7.2).find("canvas=shown"), std::string::npos) << GM(run.out, 7.2);
}

TEST(DevPanelE2ETest, EachCommandDoesWhatItSays) {
    TempDir dir;
    // Props, the first equipment a level up, the second one bought, all
    // unlocked, the frame stats shown, the clock a day on.
    const SimRun run = RunSim(
        "--data-dir " + dir.path + kFixed + " --dev-panel --seconds 12" + Tap(60, 270, 3) + Tap(320, 500, 4) +
        Tap(760, 500, 4.5) + Dump(kPanel + "/ItemText", 4.8) + Tap(760, 800, 5) + Tap(910, 650, 5.5) +
        Dump(kPanel + "/ItemText", 5.8) + Tap(760, 800, 6) + Dump(kPanel + "/ItemText", 6.3) +
        Tap(320, 1100, 6.5) + Tap(760, 1100, 7) + Dump(kPanel + "/Stats", 8) + Tap(760, 950, 8.5));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const nlohmann::json before = LoadedSave(run.out);
    EXPECT_EQ(Dumped(run.out, 4.8, kPanel + "/ItemText/Label", "label"), "equipment 1001 L1") << run.out;
    EXPECT_EQ(Dumped(run.out, 5.8, kPanel + "/ItemText/Label", "label"), "equipment 1002 L0");
    EXPECT_EQ(Dumped(run.out, 6.3, kPanel + "/ItemText/Label", "label"), "equipment 1002 L1");
    EXPECT_NE(Dumped(run.out, 8, kPanel + "/Stats/Label", "label").find("draw calls"), std::string::npos);
    EXPECT_NE(run.out.find("[GM]: the clock is now 2027-01-02"), std::string::npos) << run.out;

    const SimRun after = RunSim("--data-dir " + dir.path + kFixed + " --seconds 3");
    ASSERT_EQ(after.exitCode, 0) << after.out;
    const nlohmann::json saved = LoadedSave(after.out);
    EXPECT_EQ(SavedCount(saved, 1001), SavedCount(before, 1001) + 1000);
    EXPECT_EQ(SavedCount(saved, 1002), SavedCount(before, 1002) + 100);
    EXPECT_EQ(SavedLevel(saved, "equipments", 1001), 2);
    EXPECT_EQ(SavedLevel(saved, "equipments", 1002), 1);
    for (const auto& [id, row] : saved["manageData"]["equipments"].items())
        EXPECT_GE(row.value("level", 0), 1) << id;
    for (const auto& [id, row] : saved["manageData"]["ingredients"].items())
        EXPECT_GE(row.value("level", 0), 1) << id;
    // The calendar saw the day go by: the last tick it kept is a day after the start.
    const auto ticks = [&](const char* key) {
        return std::stoll(saved["userData"].value(key, std::string("0")));
    };
    EXPECT_GE(ticks("currentDate") - ticks("startDate"), 864000000000LL) << saved["userData"].dump();
}

TEST(DevPanelE2ETest, FinishTheDayNowEndsItWithItsResult) {
    TempDir dir;
    const SimRun run = RunSim("--data-dir " + dir.path + kFixed +
                              " --dev-panel --seconds 9 --tap-button MainView/BtnStartANewDay@1" +
                              Tap(60, 270, 5) + Tap(320, 950, 5.5) + " --until-view GameCompleteView");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("[GM]: the day is finished now"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("[Day]: day 1 over"), std::string::npos);
}

#endif

// The game binary: in a release build no developer class or object name is
// left in it, and the runner asked for the developer canvas makes none.
TEST(DevPanelE2ETest, OnlyADebugBuildCarriesTheDeveloperPanel) {
    std::ifstream in(std::string(CHAATARA_BIN_DIR) + "/chaatara", std::ios::binary);
    ASSERT_TRUE(in) << "the game binary";
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TempDir dir;
    const SimRun run =
        RunSim("--data-dir " + dir.path + kFixed + " --dev-panel --seconds 3" + Dump("GMCanvas", 2));
#ifdef NDEBUG
    EXPECT_EQ(bytes.find("GMManager"), std::string::npos);
    EXPECT_EQ(bytes.find("GMCanvas"), std::string::npos);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.out.find("the dump of GMCanvas never happened"), std::string::npos) << run.out;
#else
    EXPECT_NE(bytes.find("GMManager"), std::string::npos);
    EXPECT_NE(bytes.find("GMCanvas"), std::string::npos);
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(GM(run.out, 2).find("canvas=shown"), std::string::npos) << run.out;
#endif
}

}  // namespace
