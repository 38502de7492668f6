// The welcome-back window through the sim: a save whose tip jar, cash box and
// flower pots were bought shows on its next start what they gathered while
// the game was closed, and its collect button pays that once; a new save, a
// start with nothing gathered and a clock turned back show nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameModel.pb.h"
#include "SimRun.h"

namespace {

using e2e::Dumped;
using e2e::LoadedSave;
using e2e::RunSim;
using e2e::SavedCount;
using e2e::SimRun;
using e2e::TempDir;

constexpr const char* kCoins = "WelcomeBackView/Panel/TxtCoins";
constexpr const char* kDiamonds = "WelcomeBackView/Panel/TxtDiamonds";

// A start of the game at that wall time; `shown` dumps the window's amounts
// (a dump of a window that never opens fails the run).
SimRun Start(const TempDir& dir, const std::string& clock, bool shown, const std::string& more = "") {
    const std::string dumps =
        shown ? std::string(" --dump-node ") + kCoins + "@5 --dump-node " + kDiamonds + "@5 " : " ";
    return RunSim("--data-dir " + dir.path + " --no-log-file --seconds 8 --clock " + clock + dumps + more);
}

// The window's template was loaded: it opened.
bool Opened(const SimRun& run) {
    return run.out.find("WelcomeBackView") != std::string::npos;
}

// The decorations' parameters as their levels would have written them.
bool SetParams(const std::string& dir, int perMinute, int coinMinutes, int diamondMinutes) {
    const std::string path = dir + "/SaveData/GameData.dat";
    ::GameData save;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in || !save.ParseFromIstream(&in)) return false;
    }
    save.mutable_managedata()->set_coinautocollect(perMinute);
    save.mutable_managedata()->set_coinstorageduration(coinMinutes);
    save.mutable_managedata()->set_diamondstorageduration(diamondMinutes);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    return out && save.SerializeToOstream(&out);
}

TEST(WelcomeBackE2ETest, WhatWasGatheredAwayIsShownOnReturnAndPaidOnceByTheCollectButton) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());

    // A new save gathered nothing, whatever its parameters.
    const SimRun first = Start(dir, "2027-01-01T08:00:00", false);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_FALSE(Opened(first)) << first.out;
    ASSERT_TRUE(SetParams(dir.path, 3, 60, 120));

    // An hour and a half later: the cash box kept an hour of 3 coins a minute,
    // the flower pots nine diamonds; the button pays them.
    const SimRun back =
        Start(dir, "2027-01-01T09:31:00", true, "--tap-button WelcomeBackView/BtnCollect@5.5");
    ASSERT_EQ(back.exitCode, 0) << back.out;
    EXPECT_EQ(back.out.find("ERROR"), std::string::npos) << back.out;
    EXPECT_EQ(Dumped(back.out, 5, kCoins, "label"), "+180") << back.out;
    EXPECT_EQ(Dumped(back.out, 5, kDiamonds, "label"), "+9") << back.out;
    const int coins = SavedCount(LoadedSave(back.out), 1001),
              diamonds = SavedCount(LoadedSave(back.out), 1002);

    // The clock set back: nothing gathered, no window; what was paid stays paid, once.
    const SimRun turnedBack = Start(dir, "2027-01-01T09:00:00", false);
    ASSERT_EQ(turnedBack.exitCode, 0) << turnedBack.out;
    EXPECT_FALSE(Opened(turnedBack)) << turnedBack.out;
    EXPECT_EQ(SavedCount(LoadedSave(turnedBack.out), 1001), coins + 180);
    EXPECT_EQ(SavedCount(LoadedSave(turnedBack.out), 1002), diamonds + 9);

    // Without a tip jar only the flower pots gather: a diamond for ten minutes away.
    ASSERT_TRUE(SetParams(dir.path, 0, 60, 120));
    const SimRun later =
        Start(dir, "2027-01-01T09:10:30", true, "--screenshot-at 6:" + dir.path + "/welcome.png");
    ASSERT_EQ(later.exitCode, 0) << later.out;
    EXPECT_EQ(Dumped(later.out, 5, kCoins, "label"), "+0") << later.out;
    EXPECT_EQ(Dumped(later.out, 5, kDiamonds, "label"), "+1") << later.out;
}

}  // namespace
