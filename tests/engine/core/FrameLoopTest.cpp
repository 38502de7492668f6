/*
 * Runs the engine's frame loop from tests and checks its clock, the order of work within a frame,
 * and what happens when callbacks throw or change the hook list. A fixture builds an engine whose
 * clock moves 1/60 s per frame however long the frame really takes, plus a scene and a counting
 * component, so step counts can be predicted. Tests step single frames or call Run until the
 * counter asks to quit, then compare counters, Time values and captured log lines. Run ends in a
 * shutdown that destroys the counter.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Time;

// Counts fixed steps and frame updates and checks what the clock says
// inside them.
class StepCounter : public engine::Component {
public:
    int fixedSteps = 0;
    int updates = 0;
    // With -1 no quit is requested, since updates is already 1 at the first comparison.
    int quitAfterUpdates = -1;
    int* updatesOutside = nullptr;  // outlives the component
    float lastStep = 0;
    float lastDt = -1;
    // One step without the flag turns this false for good. It would also stay true if no step ran,
    // so it means something only together with the step counts.
    bool fixedFlagSeenInFixed = true;
    bool fixedFlagSeenInUpdate = false;
    void OnFixedUpdate(float step) override {
        ++fixedSteps;
        lastStep = step;
        fixedFlagSeenInFixed = fixedFlagSeenInFixed && Time::InFixedStep();
    }
    void OnUpdate(float dt) override {
        ++updates;
        if (updatesOutside) *updatesOutside = updates;
        lastDt = dt;
        fixedFlagSeenInUpdate = fixedFlagSeenInUpdate || Time::InFixedStep();
        if (updates == quitAfterUpdates) engine::Engine::Current()->RequestQuit();
    }
};

class FrameLoopTest : public ::testing::Test {
protected:
    // Members are initialised from top to bottom: the scene needs the engine, and the node goes
    // into that scene, so this order must stay. The two raw pointers dangle once the engine shuts
    // down.
    std::unique_ptr<engine::Engine> e = testsupport::MakeEngine(1.0 / 60.0);
    engine::Scene* scene = e->Scenes().CreateScene("Test");
    StepCounter* counter = engine::Node::Create("counter")->AddComponent<StepCounter>();
};

TEST_F(FrameLoopTest, SixtyFramesOfADrivenClockMakeExactlyFiftyFixedSteps) {
    // A window is 60/60 = 1 s, and 1 / 0.02 = 50 steps. Checking windows one by one catches 49
    // steps in one and 51 in the next, which a total of 500 would hide.
    for (int window = 0; window < 10; ++window) {
        const int before = counter->fixedSteps;
        testsupport::RunFrames(*e, 60);
        EXPECT_EQ(counter->fixedSteps - before, 50) << "window " << window;
    }
    // 600 frames of 1/60 s: exactly ten seconds, nothing lost to rounding.
    EXPECT_EQ(Time::FrameCount(), 600);
    // A frame is 16,666.67 microseconds. Cutting each to 16,666 would end at 9,999,600 and
    // rounding each to 16,667 at 10,000,200, so the exact total needs the fraction carried from
    // frame to frame.
    EXPECT_EQ(Time::UnscaledMicros(), 10'000'000);
    EXPECT_EQ(Time::ScaledMicros(), 10'000'000);
    EXPECT_EQ(counter->updates, 600);
    EXPECT_FLOAT_EQ(counter->lastStep, 0.02f);
    EXPECT_NEAR(counter->lastDt, 1.0 / 60.0, 1e-6);
    EXPECT_TRUE(counter->fixedFlagSeenInFixed);
    EXPECT_FALSE(counter->fixedFlagSeenInUpdate);
    EXPECT_FALSE(Time::InFixedStep());
}

TEST_F(FrameLoopTest, TimeScaleScalesFixedStepsAndGameTimeButNotRealTime) {
    struct Case {
        float scale;
        int fixedStepsIn600Frames;
        int64_t scaledMicrosIn600Frames;
    };
    // At scale 0.5, 600 frames make 5 s of game time and 5 / 0.02 = 250 steps; at scale 2 they
    // make 20 s and 1000 steps.
    const Case cases[] = {{1, 500, 10'000'000}, {0.5f, 250, 5'000'000}, {0, 0, 0}, {2, 1000, 20'000'000}};
    testsupport::RunFrames(*e, 7);  // start from an odd phase of the 1/60 rounding
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        Time::SetTimeScale(c.scale);
        const int steps = counter->fixedSteps;
        const int updates = counter->updates;
        const int64_t scaled = Time::ScaledMicros();
        const int64_t unscaled = Time::UnscaledMicros();
        testsupport::RunFrames(*e, 600);
        // Time banked before the case began can move one step across either end of the 600 frames,
        // so the count may be off by one.
        EXPECT_NEAR(counter->fixedSteps - steps, c.fixedStepsIn600Frames, 1);
        EXPECT_NEAR(static_cast<double>(Time::ScaledMicros() - scaled), c.scaledMicrosIn600Frames, 1.0);
        EXPECT_EQ(Time::UnscaledMicros() - unscaled, 10'000'000);
        EXPECT_EQ(counter->updates - updates, 600);  // frames go on at any scale
        EXPECT_NEAR(counter->lastDt, c.scale / 60.0, 1e-5);
        EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0 / 60.0, 1e-6);
    }
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::TimeScale(), 0);
}

TEST_F(FrameLoopTest, ADrivenClockNeverWaitsForRealTime) {
    int updates = 0;
    counter->updatesOutside = &updates;
    counter->quitAfterUpdates = 600;  // ten seconds of game time at a target of 60 frames per second
    const auto start = std::chrono::steady_clock::now();
    e->Run();  // ends with a shutdown: the counter is gone afterwards
    const auto wall = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(updates, 600);
    // Pacing to the target rate would take about ten seconds, so ending within three shows that
    // Run does not sleep between these frames.
    EXPECT_LT(wall, std::chrono::seconds(3));
}

TEST_F(FrameLoopTest, FrameHooksMayAddHooksAndRemoveThemselvesWhileRunning) {
    int selfRuns = 0, addedRuns = 0, keptRuns = 0;
    int selfId = 0;
    std::string captured(64, 'x');  // a capture big enough to live on the heap
    // selfId is captured by reference because the id exists only after AddFrameHook returns; a
    // copy would hold 0.
    selfId = e->AddFrameHook(engine::FramePhase::AfterUpdate, [&, captured] {
        ++selfRuns;
        if (selfRuns == 1)
            for (int i = 0; i < 32; ++i)
                e->AddFrameHook(engine::FramePhase::AfterUpdate, [&] { ++addedRuns; });
        if (selfRuns == 2) e->RemoveFrameHook(selfId);
        EXPECT_EQ(captured.size(), 64u);  // still intact after the list moved or the hook went
    });
    // This hook stands behind the one that removes itself, so a removal that shifted the list
    // under the running loop would skip it in frame 2 and leave keptRuns at 2.
    const int kept = e->AddFrameHook(engine::FramePhase::AfterUpdate, [&] { ++keptRuns; });
    testsupport::RunFrames(*e, 3);
    EXPECT_EQ(selfRuns, 2);
    EXPECT_EQ(addedRuns, 32 * 2);  // from the frame after they were added
    EXPECT_EQ(keptRuns, 3);
    e->RemoveFrameHook(kept);
    e->RunFrame();
    EXPECT_EQ(keptRuns, 3);
}

// Throws from the hooks named in `throwIn`, every time they run.
class Thrower : public engine::Component {
public:
    // Adding a component to an active node runs OnCreate and OnEnable at once, before this can be
    // set, so neither is overridden below.
    std::string throwIn;
    // This is a substring search. It works because no hook name used here contains another:
    // "OnUpdate" does not occur in "OnFixedUpdate" or "OnLateUpdate".
    void Throw(const char* hook) {
        if (throwIn.find(hook) != std::string::npos) throw std::runtime_error(std::string("bad ") + hook);
    }
    void OnStart() override { Throw("OnStart"); }
    void OnFixedUpdate(float) override { Throw("OnFixedUpdate"); }
    void OnUpdate(float) override { Throw("OnUpdate"); }
    void OnLateUpdate(float) override { Throw("OnLateUpdate"); }
    void OnApplicationPause(bool) override { Throw("OnApplicationPause"); }
    void OnApplicationQuit() override { Throw("OnApplicationQuit"); }
    void OnDestroy() override { Throw("OnDestroy"); }
};

// The engine's own order of its subsystems' hooks within each phase.
TEST_F(FrameLoopTest, SubsystemHooksRunInTheEnginesOrder) {
    // Indexed by the numeric value of the phase, so the names must stand in the order of the enum.
    static const char* kPhases[] = {"Events",     "FixedStep", "AfterUpdate",
                                    "LateUpdate", "Render",    "EndOfFrame"};
    std::vector<std::string> order;
    for (const engine::SubsystemHook& h : engine::Engine::SubsystemHooks())
        order.push_back(std::string(kPhases[static_cast<int>(h.phase)]) + " " + h.name);
    const std::vector<std::string> expected = {
        "Events assets: deliver loads",
        "Events input: begin frame",
        "Events ui: route touches",
        "Events scene loader: build",
        "Events audio: finished channels",
        "FixedStep physics: step",
        "AfterUpdate tween: advance",
        "AfterUpdate render: advance animations",
        "LateUpdate ui: layout",
        "Render render: record",
        "EndOfFrame scene loader: activate",
        "EndOfFrame audio: commit",
    };
    EXPECT_EQ(order, expected);
}

// A subsystem made after a game hook of its phase still runs before it: the
// hook sees this frame's tween step, not the last frame's.
TEST_F(FrameLoopTest, ASubsystemMadeLateStillRunsBeforeTheGamesHooksOfItsPhase) {
    engine::Node* node = engine::Node::Create("moved");
    std::vector<float> seen;
    e->AddFrameHook(engine::FramePhase::AfterUpdate, [&] { seen.push_back(node->LocalPosition().x); });
    ASSERT_EQ(e->Systems().tween, nullptr);
    engine::Tweens::MoveLocalX(node, 60, 1.0f);
    ASSERT_NE(e->Systems().tween, nullptr);
    std::vector<float> after;
    for (int i = 0; i < 2; ++i) {
        e->RunFrame();
        after.push_back(node->LocalPosition().x);
    }
    EXPECT_GT(after[0], 0.0f);
    // Both lists read the same float, hence the exact comparison. Had the hook run before the
    // tween step, seen would lag one frame behind.
    EXPECT_EQ(seen, after);
}

TEST_F(FrameLoopTest, AHookThatThrowsIsLoggedAsAnExceptionAndTheFrameGoesOn) {
    testsupport::LogCapture log;
    auto* thrower = engine::Node::Create("thrower")->AddComponent<Thrower>();
    thrower->throwIn =
        "OnStart OnFixedUpdate OnUpdate OnLateUpdate OnApplicationPause OnApplicationQuit OnDestroy";
    int hookRuns = 0;
    // An int has no what() text, so this takes the path for exceptions that do not derive from
    // std::exception.
    e->AddFrameHook(engine::FramePhase::EndOfFrame, [] { throw 42; });
    e->AddFrameHook(engine::FramePhase::EndOfFrame, [&] { ++hookRuns; });
    for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(EXPECT_TRUE(e->RunFrame()));
    // The component after the thrower, and the hook after the throwing one, still run.
    EXPECT_EQ(counter->updates, 3);
    // Three frames bank 3/60 = 0.05 s: two steps of 0.02 s, with 0.01 s left over.
    EXPECT_EQ(counter->fixedSteps, 2);
    EXPECT_EQ(hookRuns, 3);
    // A start that throws still counts as done, so it is not tried again in frames 2 and 3.
    EXPECT_EQ(log.Count("Unhandled exception in OnStart: bad OnStart"), 1u);
    EXPECT_EQ(log.Count("Unhandled exception in OnUpdate: bad OnUpdate"), 3u);
    EXPECT_EQ(log.Count("Unhandled exception in OnLateUpdate: bad OnLateUpdate"), 3u);
    EXPECT_EQ(log.Count("Unhandled exception in OnFixedUpdate: bad OnFixedUpdate"), 2u);
    EXPECT_EQ(log.Count("Unhandled exception in frame hook"), 3u);
    engine::Destroy(thrower->GetNode());
    EXPECT_NO_THROW(e->RunFrame());
    EXPECT_EQ(log.Count("Unhandled exception in OnDestroy: bad OnDestroy"), 1u);
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0u);
    EXPECT_EQ(log.CountOfType(engine::LogType::Exception), log.lines.size());
}

TEST_F(FrameLoopTest, AThrowingQuitNoticeDoesNotStopTheShutdown) {
    testsupport::LogCapture log;
    engine::Node::Create("thrower")->AddComponent<Thrower>()->throwIn =
        "OnApplicationPause OnApplicationQuit";
    e->RunFrame();
    EXPECT_NO_THROW(e->Shutdown());
    EXPECT_EQ(log.Count("Unhandled exception in OnApplicationPause: bad OnApplicationPause"), 1u);
    EXPECT_EQ(log.Count("Unhandled exception in OnApplicationQuit: bad OnApplicationQuit"), 1u);
}

TEST(FrameLoopRealClockTest, TheTargetFrameRatePacesARealClock) {
    auto e = testsupport::MakeEngine(0);
    e->Scenes().CreateScene("Test");
    auto* counter = engine::Node::Create("counter")->AddComponent<StepCounter>();
    counter->quitAfterUpdates = 10;
    e->SetTargetFrameRate(50);
    const auto start = std::chrono::steady_clock::now();
    e->Run();
    const auto wall = std::chrono::steady_clock::now() - start;
    // At 50 frames per second a frame lasts 20 ms, and ten updates have nine gaps between them:
    // 180 ms, less 5 ms of slack. There is no upper limit, as a busy machine may take longer.
    EXPECT_GE(wall, std::chrono::milliseconds(9 * 20 - 5));
    EXPECT_GT(Time::UnscaledTimeSinceStart(), 0.0);
}

}  // namespace
