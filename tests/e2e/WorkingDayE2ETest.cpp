// A working day in the real game through the headless runner: the whole day
// to its result and back to the main screen with the day recorded; pause,
// resume, restart and exit on the game screen; the rice cooker under
// scripted fingers.
#include <gtest/gtest.h>

#include "SimRun.h"

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>

namespace {

using e2e::Dumped;
using e2e::DumpLine;
using e2e::RunShell;
using e2e::RunSim;
using e2e::SimRun;
using e2e::TempDir;

const std::string kProto = std::string(CHAATARA_SOURCE_DIR) + "/game/data/GameModel.proto";
const std::string kProtoDir = std::string(CHAATARA_SOURCE_DIR) + "/game/data";

std::string DecodeSave(const std::string& dir) {
    return RunShell("protoc --proto_path=" + kProtoDir + " --decode=GameData " + kProto + " < " + dir +
                    "/SaveData/GameData.dat")
        .out;
}

// The value of `key=` in the state a component gave to a dump line.
std::string StateField(const std::string& line, const std::string& key) {
    const std::regex field("[ \\]]" + key + "=([^ ]*)");
    std::smatch m;
    return std::regex_search(line, m, field) ? m[1].str() : std::string();
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

int SumOfSettlements(const std::string& out) {
    static const std::regex settle("Settle Account: (-?[0-9]+)");
    int sum = 0;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), settle); it != std::sregex_iterator(); ++it)
        sum += std::stoi((*it)[1].str());
    return sum;
}

// Customers standing at the counter's spots (walking in, waiting or not yet
// gone) in a dump of Customers/Spots.
int CustomersAtSpots(const std::string& out, double seconds) {
    char moment[32];
    std::snprintf(moment, sizeof moment, "%g", static_cast<float>(seconds));
    const std::string head = "dump@" + std::string(moment) + ": Customers/Spots/Spot";
    int n = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(head, 0) == 0 && line.find("[Customer]") != std::string::npos) ++n;
    return n;
}

const char* const kMainEntry = "===进入流程【ProcedureMain】===";

// A new save plays day 1 (90 s) to its end; the result shows the day, its
// customers, its revenue (the coins the customers paid) and the play time;
// closing it goes back to the main screen, and the save holds the day.
TEST(WorkingDayE2ETest, ADayRunsToItsResultAndIsRecordedWhenTheResultCloses) {
    TempDir dir;
    const std::string dumps =
        " --dump-node GameController@20 --dump-node Customers/Spots@20"
        " --dump-node GameController@40 --dump-node Customers/Spots@40";
    const SimRun run =
        RunSim("--data-dir " + dir.path + " --seconds 115 --tap-button MainView/BtnStartANewDay@1" + dumps +
               " --dump-node GameCompleteView/TxtDay@100 --dump-node GameCompleteView/TxtPlayTime@100"
               " --dump-node GameCompleteView/TxtRevenue@100 --dump-node GameCompleteView/TxtCustomer@100"
               " --tap-button GameCompleteView/BtnClose@102");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_NE(run.out.find("[Day]: day 1 starts, 90 seconds"), std::string::npos) << run.out;

    // Arrivals keep the stage's pace (11 s on a new save) while spots are free:
    // after e whole seconds of the day, e/11 customers have come.
    for (double at : {20.0, 40.0}) {
        const std::string controller = DumpLine(run.out, at, "GameController");
        const std::string left = StateField(controller, "limitTime");
        ASSERT_FALSE(left.empty()) << controller;
        const int elapsed = 90 - std::stoi(left);
        const int customers = CustomersAtSpots(run.out, at);
        EXPECT_GE(customers, elapsed / 11) << "at " << at << "\n" << run.out;
        EXPECT_LE(customers, (elapsed + 1) / 11) << "at " << at << "\n" << run.out;
    }
    EXPECT_GE(Count(run.out, "Random CustomerID"), 3u);
    EXPECT_GE(Count(run.out, " leave"), 1u);

    // The result: day 1, play time 01:30, revenue = the sum of the settlements.
    EXPECT_EQ(Dumped(run.out, 100, "GameCompleteView/TxtDay", "label"), "1") << run.out;
    EXPECT_EQ(Dumped(run.out, 100, "GameCompleteView/TxtPlayTime", "label"), "01:30");
    const std::string revenue = Dumped(run.out, 100, "GameCompleteView/TxtRevenue", "label");
    ASSERT_FALSE(revenue.empty());
    EXPECT_EQ(std::stoi(e2e::Digits(revenue)), SumOfSettlements(run.out));
    const std::string customers = Dumped(run.out, 100, "GameCompleteView/TxtCustomer", "label");
    std::smatch over;
    const std::regex overLine(R"(\[Day\]: day 1 over: revenue (-?[0-9]+), customers ([0-9]+))");
    ASSERT_TRUE(std::regex_search(run.out, over, overLine)) << run.out;
    EXPECT_EQ(e2e::Digits(revenue), over[1].str());
    EXPECT_EQ(customers, over[2].str());

    // Closed: the main procedure again, and the save holds day 1.
    EXPECT_NE(run.out.find(kMainEntry, run.out.find("[Day]: day 1 over")), std::string::npos) << run.out;
    const std::string save = DecodeSave(dir.path);
    EXPECT_NE(save.find("curDay: 1"), std::string::npos) << save;
    EXPECT_NE(save.find("todayPlayTime: 90"), std::string::npos) << save;
}

