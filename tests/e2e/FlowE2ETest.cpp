// The sim from the boot to the main procedure, and the options that script
// and end its runs.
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

#include "engine/platform/Files.h"

namespace {

using e2e::RunSim;
using e2e::SimRun;

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

std::string UidOf(const std::string& out) {
    std::smatch m;
    static const std::regex uid(R"re(读取游戏数据成功！\n\{.*"uid":"([A-Z0-9]{10})")re");
    return std::regex_search(out, m, uid) ? m[1].str() : std::string();
}

class FlowE2ETest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    testsupport::TempDir temp{"chaatara-e2e-flow"};
    const std::string dir = temp.path;
};

const char* const kMainEntry = "===进入流程【ProcedureMain】===";

// From an empty data folder the boot goes through the preload, the start and
// the scene change into "Main" and enters the main procedure, which ends the
// run; the save written on the way is the one the second run loads.
TEST_F(FlowE2ETest, AnEmptyDataDirReachesTheMainProcedureAndTheSecondRunLoadsItsSave) {
    const std::string args = "--data-dir " + dir + " --until-log \"" + kMainEntry + "\" --seconds 30";
    const SimRun first = RunSim(args);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    size_t at = 0;
    for (const char* line :
         {"===进入流程【ProcedurePreload】===", "===进入流程【ProcedureStart】===", "创建存档数据 ---> ",
          "读取游戏数据成功！", "===进入流程【ProcedureChangeScene】=== \n  加载场景 【Main】", kMainEntry}) {
        const size_t next = first.out.find(line, at);
        ASSERT_NE(next, std::string::npos) << line << "\n" << first.out;
        at = next;
    }
    EXPECT_EQ(Count(first.out, kMainEntry), 1u);
    EXPECT_EQ(Count(first.out, "加载场景Main失败"), 0u);
    EXPECT_EQ(Count(first.out, "不存在视图【LoadingView】"), 0u) << first.out;
    EXPECT_EQ(Count(first.out, "UI加载失败"), 0u) << first.out;
    const std::string uid = UidOf(first.out);
    ASSERT_EQ(uid.size(), 10u) << first.out;
    auto bytes = engine::Files::ReadAll(dir + "/SaveData/GameData.dat");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_NE(bytes->find(uid), std::string::npos);

    const SimRun second = RunSim(args);
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_EQ(Count(second.out, "创建存档数据"), 0u) << second.out;
    EXPECT_EQ(UidOf(second.out), uid) << second.out;
    EXPECT_EQ(Count(second.out, kMainEntry), 1u);
}

// The stop conditions end a run as soon as they hold and fail it when the time
// runs out first; taps on a view's node wait for the view and fail when it
// never shows the node.
TEST_F(FlowE2ETest, StopConditionsAndTapsOnViewsEndOrFailTheRun) {
    struct Case {
        std::string args;
        int exitCode;
        std::string present;
        std::string absent;
    };
    const Case cases[] = {
        {"--until-log \"no such line\" --seconds 1", 1, "no log line contained \"no such line\" in time", ""},
        // The loading view is up from the preload's first frame: the run ends before the start.
        {"--until-view LoadingView --seconds 10", 0,
         "===进入流程【ProcedurePreload】===", "===进入流程【ProcedureStart】==="},
        {"--until-view NoSuchView --seconds 1", 1, "the view NoSuchView was not open in time", ""},
        {"--tap-button LoadingView/Title@0.2 --until-log \"===进入流程【ProcedureStart】===\" --seconds 5", 0,
         "tap: LoadingView/Title at 540.0,1720.0", "never happened"},
        {"--tap-button LoadingView/Nothing@0.2 --seconds 1", 1,
         "the tap on LoadingView/Nothing never happened", "tap: LoadingView"},
        {"--tap 540,960@0.2 --seconds 0.5", 0, "tap: 540.0,960.0 at 0.2", ""},
        {"--tap 540@0.2", 2, "is not X,Y@SECONDS", ""},
        {"--lang xx", 2, "unknown language 'xx'", ""},
    };
    for (const Case& c : cases) {
        const SimRun run = RunSim("--data-dir " + dir + " " + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << "\n" << run.out;
        EXPECT_NE(run.out.find(c.present), std::string::npos) << c.args << "\n" << run.out;
        if (!c.absent.empty()) {
            EXPECT_EQ(run.out.find(c.absent), std::string::npos) << c.args << "\n" << run.out;
        }
    }
}

// --lang stores the language in the preference store before the boot, where the
// settings store finds it; --screenshot-at draws the frame of each moment.
TEST_F(FlowE2ETest, TheLanguageIsStoredBeforeTheBootAndPicturesAreTakenAtTheirMoments) {
    const std::string early = dir + "/early.png", late = dir + "/late.png";
    const SimRun run = RunSim("--data-dir " + dir + " --lang th --screenshot-at 1.5:" + late +
                              " --screenshot-at 0.4:" + early + " --seconds 3");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_NE(run.out.find("===进入流程【ProcedureStart】==="), std::string::npos) << run.out;
    std::ifstream prefs(dir + "/Preferences.json");
    const std::string text((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(std::regex_search(text, std::regex(R"("Lanuage"\s*:\s*3)"))) << text;
    // (The settings store has started by now and kept it.)
    // The early picture comes first and shows the bar before the tables are reloaded.
    const size_t e = run.out.find("screenshot: " + early), l = run.out.find("screenshot: " + late);
    ASSERT_NE(e, std::string::npos) << run.out;
    ASSERT_NE(l, std::string::npos) << run.out;
    EXPECT_LT(e, l);
    auto a = engine::Files::ReadAll(early), b = engine::Files::ReadAll(late);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_NE(*a, *b);
}

}  // namespace
