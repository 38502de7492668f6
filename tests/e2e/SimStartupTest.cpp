// End to end: the headless runner boots the game and reports its start-up.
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

using e2e::SimRun;

// The sim's standard output only.
SimRun RunSim(const std::string& args) {
    return e2e::RunSim(args, false);
}

// Blank lines are dropped, so "a\n\nb\n" gives {a, b} and empty lines never count when the printed
// output is compared with the log file.
std::vector<std::string> NonEmptyLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

class SimStartupTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no sim is started with an empty
    // data directory.
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    testsupport::TempDir temp{"coretest-sim"};
    // Initialised from temp, so it must stay declared after it.
    const std::string dir = temp.path;
};

const char* const kLogDirPrefix = "游戏日志目录：";

TEST_F(SimStartupTest, TheBootPrintsItsStartUpLinesInOrderAndWritesThemToTheLogFile) {
    const SimRun run = RunSim("--data-dir " + dir + " --seconds 3");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto lines = NonEmptyLines(run.out);
    ASSERT_FALSE(lines.empty());
    ASSERT_TRUE(lines[0].starts_with(kLogDirPrefix)) << lines[0];
    // Both sizes count bytes, not characters, so the cut falls exactly after the multi-byte
    // prefix.
    const std::string logPath = lines[0].substr(std::string(kLogDirPrefix).size());
    EXPECT_TRUE(logPath.starts_with(dir + "/GameLog/")) << logPath;
    const std::string fileName = std::filesystem::path(logPath).filename().string();
    // Only the length is compared: 14 characters of date and time plus ".txt" make 18.
    EXPECT_EQ(fileName.size(), std::string("yyyyMMddhhmmss.txt").size()) << fileName;
    EXPECT_TRUE(fileName.ends_with(".txt"));

    // In this order; later start-up steps may add lines in between.
    const std::vector<std::string> expected = {
        "===游戏事件管理器启动===", "===流程管理器启动===",  "===计时管理器启动===",
        "===游戏管理器启动===",     "===Orlenta启动完毕===", "===进入流程【ProcedurePreload】===",
    };
    size_t at = 1;
    for (const auto& want : expected) {
        while (at < lines.size() && lines[at] != want) ++at;
        ASSERT_LT(at, lines.size()) << "missing or out of order: " << want << "\n" << run.out;
        ++at;
    }
    // The preload procedure is entered once.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), expected.back()), 1);

    // The log file holds what was printed.
    std::ifstream file(logPath);
    ASSERT_TRUE(file.good()) << logPath;
    std::stringstream content;
    content << file.rdbuf();
    EXPECT_EQ(NonEmptyLines(content.str()), lines);
}

TEST_F(SimStartupTest, LogLevelZeroPrintsNoInformationalLine) {
    const SimRun run = RunSim("--data-dir " + dir + " --seconds 3 --log-level 0");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* line : {kLogDirPrefix, "===游戏事件管理器启动===", "===Orlenta启动完毕===",
                             "===进入流程【ProcedurePreload】==="})
        EXPECT_EQ(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

TEST_F(SimStartupTest, BadOptionsExitWithAnError) {
    for (const std::string args :
         {"--no-such-option", "--seconds", "--seconds abc", "--seconds -1", "--log-level x"}) {
        SCOPED_TRACE(args);
        // The bad option goes last, which leaves the bare "--seconds" without a value.
        const SimRun run = RunSim("--data-dir " + dir + " " + args);
        EXPECT_NE(run.exitCode, 0);
        // A run that booted fully and failed later would pass the exit code check alone.
        EXPECT_EQ(run.out.find("===Orlenta启动完毕==="), std::string::npos);
    }
}

}  // namespace
