// The runner's fingers on scene objects: malformed gestures are refused
// before the boot; a gesture waits for its node and one that never comes
// fails the run, with the touches behind it; drags, slides and circles go
// where they say through the main camera; and a touch reaches the kitchen,
// whose state the node dumps print.
#include <gtest/gtest.h>

#include <string>

#include "SimRun.h"

namespace {

using e2e::RunSim;
using e2e::SimRun;
using e2e::TempDir;

bool Has(const std::string& out, const std::string& text) {
    return out.find(text) != std::string::npos;
}

TEST(SimGesturesE2ETest, MalformedGesturesAreRefusedBeforeTheBoot) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    for (const std::string args :
         {"--touch Kitchen/Bin", "--touch /Kitchen/Bin@1", "--touch Kitchen/@1", "--touch Kitchen//Bin@1",
          "--drag Kitchen/Bin@1", "--drag 'Kitchen/Bin>@1'", "--drag '>1,2@1'",
          "--drag '1,nan>Kitchen/Bin@1'", "--slide Kitchen/Bin@1", "--slide Kitchen/Bin:Sideways@1",
          "--slide :Up@1", "--slide Kitchen/Bin:up@1", "--circle Kitchen/Rocker@1",
          "--circle Kitchen/Rocker:0@1", "--circle Kitchen/Rocker:-1@1", "--circle Kitchen/Rocker:two@1",
          "--circle Kitchen/Rocker:inf@1"}) {
        SCOPED_TRACE(args);
        const SimRun run = RunSim("--data-dir " + dir.path + " --no-log-file " + args);
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_TRUE(Has(run.out, "chaatara-sim: '")) << run.out;
        EXPECT_FALSE(Has(run.out, "===Orlenta启动完毕==="));
    }
}

TEST(SimGesturesE2ETest, GesturesGoWhereTheySayThroughTheMainCameraOneAfterAnother) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    // The main scene's camera sits at the world's origin: the screen's centre
    // (540, 960); 100 reference pixels a world unit. The gestures wait for
    // the scene, then follow one another.
    const SimRun run = RunSim("--data-dir " + dir.path +
                              " --no-log-file --seconds 9 --drag '100,200>Main Camera@1' "
                              "--slide 'Main Camera:Up@1' --slide 'Main Camera:Right@1' "
                              "--circle 'Main Camera:0.25@1' --touch 'Main Camera@1'");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const char* line :
         {"drag: 100,200>Main Camera at 100.0,200.0 at ", "drag: 100,200>Main Camera up at 540.0,960.0 at ",
          "slide: Main Camera at 540.0,960.0 at ",
          "slide: Main Camera up at 540.0,760.0 at ",  // up the screen
          "slide: Main Camera up at 740.0,960.0 at ",
          // A quarter turn clockwise from 120 pixels above the centre ends on its right.
          "circle: Main Camera at 540.0,840.0 at ", "circle: Main Camera up at 660.0,960.0 at ",
          "touch: Main Camera at 540.0,960.0 at "}) {
        EXPECT_TRUE(Has(run.out, line)) << line << "\n" << run.out;
    }
    // Each in turn: a drag and a slide take 0.3 s, the quarter turn 0.25 s.
    const auto at = [&](const std::string& line) {
        const size_t p = run.out.find(line);
        return p == std::string::npos ? -1.0 : std::stod(run.out.substr(p + line.size()));
    };
    const double dragDown = at("drag: 100,200>Main Camera at 100.0,200.0 at ");
    const double dragUp = at("drag: 100,200>Main Camera up at 540.0,960.0 at ");
    const double slideDown = at("slide: Main Camera at 540.0,960.0 at ");
    const double circleDown = at("circle: Main Camera at 540.0,840.0 at ");
    const double circleUp = at("circle: Main Camera up at 660.0,960.0 at ");
    EXPECT_GE(dragDown, 1.0);
    EXPECT_NEAR(dragUp - dragDown, 0.3, 0.04);
    EXPECT_GT(slideDown, dragUp);
    EXPECT_NEAR(circleUp - circleDown, 0.25, 0.04);
    EXPECT_LT(circleUp, at("touch: Main Camera at 540.0,960.0 at "));
}

TEST(SimGesturesE2ETest, AGestureWhoseNodeNeverComesFailsTheRunAndTheTouchesBehindIt) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    const SimRun run = RunSim("--data-dir " + dir.path +
                              " --no-log-file --seconds 4 --touch Kitchen/NoSuchStation@1 "
                              "--drag '100,100>200,200@1.5' --tap 10,10@2");
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_TRUE(Has(run.out, "chaatara-sim: the touch on Kitchen/NoSuchStation never happened")) << run.out;
    EXPECT_TRUE(Has(run.out, "chaatara-sim: the drag on 100,100>200,200 never happened")) << run.out;
    EXPECT_FALSE(Has(run.out, "tap: 10.0,10.0")) << run.out;
}

TEST(SimGesturesE2ETest, ATouchOnAStorageReachesTheKitchenAndDumpsShowTheComponentsState) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    // The day starts; a touch on the raw rice fills the rice cooker; a view's
    // label is found by its name alone.
    const SimRun run =
        RunSim("--data-dir " + dir.path +
               " --no-log-file --seconds 9 --tap-button MainView/BtnStartANewDay@1 "
               "--dump-node Kitchen/Stations/RiceCooker@5.5 --touch Kitchen/Storages/RawRice@6 "
               "--dump-node Kitchen/Stations/RiceCooker@8 --dump-node GameView/LimitTimeText@8");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string before = e2e::DumpLine(run.out, 5.5, "Kitchen/Stations/RiceCooker");
    const std::string after = e2e::DumpLine(run.out, 8, "Kitchen/Stations/RiceCooker");
    EXPECT_TRUE(Has(before, " [ElectricCookerEquipment] ")) << run.out;
    EXPECT_EQ(e2e::DumpField(before, "haveRawRice").value_or(""), "false") << before;
    EXPECT_EQ(e2e::DumpField(after, "haveRawRice").value_or(""), "true") << after;
    // Children without a state to tell print none.
    EXPECT_FALSE(Has(e2e::DumpLine(run.out, 8, "Kitchen/Stations/RiceCooker/Body"), "["));
    const std::string clock = e2e::Dumped(run.out, 8, "GameView/LimitTimeText", "label");
    EXPECT_EQ(clock.size(), 5u) << run.out;  // "mm:ss"
}

}  // namespace
