// The guides shown once, under scripted fingers that touch only inside the
// guide's hole: the first working day served step by step, a skip, and the
// greetings of the first visit outside and of the first upgrade.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "SimRun.h"

namespace {

using namespace e2e;

const std::string kChopper = "Kitchen/Stations/VegetableChopper";
const std::string kPot = "Kitchen/Stations/VegetableSaucepan";
const std::string kCooker = "Kitchen/Stations/RiceCooker";
const std::string kTray = "Kitchen/TrayPlace/Tray";
const std::string kTeaPot = "Kitchen/Stations/TeaPot";
// The first customer takes the right-hand spot.
const std::string kGuided = "900,650";
const std::string kFixed = " --no-log-file --seed 7 --clock 2027-01-01T10:00:00 --guides on";

std::string At(double s) {
    std::ostringstream o;
    o << "@" << s;
    return o.str();
}
std::string Touch(const std::string& path, double s) {
    return " --touch " + path + At(s);
}
std::string Drag(const std::string& from, const std::string& to, double s) {
    return " --drag \"" + from + ">" + to + At(s) + "\"";
}
std::string Dump(const std::string& path, double s) {
    return " --dump-node " + path + At(s);
}
// Whether the guide's view is open at that moment.
bool GuideOpenAt(const std::string& out, double s) {
    return DumpLine(out, s, "GuideDirector").find("guideView=open") != std::string::npos;
}
std::string StepAt(const std::string& out, double s) {
    const std::string line = DumpLine(out, s, "GuideView");
    std::smatch m;
    return std::regex_search(line, m, std::regex("step=([a-z_]+)")) ? m[1].str() : "";
}
// The patience left of the customer at the right-hand spot.
std::string PatienceAt(const std::string& out, double s) {
    std::istringstream lines(out);
    const std::string head = "dump@" + At(s).substr(1) + ": Customers/Spots/Spot2/";
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        if (l.rfind(head, 0) == 0 && std::regex_search(l, m, std::regex("patience=([0-9.]+)/")))
            return m[1].str();
    }
    return "";
}

// Every touch is one the step on show asks for, but for one on the rice sack
// while the vegetables are asked for, which must do nothing.
std::string GuidedDay() {
    return " --tap-button MainView/BtnStartANewDay@1" + Dump("GuideView", 5) + Dump(kCooker, 5.8) +
           Touch("Kitchen/Storages/RawRice", 5.5) + Dump("GuideView", 5.9) +
           Dump("GameView/LimitTimeText", 5.9) + Dump("Customers/Spots", 5.9) +
           Touch("Kitchen/Storages/RawVegetables", 6) + Dump("GuideView", 6.5) + Touch(kChopper, 7) +
           Touch(kChopper, 7.4) + Touch(kChopper, 7.8) + Dump("GuideView", 8.5) +
           Touch(kChopper + "/Place", 9) + Dump("GuideView", 9.5) + Touch("Kitchen/Storages/RawRice", 10) +
           Dump("GuideView", 10.4) + " --slide " + kCooker + ":Down@10.5" + Dump("GuideView", 11.5) +
           Drag(kPot, kTray, 19) + Dump("GuideView", 19.8) + Drag(kCooker, kTray, 20) +
           Dump("GuideView", 20.8) + Drag(kTray, kGuided, 21) + Dump("GuideView", 22) + Touch(kTeaPot, 22.5) +
           Dump("GuideView", 23) + Dump("GameView/LimitTimeText", 29) + Dump("Customers/Spots", 29) +
           Drag(kTeaPot + "/TeaPlace", kGuided, 29.5);
}

