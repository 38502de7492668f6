// The tasks screen through the sim: the main screen's tasks button opens it,
// its achievements tab switches the page, claiming a finished daily task from
// a save made for the test pays its coins with the fly effect, and the weekly
// bar's countdown follows the clock.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "SimRun.h"

namespace {

using e2e::Dumped;
using e2e::RunSim;
using e2e::SimRun;

class TaskViewE2ETest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    testsupport::TempDir temp{"chaatara-e2e-tasks"};
    const std::string dir = temp.path;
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

// The daily task that heads today's list in a save the game has started:
// the first of the table's daily tasks that is drawn (in progress). 0 when none.
int HeadDailyTask(const nlohmann::json& save, const nlohmann::json& tasks) {
    for (const auto& row : tasks) {
        if (row["task_type"] != 10) continue;
        const nlohmann::json::json_pointer status("/taskData/items/" + std::to_string(row["id"].get<int>()) +
                                                  "/status");
        if (save.contains(status) && save[status] == "Progressing") return row["id"];
    }
    return 0;
}

TEST_F(TaskViewE2ETest, ClaimingAFinishedDailyTaskPaysItsCoinsWithTheFlyEffect) {
    // The first start draws today's tasks; the second reads them back.
    ASSERT_EQ(RunSim("--data-dir " + dir + " --no-log-file --seconds 3").exitCode, 0);
    const SimRun started = RunSim("--data-dir " + dir + " --no-log-file --seconds 3");
    ASSERT_EQ(started.exitCode, 0) << started.out;
    const nlohmann::json save = e2e::LoadedSave(started.out);
    const int64_t before = e2e::SavedCount(save, 1001);
    ASSERT_GT(before, 0) << started.out;

    const int taskId = HeadDailyTask(save, e2e::Table("game_tbtask"));
    ASSERT_NE(taskId, 0) << started.out;
    const nlohmann::json group = e2e::TableRow(e2e::Table("prop_tbdropgroup"),
                                               e2e::TableRow(e2e::Table("game_tbtask"), taskId)["reward"]);
    ASSERT_FALSE(group.is_null());
    ASSERT_EQ(group["items"][0]["Id"], 1001) << "task " << taskId << " pays no coins first";
    const int64_t coins = group["items"][0]["Count"];

    // Finished, it heads the list with its claim button.
    const std::string row = "TaskView/Panel/Daily/List/Content/Item";
    const SimRun run =
        RunSim("--data-dir " + dir + " --no-log-file --seconds 9 --set-task " + std::to_string(taskId) +
               "=WaitReward --tap-button MainView/BtnTask@0" + " --dump-node " + row + "@1 --tap-button " +
               row + "/BtnClaim@2 --dump-node " + row + "@3 --dump-node TaskView/UITopBar@3");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(Dumped(run.out, 1, row + "/BtnClaim", "active"), "1") << run.out;
    EXPECT_EQ(Dumped(run.out, 1, row + "/Rewards/Reward", "active"), "0");
    EXPECT_EQ(Dumped(run.out, 1, row + "/Finish", "active"), "0");
    // Claimed: the button gives way to the reward and the done stamp; the row keeps its icon.
    EXPECT_EQ(Dumped(run.out, 3, row + "/BtnClaim", "active"), "0");
    EXPECT_EQ(Dumped(run.out, 3, row + "/Rewards/Reward", "active"), "1");
    EXPECT_EQ(Dumped(run.out, 3, row + "/Finish", "active"), "1");
    EXPECT_EQ(Dumped(run.out, 3, row + "/Icon", "image"), "1");
    // The coin fly plays in a copy of the effect under the top bar.
    bool flying = false;
    for (const std::string& line : e2e::DumpLines(run.out, 3, "TaskView/UITopBar/PropFlyEffect/Coin"))
        flying = flying || (e2e::DumpField(line, "active") == "1" &&
                            e2e::DumpField(line, "particles").value_or("").rfind("1:", 0) == 0);
    EXPECT_TRUE(flying) << run.out;
    for (const std::string& line : e2e::DumpLines(run.out, 3, "TaskView/UITopBar/PropFlyEffect/Diamond"))
        EXPECT_NE(e2e::DumpField(line, "particles").value_or("").rfind("1:", 0), 0u) << line;

    const SimRun after = RunSim("--data-dir " + dir + " --no-log-file --seconds 3");
    ASSERT_EQ(after.exitCode, 0) << after.out;
    const nlohmann::json saved = e2e::LoadedSave(after.out);
    EXPECT_EQ(e2e::SavedCount(saved, 1001), before + coins) << after.out;
    EXPECT_EQ(
        saved.value(nlohmann::json::json_pointer("/taskData/items/" + std::to_string(taskId) + "/status"),
                    std::string()),
        "Compeleted")
        << after.out;
}

// The weekly bar counts down the hours and minutes to midnight, on the
// clock, and again a minute later.
TEST_F(TaskViewE2ETest, TheCountdownShowsTheTimeToMidnightAndTicksEveryMinute) {
    const std::string countdown = "TaskView/Panel/Daily/Weekly/CountDown";
    // The view is open about five seconds into the run.
    const SimRun evening =
        RunSim("--data-dir " + dir + " --no-log-file --seconds 8 --clock 2026-12-23T22:30:30" +
               " --tap-button MainView/BtnTask@0 --dump-node " + countdown + "@2");
    ASSERT_EQ(evening.exitCode, 0) << evening.out;
    EXPECT_EQ(Dumped(evening.out, 2, countdown + "/Hour", "label"), "1") << evening.out;
    EXPECT_EQ(Dumped(evening.out, 2, countdown + "/Min", "label"), "29");

    // Half a minute before midnight nothing is left; the tick a minute later
    // counts towards the next midnight.
    const SimRun midnight = RunSim(
        "--data-dir " + dir + " --no-log-file --seconds 67 --clock 2026-12-23T23:59:30" +
        " --tap-button MainView/BtnTask@0 --dump-node " + countdown + "@2 --dump-node " + countdown + "@66");
    ASSERT_EQ(midnight.exitCode, 0) << midnight.out;
    EXPECT_EQ(Dumped(midnight.out, 2, countdown + "/Hour", "label"), "0") << midnight.out;
    EXPECT_EQ(Dumped(midnight.out, 2, countdown + "/Min", "label"), "0");
    EXPECT_EQ(Dumped(midnight.out, 66, countdown + "/Hour", "label"), "23");
    EXPECT_EQ(Dumped(midnight.out, 66, countdown + "/Min", "label"), "59");
}

}  // namespace
