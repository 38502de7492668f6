// End to end: the sim's start-up brings the sound manager up with the shipped
// sound configuration, between the UI step and the procedures.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the sim for two seconds and checks where the sound manager's line falls among the other
// start-up lines. RunSimLines returns the non-empty lines of both output streams and hands the
// exit code back through its pointer, which it leaves untouched when the pipe can't be opened. The
// test turns lines into positions and compares those.
std::vector<std::string> RunSimLines(const std::string& dir, int* exitCode) {
    const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " CHAATARA_BIN_DIR
                            "/chaatara-sim --data-dir " +
                            dir + " --seconds 2 2>&1";
    std::string out;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return {};
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    const int status = pclose(pipe);
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

TEST(SoundE2ETest, TheStartUpStartsTheSoundManagerBeforeTheProcedures) {
    char pattern[] = "/tmp/soundtest-sim-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    // Keeps this value if the command never starts, so the exit code check below fails.
    int exitCode = -1;
    const auto lines = RunSimLines(dir, &exitCode);
    // The output is already in memory, so the folder can go before the first check that might end
    // the test.
    std::filesystem::remove_all(dir);
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    ASSERT_EQ(exitCode, 0) << all;

    // Gives the index of the first equal line, or the number of lines when there is none.
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    const auto count = static_cast<long>(lines.size());
    const long tables = at("===配置表管理器启动===");
    const long ui = at("===UI管理器启动===");
    const long sound = at("===音频管理器启动===");
    const long procedures = at("===流程管理器启动===");
    // An index equal to the count means the line is missing, so this proves it was printed.
    ASSERT_LT(sound, count) << all;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "===音频管理器启动==="), 1);
    EXPECT_LT(tables, sound) << all;
    // The UI line is optional here: when missing, its index is the count and the comparison would
    // fail.
    if (ui < count) {
        EXPECT_LT(ui, sound) << all;
    }
    EXPECT_LT(sound, procedures) << all;
    // Standard error is part of these lines, so a failure message on either stream is caught.
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("声音管理器失败"), std::string::npos) << l;
        EXPECT_EQ(l.find("播放音频失败"), std::string::npos) << l;
    }
}

}  // namespace
