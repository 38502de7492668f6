// End to end: the sim's start-up brings the UI manager up with the shipped
// view list, and the test view is opened, re-texted by a language change and
// closed through the UI manager, with a picture of each state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/SimRun.h"
#include "support/TempDir.h"

namespace {

// A run of the sim with its non-empty lines.
struct SimRun : e2e::SimRun {
    std::vector<std::string> lines;
};

SimRun RunSim(const std::string& args) {
    SimRun run{e2e::RunSim(args), {}};
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) run.lines.push_back(line);
    return run;
}

std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class UIViewE2ETest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    // The index of the first line at or after `from` that contains `text`; the line count when none.
    size_t Find(const SimRun& run, const std::string& text, size_t from = 0) const {
        for (size_t i = from; i < run.lines.size(); ++i)
            if (run.lines[i].find(text) != std::string::npos) return i;
        return run.lines.size();
    }
    testsupport::TempDir temp{"uiview-sim"};
    const std::string dir = temp.path;
};

TEST_F(UIViewE2ETest, TheTestViewOpensIsReTextedByALanguageChangeAndClosesThroughTheUIManager) {
    const std::string en = dir + "/en.png", hi = dir + "/hi.png", closed = dir + "/closed.png";
    // The flow reaches the main scene after about four seconds; the view is
    // opened after it, so that the scene change's CloseAll does not close it.
    const SimRun run =
        RunSim("--data-dir " + dir + " --seconds 9 --no-log-file --open-view TestView@5" +
               " --screenshot-at 5.6:" + en + " --set-language hi@6 --screenshot-at 6.6:" + hi +
               " --close-view TestView@7 --screenshot-at 8:" + closed);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const size_t end = run.lines.size();

    // The start-up's UI step: after the tables, before the sound, once.
    const size_t tables = Find(run, "===配置表管理器启动===");
    const size_t ui = Find(run, "===UI管理器启动===");
    const size_t sound = Find(run, "===音频管理器启动===");
    ASSERT_LT(ui, end) << run.out;
    EXPECT_LT(tables, ui);
    EXPECT_LT(ui, sound);
    EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), "===UI管理器启动==="), 1);

    const size_t main = Find(run, "===进入流程【ProcedureMain】===");
    const size_t open = Find(run, "action: open-view TestView");
    const size_t english = Find(run, "测试视图文本 ---> 【prop_name_1001】【Coins】");
    const size_t hindi = Find(run, "测试视图文本 ---> 【prop_name_1001】【सिक्के】");
    const size_t close = Find(run, "测试视图关闭 ---> 【TestView】");
    ASSERT_LT(main, open) << "the main procedure was not entered before the open:\n" << run.out;
    EXPECT_LT(open, english) << run.out;
    EXPECT_LT(english, hindi) << run.out;
    EXPECT_LT(hindi, close) << run.out;
    EXPECT_LT(close, end) << run.out;
    // Closed once, by the scripted close.
    EXPECT_LT(Find(run, "action: close-view TestView"), close);
    EXPECT_EQ(Find(run, "测试视图关闭", close + 1), end);

    for (const char* fault : {"UI配置加载", "打开UI视图错误", "关闭UI视图错误", "UI加载失败", "顶栏创建失败"})
        EXPECT_EQ(Find(run, fault), end) << fault << "\n" << run.out;

    // Three different pictures: the view in English, in Hindi, and gone.
    const std::string pngSignature = "\x89PNG\r\n\x1a\n";
    std::vector<std::string> shots;
    for (const std::string& path : {en, hi, closed}) {
        shots.push_back(ReadFile(path));
        EXPECT_TRUE(shots.back().starts_with(pngSignature)) << path;
    }
    EXPECT_NE(shots[0], shots[1]);
    EXPECT_NE(shots[1], shots[2]);
    EXPECT_NE(shots[0], shots[2]);
}

}  // namespace
