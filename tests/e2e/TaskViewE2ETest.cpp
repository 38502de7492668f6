// The tasks screen through the sim: the main screen's tasks button opens it,
// and its achievements tab switches the page; both pages are drawn.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct SimRun {
    int exitCode = -1;
    std::string out;
};

SimRun RunSim(const std::string& args) {
    const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
                            std::string(CHAATARA_BIN_DIR) + "/chaatara-sim " + args + " 2>&1";
    SimRun run;
    std::FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[4096];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) run.out.append(buf, n);
    const int status = ::pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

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

}  // namespace
