// The patience face beside each customer's patience bar shows the customer's
// mood, so that the bar's colour is never the only cue: on a day left alone
// every waiting customer's face follows its mood down from happy to angry.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "SimRun.h"

namespace {

using namespace e2e;

TEST(PatienceFaceE2ETest, EachWaitingCustomersFaceIsItsMood) {
    TempDir dir;
    std::string dumps;
    for (int s = 15; s <= 75; s += 2) dumps += " --dump-node Customers/Spots@" + std::to_string(s);
    const SimRun run = RunSim("--data-dir " + dir.path + " --no-log-file --seed 5 --seconds 76" +
                              " --tap-button MainView/BtnStartANewDay@1" + dumps);
    ASSERT_EQ(run.exitCode, 0) << run.out;

    // Per moment and customer: its mood, and the face its bubble shows.
    const std::regex customer(
        "^(dump@[0-9.]+: Customers/Spots/Spot[0-9]/NPC[0-9]+) .*\\[Customer\\].* waiting mood=(\\w+)");
    const std::regex face(
        "^(dump@[0-9.]+: Customers/Spots/Spot[0-9]/NPC[0-9]+)/BubbleRoot/Bubble/Panel/Mood/Face "
        ".*sprite=(\\S+)");
    std::map<std::string, std::string> moods, faces;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, customer)) moods[m[1]] = m[2];
        if (std::regex_search(line, m, face)) faces[m[1]] = m[2];
    }
    std::set<std::string> seen;
    for (const auto& [who, mood] : moods) {
        std::string lower = mood;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(faces[who], "cus_mood_" + lower) << who;
        seen.insert(lower);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"happy", "normal", "sad", "angry"})) << run.out;
}

}  // namespace
