// The first day's kitchen played with "tap to move" on and no drag at all:
// every product that a drag would carry is tapped, then the place where it
// goes is tapped. The curry and rice reach the tray and a customer pays for
// them; the grinder's masala reaches the tea pot and a masala tea is paid.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "SimRun.h"

namespace {

using namespace e2e;

const std::string kTapToMove = " --setting TapToMoveSwitch=1";
// The customers' figures at their spots (reference pixels).
const char* const kFigures[] = {"900,650", "540,650", "180,650"};

std::string Touch(const std::string& path, double at) {
    std::ostringstream s;
    s << " --touch " << path << "@" << at;
    return s.str();
}

std::string Tap(const std::string& point, double at) {
    std::ostringstream s;
    s << " --tap " << point << "@" << at;
    return s.str();
}

// A tap on `from`, then a tap on `to` 0.4 s later: what a drag from one to
// the other does.
std::string Move(const std::string& from, const std::string& to, double at) {
    return Touch(from, at) + Touch(to, at + 0.4);
}

// `product` tapped and offered to each customer in turn, `times` times from
// `at`, 1.5 s apart: a customer who does not want it sends it back.
std::string OfferToCustomers(const std::string& product, double at, int times) {
    std::string s;
    for (int i = 0; i < times; ++i)
        s += Touch(product, at + 1.5 * i) + Tap(kFigures[i % 3], at + 1.5 * i + 0.4);
    return s;
}

std::vector<int> Settled(const std::string& out) {
    std::vector<int> coins;
    const std::regex settle("Settle Account: (\\d+)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), settle); it != std::sregex_iterator(); ++it)
        coins.push_back(std::stoi((*it)[1]));
    return coins;
}

int Price(int id) {
    for (const auto& row : Table("game_tbingredient"))
        if (row.value("Id", 0) == id) return row["Levels"][0]["Price"].get<int>();
    return -1;
}

TEST(TapToMoveE2ETest, CurryAndRiceGoOntoTheTrayAndToTheCustomerByTaps) {
    const std::string chopper = "Kitchen/Stations/VegetableChopper";
    const std::string pot = "Kitchen/Stations/VegetableSaucepan";
    const std::string cooker = "Kitchen/Stations/RiceCooker";
    const std::string tray = "Kitchen/TrayPlace/Tray";
    TempDir dir;
    const SimRun run = RunSim(
        "--data-dir " + dir.path + " --no-log-file --seed 7 --clock 2027-01-01T10:00:00 --seconds 40" +
        kTapToMove + " --tap-button MainView/BtnStartANewDay@1" + Touch("Kitchen/Storages/RawVegetables", 5) +
        Touch(chopper, 6) + Touch(chopper, 6.4) + Touch(chopper, 6.8) + Touch(chopper + "/Place", 8) +
        Touch("Kitchen/Storages/RawRice", 9) + " --slide " + cooker + ":Down@9.5" + Move(pot, tray, 18) +
        Move(cooker, tray, 19) + " --dump-node " + tray + "@20" + OfferToCustomers(tray, 20.5, 9) +
        " --dump-node " + tray + "@34");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(DumpLine(run.out, 20, tray).find("ids=[100101,100004]"), std::string::npos) << run.out;
    EXPECT_NE(DumpLine(run.out, 34, tray).find("ids=[]"), std::string::npos) << run.out;
    const auto paid = Settled(run.out);
    ASSERT_FALSE(paid.empty()) << run.out;
    EXPECT_EQ(paid.front(), Price(100101) + Price(100004));
}

TEST(TapToMoveE2ETest, TheGrindersMasalaGoesIntoThePotAndAMasalaTeaIsPaidByTaps) {
    const std::string pot = "Kitchen/Stations/TeaPot";
    const std::string grinder = "Kitchen/Stations/MasalaGrinder";
    TempDir dir;
    const SimRun run =
        RunSim("--data-dir " + dir.path +
               " --no-log-file --seed 2 --clock 2027-01-01T10:00:00 --set-level equipment:1002=1"
               " --set-level ingredient:100011=1 --seconds 110" +
               kTapToMove + " --tap-button MainView/BtnStartANewDay@1 --circle " + grinder + "/Crank:1.25@4" +
               " --dump-node " + grinder + "@8.5" + Move(grinder, pot, 9) + " --dump-node " + pot + "@10" +
               " --dump-node " + grinder + "@10" + Touch(pot, 10.5) + Touch(pot, 16.5) + " --dump-node " +
               pot + "@22.5" + OfferToCustomers(pot + "/TeaPlace", 24.5, 40));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(DumpLine(run.out, 8.5, grinder).find("portions=1"), std::string::npos) << run.out;
    EXPECT_NE(DumpLine(run.out, 10, pot).find("haveMasala=true"), std::string::npos)
        << DumpLine(run.out, 10, pot);
    EXPECT_NE(DumpLine(run.out, 10, grinder).find("portions=0"), std::string::npos);
    EXPECT_NE(DumpLine(run.out, 22.5, pot).find("cups=Full+masala,Full"), std::string::npos)
        << DumpLine(run.out, 22.5, pot);
    // Everyone is settled by the day's end (90 s): tea 25 and masala 10 at
    // level 1, with a plain second cup 25 more.
    bool masalaTeaPaid = false;
    for (int coins : Settled(run.out)) masalaTeaPaid = masalaTeaPaid || coins == 35 || coins == 60;
    EXPECT_TRUE(masalaTeaPaid) << run.out;
}

}  // namespace
