// The truck outside through the sim: from the main screen the upgrades button
// opens the outside scene's start view; its upgrade button opens the window of
// the awning, and a tap on a decoration opens that decoration's; an upgrade
// pays the price and raises the level, which the next start reads back.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include "SimRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace {

using e2e::RunSim;
using e2e::SimRun;

// A prop's count and a decoration's level in the save dump logged at start-up (-1 when missing).
int LoadedCount(const std::string& out, int prop) {
    std::smatch m;
    const std::string id = std::to_string(prop);
    const std::regex count("\"" + id + "\":\\{\"id\":" + id + ",\"count\":([0-9]+)\\}");
    return std::regex_search(out, m, count) ? std::stoi(m[1].str()) : -1;
}

int LoadedLevel(const std::string& out, int aroundings) {
    std::smatch m;
    const std::string id = std::to_string(aroundings);
    const std::regex level("\"aroundings\":\\{(?:[^{}]|\\{[^{}]*\\})*?\"" + id + "\":\\{\"id\":" + id +
                           "(,\"level\":([0-9]+))?\\}");
    if (!std::regex_search(out, m, level)) return -1;
    return m[2].matched ? std::stoi(m[2].str()) : 0;
}

// Sets the coins of a save holding 300 of them (both two-byte numbers).
bool GiveCoins(const std::string& save, int coins) {
    std::ifstream in(save, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string from("\x08\xE9\x07\x10\xAC\x02", 6);  // id 1001, count 300
    const size_t at = bytes.find(from);
    if (at == std::string::npos || coins < 128 || coins >= 16384) return false;
    bytes[at + 4] = static_cast<char>(0x80 | (coins & 0x7F));
    bytes[at + 5] = static_cast<char>(coins >> 7);
    std::ofstream(save, std::ios::binary | std::ios::trunc) << bytes;
    return true;
}

TEST(OutSideE2ETest, TheAwningUpgradedFromTheStartViewCostsItsPriceAndKeepsItsLevel) {
    char tmpl[] = "/tmp/chaatara-e2e-outside-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    const SimRun made = RunSim("--data-dir " + dir + " --seconds 4");
    ASSERT_EQ(made.exitCode, 0) << made.out;
    ASSERT_EQ(LoadedCount(made.out, 1001), 300) << made.out;
    ASSERT_TRUE(GiveCoins(dir + "/SaveData/GameData.dat", 5000));

    // Level 1 of the awning costs 400 coins.
    const SimRun run = RunSim("--data-dir " + dir +
                              " --seconds 14 --tap-button MainView/BtnGoToManage@0"
                              " --tap-button StartView/BtnUpgrade@0 --tap-button UpgradeWindow/BtnUpgrade@0"
                              " --screenshot-at 13:" +
                              dir + "/window.png");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(LoadedCount(run.out, 1001), 5000) << run.out;
    EXPECT_EQ(LoadedLevel(run.out, 1001), 0) << run.out;
    EXPECT_NE(run.out.find("===进入流程【ProcedureOutSide】==="), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << run.out;
    EXPECT_TRUE(std::filesystem::exists(dir + "/window.png"));

    // A tap on the flower pots in the scene opens their window; their first
    // level costs 10 of the 20 diamonds.
    const SimRun pots =
        RunSim("--data-dir " + dir +
               " --seconds 14 --tap-button MainView/BtnGoToManage@0"
               " --tap-button StartView/TapFlowerPots@0 --tap-button UpgradeWindow/BtnUpgrade@0");
    ASSERT_EQ(pots.exitCode, 0) << pots.out;
    EXPECT_EQ(LoadedLevel(pots.out, 1006), 0) << pots.out;
    EXPECT_EQ(LoadedCount(pots.out, 1002), 20) << pots.out;

    const SimRun after = RunSim("--data-dir " + dir + " --seconds 3");
    ASSERT_EQ(after.exitCode, 0) << after.out;
    EXPECT_EQ(LoadedCount(after.out, 1001), 5000 - 400) << after.out;
    EXPECT_EQ(LoadedLevel(after.out, 1001), 1) << after.out;
    EXPECT_EQ(LoadedLevel(after.out, 1006), 1) << after.out;
    EXPECT_EQ(LoadedCount(after.out, 1002), 10) << after.out;

    std::filesystem::remove_all(dir);
}

TEST(OutSideE2ETest, AnUpgradeBeyondTheCoinsChangesNothing) {
    char tmpl[] = "/tmp/chaatara-e2e-outside-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    // A new save holds 300 coins; the awning's first level costs 400.
    const SimRun run = RunSim("--data-dir " + dir +
                              " --seconds 14 --tap-button MainView/BtnGoToManage@0"
                              " --tap-button StartView/BtnUpgrade@0 --tap-button UpgradeWindow/BtnUpgrade@0"
                              " --tap-button UpgradeWindow/BtnUpgrade@10");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const SimRun after = RunSim("--data-dir " + dir + " --seconds 3");
    ASSERT_EQ(after.exitCode, 0) << after.out;
    EXPECT_EQ(LoadedCount(after.out, 1001), 300) << after.out;
    EXPECT_EQ(LoadedLevel(after.out, 1001), 0) << after.out;
    std::filesystem::remove_all(dir);
}

TEST(OutSideE2ETest, TheEnterButtonGoesBackToTheMainScreen) {
    char tmpl[] = "/tmp/chaatara-e2e-outside-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    const SimRun run =
        RunSim("--data-dir " + dir +
               " --seconds 20 --tap-button MainView/BtnGoToManage@0 --tap-button StartView/BtnEnter@0"
               " --tap-button MainView/BtnSetting@10");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const size_t outside = run.out.find("===进入流程【ProcedureOutSide】===");
    ASSERT_NE(outside, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("===进入流程【ProcedureMain】===", outside), std::string::npos) << run.out;
    std::filesystem::remove_all(dir);
}

}  // namespace
