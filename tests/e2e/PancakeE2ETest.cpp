// Pancakes under scripted fingers: dough tapped into the oven bakes, is left
// to burn at the oven's first level and thrown away, the next one is pulled
// onto the board, cut by a left then an up slide (one slide at board level 2)
// into four pieces, and a piece goes onto the tray.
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

const std::string kOven = "Kitchen/Stations/Oven";
const std::string kBoard = "Kitchen/Stations/PancakeBoard";
const std::string kPlace = kBoard + "/Place0";
const std::string kDough = "Kitchen/Storages/Dough";
const std::string kTray = "Kitchen/TrayPlace/Tray";

std::string StateField(const std::string& line, const std::string& key) {
    const std::regex field("(^| )" + key + "=([^ ]*)");
    std::smatch m;
    return std::regex_search(line, m, field) ? m[2].str() : std::string();
}

std::string At(const std::string& flag, const std::string& what, double at) {
    std::ostringstream s;
    s << " --" << flag << " " << what << "@" << at;
    return s.str();
}

std::string Drag(const std::string& from, const std::string& to, double at) {
    std::ostringstream s;
    s << " --drag \"" << from << ">" << to << "@" << at << "\"";
    return s.str();
}

// The oven's and board's levels, and the ingredients they make, unlocked.
std::string Levels(int oven, int board) {
    std::string s = " --set-level equipment:1009=" + std::to_string(oven) +
                    " --set-level equipment:1010=" + std::to_string(board);
    for (int id : {100005, 100006, 100007}) s += " --set-level ingredient:" + std::to_string(id) + "=1";
    return s;
}

float Seconds(int equipment, int level, const char* field) {
    const auto row = e2e::TableRow(e2e::Table("game_tbequipment"), equipment);
    return row["levels"][level - 1][field].get<float>();
}

const std::string kFixed = " --no-log-file --seed 7 --clock 2027-01-01T10:00:00";

// Level 1: dough at 5 bakes for its ProduceCD, is left until it burns
// DestroyCD later and goes to the bin; the next one is dragged to the board
// and cut by a left, a second left and an up slide; a piece goes to the tray.
TEST(PancakeE2ETest, TheFirstLevelBurnsWhatIsLeftAndTwoSlidesCutFourPieces) {
    const float bake = Seconds(1009, 1, "ProduceCD");
    const float burn = Seconds(1009, 1, "DestroyCD");
    ASSERT_GT(burn, 0);
    const double ready = 5 + bake, burnt = ready + burn;
    const double again = burnt + 1.5, baked = again + bake + 0.5;
    TempDir dir;
    std::string script = " --tap-button MainView/BtnStartANewDay@1" + At("touch", kDough, 5) +
                         At("dump-node", kOven, 5.5) + At("dump-node", kOven, ready + 0.5) +
                         At("dump-node", kOven, burnt + 0.5) + Drag(kOven, kBoard, burnt + 0.8) +
                         At("dump-node", kOven, burnt + 1.2) + Drag(kOven, "Kitchen/Bin", burnt + 1.3) +
                         At("touch", kDough, again) + Drag(kOven, kBoard, baked) +
                         At("dump-node", kBoard, baked + 0.5) + At("slide", kPlace + ":Left", baked + 1) +
                         At("dump-node", kBoard, baked + 1.6) + At("slide", kPlace + ":Left", baked + 2) +
                         At("dump-node", kBoard, baked + 2.6) + At("slide", kPlace + ":Up", baked + 3) +
                         At("dump-node", kBoard, baked + 3.6) + Drag(kPlace, kTray, baked + 4) +
                         At("dump-node", kBoard, baked + 4.6) + At("dump-node", kTray, baked + 4.6);
    std::ostringstream seconds;
    seconds << " --seconds " << baked + 5;
    const SimRun run = RunSim("--data-dir " + dir.path + kFixed + Levels(1, 1) + seconds.str() + script);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    auto oven = [&](double at, const std::string& key) {
        return StateField(DumpLine(run.out, at, kOven), key);
    };
    auto board = [&](double at, const std::string& key) {
        return StateField(DumpLine(run.out, at, kBoard), key);
    };

    // Baking with the lid down, then the big pancake waits in the oven.
    EXPECT_EQ(oven(5.5, "busy"), "true") << run.out;
    EXPECT_EQ(oven(5.5, "look"), "raw");
    EXPECT_EQ(Dumped(run.out, 5.5, kOven + "/Lid/Baking", "active"), "1");
    EXPECT_EQ(oven(ready + 0.5, "bigPancake"), "lying");
    EXPECT_EQ(oven(ready + 0.5, "look"), "normal");
    EXPECT_EQ(Dumped(run.out, ready + 0.5, kOven + "/Lid/Open", "active"), "1");
    EXPECT_NE(run.out.find("get bigpancake!"), std::string::npos);
    // Left there, it burns; the board refuses it and it goes back into the oven.
    EXPECT_EQ(oven(burnt + 0.5, "look"), "over");
    EXPECT_NE(run.out.find("bigpancake over time"), std::string::npos);
    EXPECT_EQ(oven(burnt + 1.2, "bigPancake"), "lying");
    EXPECT_EQ(oven(burnt + 1.2, "look"), "over");

    // The next one on the board: across, a second left changes nothing, then lengthwise.
    EXPECT_EQ(board(baked + 0.5, "pieces"), "[0]") << run.out;
    EXPECT_EQ(Dumped(run.out, baked + 1.6, kPlace + "/BigPancake/Across", "active"), "1") << run.out;
    EXPECT_EQ(board(baked + 1.6, "pieces"), "[0]");
    EXPECT_EQ(Dumped(run.out, baked + 2.6, kPlace + "/BigPancake/Across", "active"), "1");
    EXPECT_EQ(board(baked + 3.6, "pieces"), "[4]");
    EXPECT_EQ(Dumped(run.out, baked + 3.6, kPlace + "/BigPancake/Pieces/Piece0", "active"), "1");
    // A piece onto the tray.
    EXPECT_EQ(board(baked + 4.6, "pieces"), "[3]");
    EXPECT_EQ(Dumped(run.out, baked + 4.6, kPlace + "/BigPancake/Pieces/Piece0", "active"), "0");
    EXPECT_NE(DumpLine(run.out, baked + 4.6, kTray).find("ids=[100007]"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("播放音频失败"), std::string::npos) << "the oven's and the cutter's clips play";
}

// Level 2: the oven never burns, and one slide cuts both ways.
TEST(PancakeE2ETest, AtTheSecondLevelNothingBurnsAndOneSlideCutsBothWays) {
    const float bake = Seconds(1009, 2, "ProduceCD");
    const double ready = 5 + bake, late = ready + Seconds(1009, 1, "DestroyCD") + 2;
    TempDir dir;
    const std::string script = " --tap-button MainView/BtnStartANewDay@1" + At("touch", kDough, 5) +
                               At("dump-node", kOven, late) + Drag(kOven, kBoard, late + 0.3) +
                               At("slide", kPlace + ":Right", late + 1) + At("dump-node", kBoard, late + 1.6);
    std::ostringstream seconds;
    seconds << " --seconds " << late + 2;
    const SimRun run = RunSim("--data-dir " + dir.path + kFixed + Levels(2, 2) + seconds.str() + script);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(StateField(DumpLine(run.out, late, kOven), "look"), "normal") << run.out;
    EXPECT_EQ(run.out.find("bigpancake over time"), std::string::npos);
    EXPECT_EQ(StateField(DumpLine(run.out, late + 1.6, kBoard), "pieces"), "[4]") << run.out;
}

}  // namespace
