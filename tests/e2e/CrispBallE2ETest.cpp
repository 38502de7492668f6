// Crisp balls and the ice-cream machine under scripted fingers on the shipped
// kitchen, from a save with crisp balls, both sauces and the machine bought
// (level 1): one tap on the basket fills the plate's four places, the sauces dress two
// balls, customers refuse an undressed one, and the machine fills its two
// product places and then refuses taps.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "SimRun.h"

namespace {

using namespace e2e;

const std::string kPlate = "Kitchen/Storages/CrispBalls/Plate";
const std::string kMachine = "Kitchen/Stations/IceCreamMachine";

std::string Ball(int place) {
    return kPlate + "/Place" + std::to_string(place) + "/CrispBall";
}

// "key=value" out of a component's state in a dump line.
std::string StateField(const std::string& line, const std::string& key) {
    const std::regex field("(^| )" + key + "=([^ ]*)");
    std::smatch m;
    return std::regex_search(line, m, field) ? m[2].str() : std::string();
}

TEST(CrispBallE2ETest, OneTapLaysOutThePlateSaucesDressBallsAndTheMachineStopsWhenFull) {
    TempDir dir;
    // The undressed ball offered to each customer's figure in turn (spots at
    // x 180, 540 and 900) while they wait.
    std::string offers;
    const char* figures[] = {"900,650", "540,650", "180,650"};
    for (int i = 0; i < 9; ++i)
        offers += " --drag \"" + Ball(2) + ">" + figures[i % 3] + "@" + std::to_string(24 + 1.5 * i) + "\"";
    const SimRun run = RunSim(
        "--data-dir " + dir.path +
        " --no-log-file --seed 2 --clock 2027-01-01T10:00:00 --set-level equipment:1012=1"
        " --set-level ingredient:100008=1 --set-level ingredient:100001=1 --set-level ingredient:100002=1"
        " --seconds 40 --tap-button MainView/BtnStartANewDay@1"
        " --touch Kitchen/Storages/CrispBalls@4 --touch " +
        kMachine + "@6.5 --dump-node " + kPlate + "@5.8" + " --drag \"Kitchen/Storages/Yoghurt>" + Ball(0) +
        "@6\" --drag \"Kitchen/Storages/Chutney>" + Ball(1) + "@7\"" + " --drag \"Kitchen/Storages/Yoghurt>" +
        Ball(1) + "@8\" --dump-node " + kPlate + "@9" + " --touch " + kMachine + "@13 --touch " + kMachine +
        "@20 --dump-node " + kMachine + "@7 --dump-node " + kMachine + "@19.5" + " --dump-node " + kMachine +
        "@21" + offers + " --dump-node Customers/Spots@30 --dump-node " + kPlate + "@38");
    ASSERT_EQ(run.exitCode, 0) << run.out;

    // One tap fills the plate's four free places with undressed balls.
    for (int place = 0; place < 4; ++place) {
        SCOPED_TRACE(place);
        const std::string ball = DumpLine(run.out, 5.8, Ball(place));
        ASSERT_FALSE(ball.empty()) << run.out;
        EXPECT_EQ(StateField(ball, "haveSauce"), "false");
        EXPECT_EQ(Dumped(run.out, 5.8, Ball(place) + "/OnPlate/Plain", "active"), "1");
    }
    // Yoghurt and chutney dress the first two; the second sauce on a dressed ball is refused.
    EXPECT_EQ(StateField(DumpLine(run.out, 9, Ball(0)), "sauceId"), "100001");
    EXPECT_EQ(Dumped(run.out, 9, Ball(0) + "/OnPlate/Yoghurt", "active"), "1");
    EXPECT_EQ(StateField(DumpLine(run.out, 9, Ball(1)), "sauceId"), "100002");
    EXPECT_EQ(Dumped(run.out, 9, Ball(1) + "/OnPlate/Chutney", "active"), "1");
    EXPECT_EQ(Dumped(run.out, 9, Ball(1) + "/OnPlate/Yoghurt", "active"), "0");
    // Customers wait while it is offered, and nobody takes the undressed ball:
    // it is back on its place in its plate look.
    EXPECT_TRUE(std::regex_search(
        run.out, std::regex("dump@30: Customers/Spots/Spot[0-9]/NPC[0-9]+ .*\\[Customer\\]")))
        << run.out;
    const std::string refused = DumpLine(run.out, 38, Ball(2));
    EXPECT_EQ(StateField(refused, "haveSauce"), "false") << run.out;
    EXPECT_EQ(Dumped(run.out, 38, Ball(2) + "/OnPlate", "active"), "1");
    EXPECT_EQ(Dumped(run.out, 38, Ball(2) + "/OffPlate", "active"), "0");

    // Level 1: two product places, 6 s a work; a third tap finds them full.
    EXPECT_EQ(StateField(DumpLine(run.out, 7, kMachine), "busy"), "true") << run.out;
    EXPECT_EQ(StateField(DumpLine(run.out, 19.5, kMachine), "products"), "2");
    EXPECT_EQ(StateField(DumpLine(run.out, 19.5, kMachine), "busy"), "false");
    EXPECT_EQ(StateField(DumpLine(run.out, 21, kMachine), "busy"), "false");
    EXPECT_EQ(Dumped(run.out, 21, kMachine + "/Rack/Holder1/Place/IceCream", "sprite"), "food_ice_cream_l1");
    const std::regex output("output ingredient:100010");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(run.out.begin(), run.out.end(), output), std::sregex_iterator()),
        2);
}

}  // namespace
