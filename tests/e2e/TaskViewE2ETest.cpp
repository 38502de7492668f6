// The tasks screen through the sim: the main screen's tasks button opens it,
// its achievements tab switches the page, and claiming a finished daily task
// from a save made for the test pays its coins.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include "SimRun.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using e2e::RunSim;
using e2e::SimRun;

class TaskViewE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/chaatara-e2e-tasks-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string dir;
};

TEST_F(TaskViewE2ETest, TheTasksButtonOpensTheTasksScreen) {
    const SimRun run =
        RunSim("--data-dir " + dir + " --no-log-file --seconds 12 --tap-button MainView/BtnTask@0" +
               " --until-view TaskView --screenshot " + dir + "/tasks.png");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("tap: MainView/BtnTask"), std::string::npos) << run.out;
    EXPECT_GT(std::filesystem::file_size(dir + "/tasks.png"), 10000u);
}

TEST_F(TaskViewE2ETest, TheAchievementsTabShowsTheAchievementsPage) {
    // The achievements page's counter is under a node that is inactive on the
    // tasks page: its tap only happens once the tab has switched the page.
    const SimRun run =
        RunSim("--data-dir " + dir + " --no-log-file --seconds 12 --tap-button MainView/BtnTask@0" +
               " --tap-button TaskView/TabAchievements@0 --tap-button TaskView/Panel/Achievement/Bar@0" +
               " --screenshot " + dir + "/achievements.png");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("tap: TaskView/Panel/Achievement/Bar"), std::string::npos) << run.out;
    EXPECT_GT(std::filesystem::file_size(dir + "/achievements.png"), 10000u);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The save as protobuf text, or back; the build's own protoc reads the model.
bool Protoc(const std::string& mode, const std::string& from, const std::string& to) {
    const std::string cmd = "protoc -I" + std::string(CHAATARA_SOURCE_DIR) + "/game/data --" + mode +
                            "=GameData GameModel.proto < " + from + " > " + to;
    return std::system(cmd.c_str()) == 0;
}

int64_t Coins(const std::string& saveText) {
    std::smatch m;
    static const std::regex coin(R"(key: 1001\s+value \{\s+id: 1001\s+count: (\d+))");
    return std::regex_search(saveText, m, coin) ? std::stoll(m[1].str()) : -1;
}

TEST_F(TaskViewE2ETest, ClaimingAFinishedDailyTaskPaysItsCoins) {
    const std::string save = dir + "/SaveData/GameData.dat", text = dir + "/save.txt";
    ASSERT_EQ(RunSim("--data-dir " + dir + " --no-log-file --seconds 3").exitCode, 0);
    ASSERT_TRUE(Protoc("decode", save, text));
    std::string saveText = ReadFile(text);
    const int64_t before = Coins(saveText);
    ASSERT_GT(before, 0) << saveText;

    // The first daily task drawn today heads the list: make it finished.
    const nlohmann::json tasks = nlohmann::json::parse(
        ReadFile(std::string(CHAATARA_BIN_DIR) + "/Assets/GameRes/Table/game_tbtask.json"));
    const nlohmann::json groups = nlohmann::json::parse(
        ReadFile(std::string(CHAATARA_BIN_DIR) + "/Assets/GameRes/Table/prop_tbdropgroup.json"));
    int32_t taskId = 0, reward = 0;
    for (const auto& row : tasks) {
        if (row["task_type"] != 10) continue;
        const std::regex started("id: " + std::to_string(row["id"].get<int>()) +
                                 R"(\n(\s+progress: \d+\n)?\s+status: Progressing)");
        std::smatch m;
        if (!std::regex_search(saveText, m, started)) continue;
        taskId = row["id"];
        reward = row["reward"];
        const std::string found = m[0].str();
        saveText.replace(m.position(0), found.size(),
                         std::regex_replace(found, std::regex("Progressing"), "WaitReward"));
        break;
    }
    ASSERT_NE(taskId, 0) << saveText;
    int64_t coins = 0;
    for (const auto& group : groups)
        if (group["id"] == reward && !group["items"].empty() && group["items"][0]["Id"] == 1001)
            coins = group["items"][0]["Count"];
    ASSERT_GT(coins, 0) << "task " << taskId << " pays no coins first";
    std::ofstream(text, std::ios::binary | std::ios::trunc) << saveText;
    ASSERT_TRUE(Protoc("encode", text, save));

    // The first row's claim button.
    const SimRun run =
        RunSim("--data-dir " + dir + " --no-log-file --seconds 9 --tap-button MainView/BtnTask@0" +
               " --tap 880,959@6");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_TRUE(Protoc("decode", save, text));
    const std::string after = ReadFile(text);
    EXPECT_EQ(Coins(after), before + coins) << after;
    EXPECT_NE(after.find("id: " + std::to_string(taskId) + "\n"), std::string::npos);
    EXPECT_TRUE(std::regex_search(after, std::regex("id: " + std::to_string(taskId) +
                                                    R"(\n(\s+progress: \d+\n)?\s+status: Compeleted)")))
        << after;
}

}  // namespace