TEST(GuideE2ETest, TheFirstDayIsServedStepByStepAndTheSecondDayHasNoGuide) {
    TempDir dir;
    const SimRun run = RunSim("--data-dir " + dir.path + kFixed + " --seconds 128" + GuidedDay() +
                              Dump("GuideDirector", 31) + Dump("GameView/LimitTimeText", 36));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<std::pair<double, std::string>> steps = {
        {5, "guide_tap_vegetables"}, {5.9, "guide_tap_vegetables"}, {6.5, "guide_chop"},
        {8.5, "guide_into_pot"},     {9.5, "guide_tap_rice"},       {10.4, "guide_slide_rice"},
        {11.5, "guide_fill_tray"},   {19.8, "guide_fill_tray"},     {20.8, "guide_serve_tray"},
        {22, "guide_brew_tea"},      {23, "guide_serve_tea"}};
    for (const auto& [at, step] : steps)
        EXPECT_EQ(StepAt(run.out, at), step) << "at " << at << "\n" << run.out;
    // The touch outside the hole put no rice in the cooker.
    EXPECT_NE(DumpLine(run.out, 5.8, kCooker).find("haveRawRice=false"), std::string::npos)
        << DumpLine(run.out, 5.8, kCooker);
    // The day's clock and the guided customer's patience stood still; the pots cooked.
    const std::string held = Dumped(run.out, 5.9, "GameView/LimitTimeText", "label");
    EXPECT_FALSE(held.empty());
    EXPECT_EQ(Dumped(run.out, 29, "GameView/LimitTimeText", "label"), held);
    EXPECT_FALSE(PatienceAt(run.out, 5.9).empty()) << run.out;
    EXPECT_EQ(PatienceAt(run.out, 29), PatienceAt(run.out, 5.9));
    // Served: the curry with rice and the tea are paid for, the guide is over
    // and the clock runs again.
    EXPECT_NE(run.out.find("[Guide]: done"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Settle Account: "), std::string::npos);
    EXPECT_FALSE(GuideOpenAt(run.out, 31));
    EXPECT_NE(DumpLine(run.out, 31, "GuideDirector"), "");
    EXPECT_NE(Dumped(run.out, 36, "GameView/LimitTimeText", "label"), held);
    EXPECT_NE(run.out.find("[Day]: day 1 over"), std::string::npos);

    const SimRun second =
        RunSim("--data-dir " + dir.path + kFixed + " --seconds 12 --tap-button MainView/BtnStartANewDay@1" +
               Dump("GuideDirector", 10));
    ASSERT_EQ(second.exitCode, 0) << second.out;
    EXPECT_NE(second.out.find("[Day]: day 2 starts"), std::string::npos) << second.out;
    EXPECT_NE(DumpLine(second.out, 10, "GuideDirector"), "");
    EXPECT_FALSE(GuideOpenAt(second.out, 10));
    EXPECT_EQ(second.out.find("新手引导开始"), std::string::npos);
}

TEST(GuideE2ETest, TheSkipButtonOrBackSkipsTheGuideWhichLetsTheClockRunAndNeverComesBack) {
    for (const char* skip : {" --tap-button GuideView/BtnSkip@5.2", " --key Escape@5.2"}) {
        SCOPED_TRACE(skip);
        TempDir dir;
        const SimRun run = RunSim("--data-dir " + dir.path + kFixed +
                                  " --seconds 15 --tap-button MainView/BtnStartANewDay@1" + skip +
                                  Dump("GameView/LimitTimeText", 9) + Dump("GameView/PauseWindow", 9) +
                                  Dump("GameView/LimitTimeText", 14) + Dump("GuideDirector", 14));
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_NE(run.out.find("[Guide]: skipped at step 0"), std::string::npos) << run.out;
        // Skipped, not paused: the clock runs on and no pause window opened.
        EXPECT_NE(Dumped(run.out, 14, "GameView/LimitTimeText", "label"),
                  Dumped(run.out, 9, "GameView/LimitTimeText", "label"));
        EXPECT_NE(DumpLine(run.out, 9, "GameView/PauseWindow").find("active=0"), std::string::npos)
            << DumpLine(run.out, 9, "GameView/PauseWindow");
        EXPECT_FALSE(GuideOpenAt(run.out, 14));
        // The same first day again (it was never recorded): no guide.
        const SimRun again =
            RunSim("--data-dir " + dir.path + kFixed +
                   " --seconds 10 --tap-button MainView/BtnStartANewDay@1" + Dump("GuideDirector", 9));
        ASSERT_EQ(again.exitCode, 0) << again.out;
        EXPECT_NE(again.out.find("[Day]: day 1 starts"), std::string::npos) << again.out;
        EXPECT_NE(DumpLine(again.out, 9, "GuideDirector"), "");
        EXPECT_FALSE(GuideOpenAt(again.out, 9));
    }
}

TEST(GuideE2ETest, TheFirstVisitOutsideAndTheFirstUpgradeAreGreetedOverTheirButtons) {
    TempDir dir;
    // The start screen's enter button lies outside the hole: its tap does nothing.
    const SimRun run = RunSim("--data-dir " + dir.path + kFixed +
                              " --seconds 12 --set-prop 1001=5000 --tap-button MainView/BtnGoToManage@0" +
                              Dump("GuideView", 4) + " --tap 185,1834@4.5" +
                              " --tap-button StartView/BtnUpgrade@5.5" + Dump("GuideView", 7.5) +
                              " --tap-button UpgradeWindow/BtnUpgrade@8" + Dump("GuideDirector", 10));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(StepAt(run.out, 4), "guide_outside") << run.out;
    EXPECT_EQ(run.out.find("===进入流程【ProcedureGame】==="), std::string::npos)
        << "the covered tap went through";
    EXPECT_EQ(StepAt(run.out, 7.5), "guide_first_upgrade") << run.out;
    EXPECT_NE(run.out.find("===引导完成【OutSide】==="), std::string::npos);
    EXPECT_NE(run.out.find("===引导完成【FirstUpgrade】==="), std::string::npos);
    EXPECT_FALSE(GuideOpenAt(run.out, 10));

    const SimRun again =
        RunSim("--data-dir " + dir.path + kFixed + " --seconds 6 --tap-button MainView/BtnGoToManage@0" +
               Dump("GuideDirector", 5));
    ASSERT_EQ(again.exitCode, 0) << again.out;
    EXPECT_NE(again.out.find("===进入流程【ProcedureOutSide】==="), std::string::npos) << again.out;
    EXPECT_NE(DumpLine(again.out, 5, "GuideDirector"), "");
    EXPECT_FALSE(GuideOpenAt(again.out, 5));
}

}  // namespace
