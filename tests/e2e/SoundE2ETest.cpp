// End to end: the sim's start-up brings the sound manager up with the shipped
// sound configuration, between the UI step and the procedures; the moments of
// a played day each play their sound (the sound manager's "Play Sound" lines),
// the settings' switches mute them and govern the vibration.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimRun.h"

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

// The sounds a run played, as "name [group]" with " muted" when its group was.
std::vector<std::string> Played(const std::string& out) {
    std::vector<std::string> played;
    std::istringstream in(out);
    const std::string mark = "Play Sound: ";
    for (std::string line; std::getline(in, line);)
        if (const size_t at = line.find(mark); at != std::string::npos)
            played.push_back(line.substr(at + mark.size()));
    return played;
}

// The position of the first sound played whose line starts with `sound`; the
// count of lines when there is none.
size_t FirstOf(const std::vector<std::string>& played, const std::string& sound) {
    for (size_t i = 0; i < played.size(); ++i)
        if (played[i].rfind(sound, 0) == 0) return i;
    return played.size();
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

// The auto-player's day: the main screen's music, its button, then the day's
// music, customers arriving and served with their coins, the kitchen's own
// sounds, and the day's end, in that order; a served customer vibrates.
TEST(SoundE2ETest, EveryMomentOfAPlayedDayPlaysItsSound) {
    e2e::TempDir dir;
    const e2e::SimRun run =
        e2e::RunSim("--data-dir " + dir.path +
                    " --no-log-file --seed 3 --clock 2027-01-01T10:00:00 --autoplay --days 1"
                    " --seconds 200");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const auto played = Played(run.out);
    const std::string all = Lines(played);
    struct Moment {
        const char* sound;
        const char* group;
    };
    const Moment moments[] = {
        {"bgm_main_loop.wav", "BGM"}, {"button_click.wav", "Effect"},
        {"bgm_day_loop.wav", "BGM"},  {"customer_arrive.wav", "Effect"},
        {"chop.wav", "Effect"},       {"customer_happy.wav", "Effect"},
        {"coin.wav", "Effect"},       {"day_end.wav", "Effect"},
    };
    for (const Moment& m : moments) {
        const size_t at = FirstOf(played, m.sound);
        ASSERT_LT(at, played.size()) << m.sound << " never played:\n" << all;
        EXPECT_EQ(played[at], std::string(m.sound) + " [" + m.group + "]") << "played muted or elsewhere";
    }
    EXPECT_LT(FirstOf(played, "bgm_main_loop.wav"), FirstOf(played, "bgm_day_loop.wav")) << all;
    EXPECT_LT(FirstOf(played, "customer_arrive.wav"), FirstOf(played, "customer_happy.wav")) << all;
    EXPECT_LT(FirstOf(played, "customer_happy.wav"), FirstOf(played, "day_end.wav")) << all;
    EXPECT_NE(run.out.find("Vibrate: 40 ms"), std::string::npos) << "a served customer vibrates";
}

// A day left alone: its customers walk off unserved, angry, with a longer
// vibration; a claimed task's reward flies to the top bar with its sound.
// With the music and effect switches off every sound plays muted, and with
// the vibration switch off nothing vibrates.
TEST(SoundE2ETest, ALostCustomerAndARewardPlayTheirSoundsAndTheSwitchesMuteThem) {
    struct Case {
        const char* name;
        bool on;
    };
    for (const Case c : {Case{"switches on", true}, Case{"switches off", false}}) {
        e2e::TempDir dir;
        const std::string off =
            c.on ? "" : " --setting BGMSwitch=0 --setting EffectSoundSwtich=0 --setting VibrationSwitch=0";
        const std::string base = "--data-dir " + dir.path + " --no-log-file --seed 5" + off;
        const e2e::SimRun day = e2e::RunSim(base +
                                            " --seconds 100 --tap-button MainView/BtnStartANewDay@1"
                                            " --until-log \"Play Sound: customer_angry.wav\"");
        ASSERT_EQ(day.exitCode, 0) << c.name << "\n" << day.out;
        // The second start reads the tasks the first drew; the head daily task,
        // finished, is claimed from the tasks screen.
        const e2e::SimRun started = e2e::RunSim(base + " --seconds 3");
        ASSERT_EQ(started.exitCode, 0) << started.out;
        const nlohmann::json save = e2e::LoadedSave(started.out);
        int taskId = 0;
        for (const auto& row : e2e::Table("game_tbtask")) {
            const nlohmann::json::json_pointer status("/taskData/items/" +
                                                      std::to_string(row["id"].get<int>()) + "/status");
            if (row["task_type"] == 10 && save.contains(status) && save[status] == "Progressing") {
                taskId = row["id"];
                break;
            }
        }
        ASSERT_NE(taskId, 0) << started.out;
        const std::string claim = "TaskView/Panel/Daily/List/Content/Item/BtnClaim";
        const e2e::SimRun claimed =
            e2e::RunSim(base + " --seconds 6 --set-task " + std::to_string(taskId) +
                        "=WaitReward --tap-button MainView/BtnTask@0 --tap-button " + claim + "@1.5");
        ASSERT_EQ(claimed.exitCode, 0) << claimed.out;

        auto played = Played(day.out);
        const auto more = Played(claimed.out);
        played.insert(played.end(), more.begin(), more.end());
        const std::string all = Lines(played);
        for (const char* sound : {"bgm_main_loop.wav", "bgm_day_loop.wav", "customer_arrive.wav",
                                  "customer_angry.wav", "reward.wav", "coin.wav"})
            EXPECT_LT(FirstOf(played, sound), played.size()) << c.name << ": " << sound << " never played\n"
                                                             << all;
        for (const std::string& line : played) {
            const bool muted = line.size() > 6 && line.compare(line.size() - 6, 6, " muted") == 0;
            EXPECT_EQ(muted, !c.on) << c.name << ": " << line;
        }
        EXPECT_EQ(day.out.find("Vibrate: 150 ms") != std::string::npos, c.on) << c.name;
    }
}

}  // namespace
