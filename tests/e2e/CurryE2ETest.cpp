// Vegetable curry under scripted fingers: raw vegetables onto the board, the
// chopping taps, the chopped portions into the pot, the pot's batch and a
// portion of it with rice on the tray, and the tray handed to a waiting
// customer, who pays the prices of both.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "SimRun.h"

namespace {

using e2e::Dumped;
using e2e::DumpLine;
using e2e::RunSim;
using e2e::SimRun;
using e2e::TempDir;

const std::string kChopper = "Kitchen/Stations/VegetableChopper";
const std::string kPot = "Kitchen/Stations/VegetableSaucepan";
const std::string kCooker = "Kitchen/Stations/RiceCooker";
const std::string kTray = "Kitchen/TrayPlace/Tray";

// "key=value" out of a component's state in a dump line.
std::string StateField(const std::string& line, const std::string& key) {
    const std::regex field("(^| )" + key + "=([^ ]*)");
    std::smatch m;
    return std::regex_search(line, m, field) ? m[2].str() : std::string();
}

// The level-1 price of an ingredient.
int Price(int id) {
    for (const auto& row : e2e::Table("game_tbingredient"))
        if (row.value("Id", 0) == id) return row["Levels"][0]["Price"].get<int>();
    return -1;
}

// The first customer standing at a spot in a dump of Customers/Spots.
std::string WaitingCustomer(const std::string& out, double seconds) {
    char moment[32];
    std::snprintf(moment, sizeof moment, "%g", static_cast<float>(seconds));
    const std::regex line("^dump@" + std::string(moment) +
                          ": (Customers/Spots/Spot[0-9]/NPC[0-9]+) .*\\[Customer\\]");
    std::istringstream lines(out);
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        if (std::regex_search(l, m, line)) return m[1].str();
    }
    return {};
}

std::string Touch(const std::string& path, double at) {
    std::ostringstream s;
    s << " --touch " << path << "@" << at;
    return s.str();
}

// Raw vegetables at 5, `taps` chops from 6, the portions' first tap into the
// pot at 8, rice into the cooker and its slide at 9; the pot's 8 s and the
// cooker's 7 s are over by 18, when a portion of each goes onto the tray.
std::string CookScript(int taps) {
    std::string s = " --tap-button MainView/BtnStartANewDay@1" + Touch("Kitchen/Storages/RawVegetables", 5) +
                    " --dump-node " + kChopper + "@5.5";
    for (int i = 0; i < taps; ++i) s += Touch(kChopper, 6 + 0.4 * i);
    s += " --dump-node " + kChopper + "@7.6" + Touch(kChopper + "/Place", 8) + " --dump-node " + kPot +
         "@8.5" + Touch(kChopper + "/Place", 8.7) + " --dump-node " + kChopper + "@8.9" +
         Touch("Kitchen/Storages/RawRice", 9) + " --slide " + kCooker + ":Down@9.5" + " --dump-node " + kPot +
         "@17.5" + " --drag \"" + kPot + ">" + kTray + "@18\"" + " --drag \"" + kCooker + ">" + kTray +
         "@19\"" + " --dump-node " + kPot + "@20 --dump-node " + kTray + "@20 --dump-node Customers/Spots@20";
    return s;
}