// Pause holds the clock, the customers and the kitchen, resume goes on,
// restart starts the full day again with nobody left from before, the back
// key pauses it, exit returns to the main screen.
TEST(WorkingDayE2ETest, PauseHoldsTheDayRestartStartsItAfreshAndExitLeavesIt) {
    TempDir dir;
    const SimRun run =
        RunSim("--data-dir " + dir.path +
               " --seconds 52 --tap-button MainView/BtnStartANewDay@1"
               " --tap-button GameView/BtnPause@8 --dump-node GameView/LimitTimeText@10"
               " --touch Kitchen/Storages/RawRice@12 --dump-node Kitchen/Stations/RiceCooker@14"
               " --dump-node GameView/LimitTimeText@20 --dump-node Customers/Spots@20"
               " --tap-button GameView/BtnResume@21 --dump-node GameView/LimitTimeText@36 "
               "--dump-node Customers/Spots@36"
               " --tap-button GameView/BtnPause@37 --tap-button GameView/BtnRestart@38"
               " --dump-node GameView/LimitTimeText@41 --dump-node Customers/Spots@41 "
               "--dump-node GameView/PauseWindow@41"
               " --key Escape@42 --dump-node GameView/PauseWindow@43"
               " --tap-button GameView/BtnExit@44");
    ASSERT_EQ(run.exitCode, 0) << run.out;

    const std::string paused = Dumped(run.out, 10, "GameView/LimitTimeText", "label");
    ASSERT_FALSE(paused.empty()) << run.out;
    EXPECT_EQ(Dumped(run.out, 20, "GameView/LimitTimeText", "label"), paused);
    EXPECT_EQ(CustomersAtSpots(run.out, 20), 0) << "nobody comes while the day is paused";
    EXPECT_EQ(StateField(DumpLine(run.out, 14, "Kitchen/Stations/RiceCooker"), "haveRawRice"), "false")
        << "the pause window holds the kitchen's touches";

    const std::string resumed = Dumped(run.out, 36, "GameView/LimitTimeText", "label");
    EXPECT_LT(resumed, paused) << "the clock runs again after resume";
    ASSERT_GE(CustomersAtSpots(run.out, 36), 1) << run.out;

    // Restarted at 38: the clock is back near the full 90 s and the old
    // customers are gone with the old day.
    const std::string restarted = Dumped(run.out, 41, "GameView/LimitTimeText", "label");
    EXPECT_TRUE(restarted == "01:30" || restarted == "01:29" || restarted == "01:28") << restarted;
    EXPECT_EQ(CustomersAtSpots(run.out, 41), 0) << run.out;
    EXPECT_EQ(Dumped(run.out, 41, "GameView/PauseWindow", "active"), "0");
    EXPECT_EQ(Count(run.out, "[Day]: day 1 starts"), 2u);
    EXPECT_EQ(Dumped(run.out, 43, "GameView/PauseWindow", "active"), "1") << "the back key pauses the day";

    // Exit: back to the main procedure, and no day was recorded.
    const size_t lastStart = run.out.rfind("[Day]: day 1 starts");
    EXPECT_NE(run.out.find(kMainEntry, lastStart), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("[Day]: day 1 over"), std::string::npos);
}

// The rice cooker under fingers: a tap on the raw-rice crate fills it, only a
// downward slide cooks (three portions after its 7 s at level 1), a portion
// dragged onto the tray lies in it, one dropped on nothing goes back into the
// pot, and the tray dropped on the bin comes back empty.
TEST(WorkingDayE2ETest, TheRiceCookerFillsCooksOnADownwardSlideAndServesTheTray) {
    TempDir dir;
    const std::string cooker = "Kitchen/Stations/RiceCooker";
    const SimRun run = RunSim(
        "--data-dir " + dir.path + " --seconds 34 --tap-button MainView/BtnStartANewDay@1" +
        " --touch Kitchen/Storages/RawRice@6 --dump-node " + cooker + "@7" + " --slide " + cooker +
        ":Left@8 --dump-node " + cooker + "@9" + " --slide " + cooker + ":Down@10 --dump-node " + cooker +
        "@11 --dump-node " + cooker + "@19" + " --drag \"" + cooker + ">Kitchen/TrayPlace/Tray@20\"" +
        " --dump-node " + cooker + "@22 --dump-node Kitchen/TrayPlace/Tray@22" + " --drag \"" + cooker +
        ">200,700@23\" --dump-node " + cooker + "@25" + " --drag \"Kitchen/TrayPlace/Tray>Kitchen/Bin@26\"" +
        " --dump-node Kitchen/TrayPlace/Tray@29");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto state = [&](double at, const std::string& key) {
        return StateField(DumpLine(run.out, at, cooker), key);
    };
    EXPECT_EQ(state(7, "haveRawRice"), "true") << run.out;
    EXPECT_EQ(state(9, "busy"), "false") << "a slide to the left does nothing";
    EXPECT_EQ(state(11, "busy"), "true");
    EXPECT_EQ(Dumped(run.out, 11, cooker + "/Lid/Shut", "active"), "1");
    EXPECT_EQ(state(19, "outputNum"), "3");
    EXPECT_EQ(Dumped(run.out, 19, cooker + "/Steam", "active"), "1");
    EXPECT_EQ(state(22, "outputNum"), "2");
    EXPECT_NE(DumpLine(run.out, 22, "Kitchen/TrayPlace/Tray").find("ids=[100004]"), std::string::npos)
        << run.out;
    EXPECT_EQ(state(25, "outputNum"), "2") << "a portion dropped on nothing goes back into the pot";
    EXPECT_NE(DumpLine(run.out, 29, "Kitchen/TrayPlace/Tray").find("ids=[]"), std::string::npos) << run.out;
}

}  // namespace
