// The runner's means of making a test's save and looking at the screen:
// malformed values are refused before the boot, an edit of something the
// save does not hold fails the run, an unreadable save is left as it is, and
// a print or a scroll that never happens fails the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "SimRun.h"

namespace {

using e2e::RunSim;
using e2e::SimRun;
using e2e::TempDir;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(SimScriptE2ETest, MalformedValuesAreRefusedBeforeTheBoot) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    for (const std::string args :
         {"--set-prop 1001", "--set-prop 1001=-1", "--set-prop x=5", "--set-level 1001=2",
          "--set-level decoration:1001=2", "--set-level aroundings:1001=", "--set-task 1101",
          "--set-task 1101=Done", "--set-task 1101=WaitReward:-2", "--clock 2026-02-30T10:00:00",
          "--clock 2026-12-23T24:00:00", "--clock 2026-12-23", "--dump-node Aroundings",
          "--dump-node /Aroundings@1", "--dump-node Aroundings/@1", "--scroll-to ManageView/Panel/List@1",
          "--scroll-to List:Row@1", "--scroll-to ManageView/Panel/List:Content/Row@1"}) {
        SCOPED_TRACE(args);
        const SimRun run = RunSim("--data-dir " + dir.path + " --no-log-file " + args);
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_NE(run.out.find("chaatara-sim: '"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("===Orlenta启动完毕==="), std::string::npos);
    }
}

TEST(SimScriptE2ETest, AnEditOfWhatTheSaveDoesNotHoldFailsTheRun) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const std::string common = "--data-dir " + dir.path + " --no-log-file --seconds 3 ";
    // The new save made in this run, then the save on disk.
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved" : "new");
        for (const std::string edit : {"--set-prop 4242=1", "--set-level equipment:4242=1",
                                       "--set-level ingredient:1001=1", "--set-task 4242=WaitReward"}) {
            SCOPED_TRACE(edit);
            std::filesystem::remove_all(dir.path + "/SaveData");
            if (saved) {
                ASSERT_EQ(RunSim(common).exitCode, 0);
            }
            const SimRun run = RunSim(common + "--set-prop 1001=777 " + edit);
            EXPECT_EQ(run.exitCode, 1) << run.out;
            EXPECT_NE(run.out.find("the save holds no "), std::string::npos) << run.out;
        }
    }
    // The edits that do apply are kept for the next start.
    ASSERT_EQ(RunSim(common).exitCode, 0);
    ASSERT_EQ(RunSim(common + "--set-prop 1001=777 --set-level equipment:1005=2").exitCode, 0);
    const SimRun after = RunSim(common);
    EXPECT_EQ(e2e::SavedCount(e2e::LoadedSave(after.out), 1001), 777) << after.out;
    EXPECT_EQ(e2e::SavedLevel(e2e::LoadedSave(after.out), "equipments", 1005), 2) << after.out;
}

TEST(SimScriptE2ETest, AnUnreadableSaveIsLeftAsItIs) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const std::string save = dir.path + "/SaveData/GameData.dat";
    std::filesystem::create_directories(dir.path + "/SaveData");
    std::ofstream(save, std::ios::binary) << std::string("\x0a\xff\xff\x01 not a save", 16);
    const std::string before = ReadFile(save);
    const SimRun run = RunSim("--data-dir " + dir.path + " --no-log-file --seconds 3 --set-prop 1001=5");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("cannot be read"), std::string::npos) << run.out;
    EXPECT_EQ(ReadFile(save), before);
}

TEST(SimScriptE2ETest, ADumpOrAScrollThatNeverHappensFailsTheRun) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const SimRun dump =
        RunSim("--data-dir " + dir.path +
               " --no-log-file --seconds 8 --dump-node MainView/NoSuchNode@1 --dump-node MainView/Day@1");
    EXPECT_EQ(dump.exitCode, 1) << dump.out;
    EXPECT_NE(dump.out.find("the dump of MainView/NoSuchNode never happened"), std::string::npos) << dump.out;
    // The other one found its node.
    EXPECT_EQ(e2e::Dumped(dump.out, 1, "MainView/Day", "active"), "1") << dump.out;

    // The whole list goes by, twice, without that row; the tap behind it waits.
    const SimRun scroll =
        RunSim("--data-dir " + dir.path +
               " --no-log-file --seconds 10 --tap-button MainView/BtnGoToManage@0"
               " --tap-button StartView/BtnKitchen@0 --scroll-to ManageView/Panel/List:Equipment4242@0"
               " --tap-button ManageView/BtnClose@0");
    EXPECT_EQ(scroll.exitCode, 1) << scroll.out;
    EXPECT_NE(scroll.out.find("the row Equipment4242 of ManageView/Panel/List never showed"),
              std::string::npos)
        << scroll.out;
    EXPECT_EQ(scroll.out.find("tap: ManageView/BtnClose"), std::string::npos) << scroll.out;
}

// A tap on a view under a window that is still closing waits for the window
// to go: it lands on the node it names, not on the window's last frames.
TEST(SimScriptE2ETest, ATapWaitsForAClosingWindowAboveItsNode) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const SimRun run = RunSim("--data-dir " + dir.path +
                              " --no-log-file --seconds 14 --tap-button MainView/BtnGoToManage@0"
                              " --tap-button StartView/TapFlowerPots@0 --tap-button UpgradeWindow/BtnClose@0"
                              " --tap-button StartView/TapAwning@0 --tap-button UpgradeWindow/BtnClose@0");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("never happened"), std::string::npos) << run.out;
}

}  // namespace
