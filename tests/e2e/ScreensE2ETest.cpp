// The settings screen and the language window driven through the sim with
// taps on named buttons: the music switch stays off over a restart, and a
// language picked in the window is stored (Thai, then back to English).
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include "SimRun.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using e2e::RunSim;
using e2e::SimRun;

class ScreensE2ETest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    nlohmann::json Preferences() const {
        std::ifstream in(dir + "/Preferences.json");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return nlohmann::json::parse(text, nullptr, false);
    }
    testsupport::TempDir temp{"chaatara-e2e-screens"};
    const std::string dir = temp.path;
};

TEST_F(ScreensE2ETest, MusicOffAndALanguagePickedThroughTheWindowOutlastARestart) {
    const SimRun first =
        RunSim("--data-dir " + dir +
               " --seconds 7 --tap-button MainView/BtnSetting@0"
               " --tap-button SettingView/Panel/Music/Toggle@0"
               " --tap-button SettingView/BtnLanguage@0 --tap-button LanguageWindow/Item3@0");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    nlohmann::json prefs = Preferences();
    ASSERT_TRUE(prefs.is_object()) << first.out;
    EXPECT_EQ(prefs.value("BGMSwitch", -1), 0);
    EXPECT_EQ(prefs.value("Lanuage", -1), 3);  // Thai
    EXPECT_EQ(first.out.find("ERROR"), std::string::npos) << first.out;

    // After a restart the stored language opens the window on Thai; a tap on
    // English switches back. Opening the settings leaves the music off.
    const SimRun second =
        RunSim("--data-dir " + dir +
               " --seconds 7 --tap-button MainView/BtnSetting@0"
               " --tap-button SettingView/BtnLanguage@0 --tap-button LanguageWindow/Item0@0");
    ASSERT_EQ(second.exitCode, 0) << second.out;
    prefs = Preferences();
    EXPECT_EQ(prefs.value("BGMSwitch", -1), 0);
    EXPECT_EQ(prefs.value("Lanuage", -1), 0);
}

// Quitting asks first, from the quit button and from the back key on the
// main screen; confirmed, the run ends early; the back key cancels.
TEST_F(ScreensE2ETest, TheQuitButtonAndTheBackKeyAskThenEndTheRunEarly) {
    for (const std::string ask :
         {"--tap-button MainView/BtnReturn@0", "--key Escape@0", "--key \"AC Back\"@0"}) {
        SCOPED_TRACE(ask);
        const SimRun run =
            RunSim("--data-dir " + dir + " --seconds 20 " + ask +
                   " --tap-button ConfirmWindow/BtnConfirm@0 --screenshot-at 12:" + dir + "/late.png");
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_NE(run.out.find("tap: ConfirmWindow/BtnConfirm"), std::string::npos) << run.out;
        // The run ends at the tap, long before the picture asked for later.
        EXPECT_EQ(run.out.find("screenshot:"), std::string::npos) << run.out;
        EXPECT_FALSE(std::filesystem::exists(dir + "/late.png"));
    }
    // Asked and then backed out of, the game goes on to the picture.
    const SimRun kept = RunSim("--data-dir " + dir +
                               " --seconds 14 --key Escape@0 --key Escape@0"
                               " --screenshot-at 12:" +
                               dir + "/late.png");
    ASSERT_EQ(kept.exitCode, 0) << kept.out;
    EXPECT_TRUE(std::filesystem::exists(dir + "/late.png")) << kept.out;
}

// The back key closes the top window first, then the one under it: each
// tap below can only land once the window over its button has gone.
TEST_F(ScreensE2ETest, TheBackKeyClosesTheTopWindow) {
    const SimRun run =
        RunSim("--data-dir " + dir +
               " --seconds 20 --tap-button MainView/BtnSetting@0 --tap-button SettingView/BtnLanguage@0"
               " --key Escape@0 --tap-button SettingView/BtnLanguage@0 --key Escape@0 --key Escape@0"
               " --tap-button MainView/BtnTask@0 --until-view TaskView");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const size_t second = run.out.rfind("tap: SettingView/BtnLanguage");
    ASSERT_NE(second, std::string::npos) << run.out;
    EXPECT_LT(run.out.find("key: Escape"), second) << run.out;
    EXPECT_NE(run.out.find("tap: MainView/BtnTask"), std::string::npos) << run.out;
}

}  // namespace
