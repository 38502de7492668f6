// The tea pot and the masala grinder under scripted fingers on the shipped
// kitchen, from a save with the grinder bought (level 1) and masala unlocked.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "SimRun.h"

namespace {

using namespace e2e;

const std::string kPot = "Kitchen/Stations/TeaPot";
const std::string kGrinder = "Kitchen/Stations/MasalaGrinder";

// Half a turn of the crank shows no fill picture, three quarters more (a turn
// and a quarter) the first; that portion dropped on the pot goes into the
// next cup; each tap brews a cup up to the level's two; the masala cup's tea
// carried to the customers (each in turn, until one who wants tea takes it)
// is paid as tea plus masala.
TEST(TeaE2ETest, TheCrankFillsTheGrinderMasalaFlavoursACupAndATeaIsPaid) {
    TempDir dir;
    // Onto each customer's figure in turn (spots at x 180, 540 and 900), for as
    // long as it takes one who wants tea to be waiting: a cup nobody takes
    // goes back into its cup.
    std::string drags;
    const char* figures[] = {"900,650", "540,650", "180,650"};
    for (int i = 0; i < 30; ++i)
        drags +=
            " --drag \"" + kPot + "/TeaPlace>" + figures[i % 3] + "@" + std::to_string(24.5 + 1.5 * i) + "\"";
    const SimRun run = RunSim(
        "--data-dir " + dir.path +
        " --seed 2 --clock 2027-01-01T10:00:00 --set-level equipment:1002=1 --set-level ingredient:100011=1"
        " --seconds 110 --tap-button MainView/BtnStartANewDay@1" +
        " --circle " + kGrinder + "/Crank:0.5@4 --dump-node " + kGrinder + "@6" + " --circle " + kGrinder +
        "/Crank:0.75@6.5 --dump-node " + kGrinder + "@8.5" + " --drag \"" + kGrinder + ">" + kPot + "@9\"" +
        " --dump-node " + kPot + "@10 --dump-node " + kGrinder + "@10" + " --touch " + kPot +
        "@10.5 --dump-node " + kPot + "@16" + " --touch " + kPot + "@16.5 --dump-node " + kPot + "@22.5" +
        " --touch " + kPot + "@23 --dump-node " + kPot + "@24" + drags);
    ASSERT_EQ(run.exitCode, 0) << run.out;

    auto grinder = [&](double s) { return DumpLine(run.out, s, kGrinder); };
    auto fill = [&](double s) { return DumpField(DumpLine(run.out, s, kGrinder + "/Fill1"), "active"); };
    EXPECT_NE(grinder(6).find("curPercent=0.125"), std::string::npos) << grinder(6);
    EXPECT_EQ(fill(6), "0") << "half a turn: no portion yet";
    EXPECT_NE(grinder(8.5).find("portions=1"), std::string::npos) << grinder(8.5);
    EXPECT_EQ(fill(8.5), "1") << "a turn and a quarter: the first fill picture";

    auto pot = [&](double s) { return DumpLine(run.out, s, kPot); };
    EXPECT_NE(pot(10).find("haveMasala=true cups=Empty,Empty"), std::string::npos) << pot(10);
    EXPECT_NE(grinder(10).find("portions=0"), std::string::npos) << grinder(10);
    EXPECT_NE(pot(16).find("cups=Full+masala,Empty"), std::string::npos) << pot(16);
    EXPECT_NE(pot(22.5).find("haveMasala=false cups=Full+masala,Full"), std::string::npos) << pot(22.5);
    EXPECT_NE(pot(24).find("busy=false capacity=2 teaNum=2"), std::string::npos)
        << "a third tap brews nothing: " << pot(24);
    // Everyone is settled by the day's end (90 s). The customer who took the
    // masala tea pays 25 for the tea and 10 for the masala at level 1, and 25
    // for the plain second cup if they wanted two.
    const std::regex settle("Settle Account: (\\d+)");
    bool paid = false;
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), settle); it != std::sregex_iterator();
         ++it) {
        const int coins = std::stoi((*it)[1]);
        if (coins == 35 || coins == 60) paid = true;
    }
    EXPECT_TRUE(paid) << run.out;
}

}  // namespace
