// Skewers under scripted fingers: raw meat onto the board, the chopping taps
// and the block stacks, a bare skewer dragged from the stand onto the board
// that takes a block and lies on the grill, cooked after the grill's work
// time and burnt its burn time later; at the grill's top level a cooked
// skewer goes to the serving place by itself and from there to a customer.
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

const std::string kBoard = "Kitchen/Stations/MeatChopper";
const std::string kGrill = "Kitchen/Stations/Barbecue";
const std::string kOnGrill = kGrill + "/Grill/Pos0/MeatBunch";
const std::string kServed = kGrill + "/Serving/Pos0/MeatBunch";
const std::string kFixed = " --no-log-file --seed 7 --clock 2027-01-01T10:00:00";

std::string StateField(const std::string& line, const std::string& key) {
    const std::regex field("(^| )" + key + "=([^ ]*)");
    std::smatch m;
    return std::regex_search(line, m, field) ? m[2].str() : std::string();
}

std::string Touch(const std::string& path, double at) {
    std::ostringstream s;
    s << " --touch " << path << "@" << at;
    return s.str();
}

std::string Levels(int board, int grill) {
    return " --set-level equipment:1004=" + std::to_string(board) + " --set-level equipment:1007=1" +
           " --set-level equipment:1008=" + std::to_string(grill) + " --set-level equipment:1005=1";
}

// Raw meat at 5, `taps` chops from 6, a bare skewer from the stand dropped on
// the board at 8 (on the grill about 8.35).
std::string SkewerScript(int taps) {
    std::string s = " --tap-button MainView/BtnStartANewDay@1" + Touch("Kitchen/Storages/RawMeat", 5) +
                    " --dump-node " + kBoard + "@5.5";
    for (int i = 0; i < taps; ++i) s += Touch(kBoard, 6 + 0.4 * i);
    return s + " --dump-node " + kBoard + "@7.6 --drag \"Kitchen/Stations/SkewerStand>" + kBoard +
           "@8\" --dump-node " + kBoard + "@8.8 --dump-node " + kGrill + "@8.8";
}

// The first customer at a spot whose order holds a skewer, in a dump of Customers/Spots.
std::string SkewerCustomer(const std::string& out, double seconds) {
    char moment[32];
    std::snprintf(moment, sizeof moment, "%g", static_cast<float>(seconds));
    const std::regex line(
        "^dump@" + std::string(moment) +
        ": (Customers/Spots/Spot[0-9]/NPC[0-9]+) .*\\[Customer\\].*order=\\{[^}]*1007x[1-9]");
    std::istringstream lines(out);
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        if (std::regex_search(l, m, line)) return m[1].str();
    }
    return {};
}

TEST(MeatE2ETest, ThreeTapsChopASkewerTakesABlockCooksAtTheWorkTimeAndBurnsAtTheBurnTime) {
    TempDir dir;
    // The grill's first level: 8 s to cook, 6 s more to burn.
    const SimRun run =
        RunSim("--data-dir " + dir.path + kFixed + " --seconds 25" + Levels(1, 1) + SkewerScript(3) +
               " --dump-node " + kOnGrill + "@15.9 --dump-node " + kOnGrill + "@17 --dump-node " + kOnGrill +
               "@22 --dump-node " + kOnGrill + "@23 --drag \"" + kOnGrill +
               ">Kitchen/Bin@23.5\" --dump-node " + kGrill + "@24.5");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto board = [&](double at, const std::string& key) {
        return StateField(DumpLine(run.out, at, kBoard), key);
    };
    auto onGrill = [&](double at) { return StateField(DumpLine(run.out, at, kOnGrill), "state"); };

    EXPECT_EQ(board(5.5, "haveMeat"), "true") << run.out;
    EXPECT_EQ(board(5.5, "needClickTimes"), "3");
    EXPECT_EQ(Dumped(run.out, 5.5, kBoard + "/Board/Whole", "active"), "1");
    // Three taps leave the board's capacity (3) of blocks: the stack of three.
    EXPECT_EQ(board(7.6, "haveMeat"), "false");
    EXPECT_EQ(board(7.6, "blocks"), "3");
    EXPECT_EQ(Dumped(run.out, 7.6, kBoard + "/Board/Stack3", "active"), "1");
    // The skewer took one: two are left, and it lies raw on the grill.
    EXPECT_EQ(board(8.8, "blocks"), "2");
    EXPECT_EQ(Dumped(run.out, 8.8, kBoard + "/Board/Stack2", "active"), "1");
    EXPECT_NE(DumpLine(run.out, 8.8, kGrill).find("skewers=[WithRawMeat]"), std::string::npos) << run.out;
    EXPECT_EQ(onGrill(15.9), "WithRawMeat");
    EXPECT_EQ(onGrill(17), "Cooked");
    EXPECT_EQ(Dumped(run.out, 17, kOnGrill + "/Cooked", "active"), "1");
    EXPECT_EQ(onGrill(22), "Cooked");
    EXPECT_EQ(onGrill(23), "Burnt");
    EXPECT_EQ(Dumped(run.out, 23, kOnGrill + "/Burnt", "active"), "1");
    // Thrown into the bin, the grill is empty again.
    EXPECT_NE(DumpLine(run.out, 24.5, kGrill).find("skewers=[]"), std::string::npos) << run.out;
}