TEST(CurryE2ETest, ThreeTapsChopThePotCooksItsBatchAndTheTrayOfCurryAndRiceIsPaidFor) {
    TempDir dir;
    // The seed and the clock make both runs bring the same customers.
    const std::string fixed = " --no-log-file --seed 7 --clock 2027-01-01T10:00:00";
    const std::string base = "--data-dir " + dir.path + fixed + " ";
    const SimRun first = RunSim(base + "--seconds 21" + CookScript(3));
    ASSERT_EQ(first.exitCode, 0) << first.out;
    auto chopper = [&](double at, const std::string& key) {
        return StateField(DumpLine(first.out, at, kChopper), key);
    };
    auto pot = [&](double at, const std::string& key) {
        return StateField(DumpLine(first.out, at, kPot), key);
    };

    EXPECT_EQ(chopper(5.5, "haveVegetable"), "true") << first.out;
    EXPECT_EQ(chopper(5.5, "needClickTimes"), "3");
    EXPECT_EQ(Dumped(first.out, 5.5, kChopper + "/Board/Whole", "active"), "1");
    // Three taps at level 1 leave the board's capacity (2) of chopped portions.
    EXPECT_EQ(chopper(7.6, "haveVegetable"), "false");
    EXPECT_EQ(chopper(7.6, "portions"), "2");
    EXPECT_EQ(Dumped(first.out, 7.6, kChopper + "/Board/Stack2", "active"), "1");
    // The pot's only input is in: it cooks with its lid tilted; the second tap
    // finds it busy and leaves the portion on the board.
    EXPECT_EQ(pot(8.5, "busy"), "true");
    EXPECT_EQ(Dumped(first.out, 8.5, kPot + "/Lid/Cooking", "active"), "1");
    EXPECT_EQ(chopper(8.9, "portions"), "1");
    EXPECT_EQ(Dumped(first.out, 8.9, kChopper + "/Board/Stack1", "active"), "1");
    // The batch: capacity 3 at level 1, the third fill picture and steam.
    EXPECT_EQ(pot(17.5, "outputNum"), "3");
    EXPECT_EQ(Dumped(first.out, 17.5, kPot + "/Curry3", "active"), "1");
    EXPECT_EQ(Dumped(first.out, 17.5, kPot + "/Steam", "active"), "1");
    EXPECT_EQ(pot(20, "outputNum"), "2");
    EXPECT_EQ(Dumped(first.out, 20, kPot + "/Curry2", "active"), "1");
    EXPECT_NE(DumpLine(first.out, 20, kTray).find("ids=[100101,100004]"), std::string::npos) << first.out;

    // The same day again, and the tray goes to the customer who waits there.
    const std::string customer = WaitingCustomer(first.out, 20);
    ASSERT_FALSE(customer.empty()) << first.out;
    TempDir again;
    const SimRun served =
        RunSim("--data-dir " + again.path + fixed + " --seconds 23" + CookScript(3) + " --drag \"" + kTray +
               ">" + customer + "@20.5\" --dump-node " + kTray + "@22");
    ASSERT_EQ(served.exitCode, 0) << served.out;
    std::smatch paid;
    ASSERT_TRUE(std::regex_search(served.out, paid, std::regex("Settle Account: ([0-9]+)"))) << served.out;
    EXPECT_EQ(std::stoi(paid[1].str()), Price(100101) + Price(100004));
    EXPECT_NE(DumpLine(served.out, 22, kTray).find("ids=[]"), std::string::npos) << served.out;
}

// Level 2 chops with two taps and the board holds its capacity of 3; level 3
// shows each station's own look.
TEST(CurryE2ETest, LevelTwoChopsWithTwoTapsAndEachLevelShowsItsLook) {
    TempDir dir;
    const SimRun run = RunSim("--data-dir " + dir.path +
                              " --no-log-file --seed 7 --seconds 9 --set-level equipment:1001=2"
                              " --set-level equipment:1003=3 --tap-button MainView/BtnStartANewDay@1" +
                              Touch("Kitchen/Storages/RawVegetables", 5) + Touch(kChopper, 6) +
                              " --dump-node " + kChopper + "@6.3" + Touch(kChopper, 6.5) + " --dump-node " +
                              kChopper + "@7" + " --dump-node " + kPot + "@7");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(StateField(DumpLine(run.out, 6.3, kChopper), "needClickTimes"), "2") << run.out;
    EXPECT_EQ(StateField(DumpLine(run.out, 6.3, kChopper), "haveVegetable"), "true");
    EXPECT_EQ(StateField(DumpLine(run.out, 7, kChopper), "portions"), "3");
    EXPECT_EQ(Dumped(run.out, 7, kChopper + "/Body", "sprite"), "eq_vegetable_chopper_l2");
    EXPECT_EQ(Dumped(run.out, 7, kPot + "/Body", "sprite"), "eq_vegetable_saucepan_l3");
    EXPECT_EQ(Dumped(run.out, 7, kPot + "/Lid/On", "sprite"), "eq_saucepan_lid_l3");
}

}  // namespace