TEST(MeatE2ETest, LevelTwoChopsWithTwoTapsAndShowsItsLook) {
    TempDir dir;
    const SimRun run =
        RunSim("--data-dir " + dir.path + kFixed + " --seconds 8" + Levels(2, 2) +
               " --tap-button MainView/BtnStartANewDay@1" + Touch("Kitchen/Storages/RawMeat", 5) +
               Touch(kBoard, 6) + " --dump-node " + kBoard + "@6.3" + Touch(kBoard, 6.5) + " --dump-node " +
               kBoard + "@7 --dump-node " + kGrill + "@7");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(StateField(DumpLine(run.out, 6.3, kBoard), "needClickTimes"), "2") << run.out;
    EXPECT_EQ(StateField(DumpLine(run.out, 6.3, kBoard), "haveMeat"), "true");
    EXPECT_EQ(Dumped(run.out, 6.3, kBoard + "/Board/Cut1", "active"), "1");
    EXPECT_EQ(StateField(DumpLine(run.out, 7, kBoard), "blocks"), "3");
    EXPECT_EQ(Dumped(run.out, 7, kBoard + "/Body", "sprite"), "eq_meat_chopper_l2");
    EXPECT_EQ(Dumped(run.out, 7, kGrill + "/Body", "sprite"), "eq_barbecue_l2");
}

// At the grill's top level (5 s to cook) the cooked skewer leaves the grill
// for the serving place by itself, where it waits cooked, and a customer who
// wants skewers takes it from there and is charged its price and that of the
// masala dropped on it while it was raw (the grinder fills by itself at its
// top level).
TEST(MeatE2ETest, AtTheTopGrillLevelACookedSkewerGoesToTheServingPlaceAndThenToACustomer) {
    TempDir dir;
    const std::string levels = Levels(1, 3) + " --set-level equipment:1002=3";
    const std::string script = SkewerScript(3) + " --drag \"Kitchen/Stations/MasalaGrinder>" + kOnGrill +
                               "@9\" --dump-node " + kOnGrill + "@9.6 --dump-node " + kGrill +
                               "@14.5 --dump-node " + kServed + "@14.5 --dump-node " + kServed +
                               "@19.5 --dump-node Customers/Spots@29";
    const SimRun first = RunSim("--data-dir " + dir.path + kFixed + " --seconds 30" + levels + script);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_EQ(StateField(DumpLine(first.out, 9.6, kOnGrill), "haveMasala"), "true") << first.out;
    EXPECT_NE(DumpLine(first.out, 14.5, kGrill).find("skewers=[]"), std::string::npos) << first.out;
    EXPECT_EQ(StateField(DumpLine(first.out, 14.5, kServed), "state"), "Cooked");
    EXPECT_EQ(StateField(DumpLine(first.out, 19.5, kServed), "state"), "Cooked") << "no longer cooking";
    EXPECT_EQ(StateField(DumpLine(first.out, 19.5, kServed), "curTime"),
              StateField(DumpLine(first.out, 14.5, kServed), "curTime"));

    const std::string customer = SkewerCustomer(first.out, 29);
    ASSERT_FALSE(customer.empty()) << first.out;
    const std::string wanted = StateField(DumpLine(first.out, 29, customer), "order");
    TempDir again;
    const SimRun served = RunSim("--data-dir " + again.path + kFixed + " --seconds 32" + levels + script +
                                 " --drag \"" + kServed + ">" + customer + "@29.5\" --dump-node " + customer +
                                 "@31 --dump-node " + kGrill + "/Serving@31");
    ASSERT_EQ(served.exitCode, 0) << served.out;
    const std::string after = DumpLine(served.out, 31, customer);
    int price = 0;
    for (const auto& row : e2e::Table("game_tbingredient"))
        if (row.value("Id", 0) == 100103 || row.value("Id", 0) == 100011)
            price += row["Levels"][0]["Price"].get<int>();
    EXPECT_EQ(StateField(after, "coins"), std::to_string(price)) << served.out;
    std::smatch before, now;
    ASSERT_TRUE(std::regex_search(wanted, before, std::regex("1007x([0-9]+)")));
    ASSERT_TRUE(std::regex_search(after, now, std::regex("1007x([0-9]+)"))) << after;
    EXPECT_EQ(std::stoi(now[1].str()), std::stoi(before[1].str()) - 1);
    EXPECT_EQ(StateField(DumpLine(served.out, 31, kGrill + "/Serving"), "free"), "4");
}

}  // namespace
