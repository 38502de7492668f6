/*
 * Runs coroutines on a real engine, frame by frame, and checks when they resume, how they end and
 * what becomes of their locals. Routines are started on a Host component or, without an owner,
 * through Task::Run; they report back through pointers to the test's variables or through Host's
 * trace and ticks. Frame hooks keep g_phase up to date, so a resumed routine can tell which part
 * of the frame it is in. Variables a routine points to must outlive it, which is why some tests
 * unload the scene or reset the engine before they return.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../core/EngineTestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/task/Routine.h"

namespace {

using engine::Routine;
using engine::Time;

// Where in the frame the engine is; frame hooks move it along.
const char* g_phase = "outside";

// What a routine saw when its wait ended. A frame of -1 means it has not resumed.
struct Resumed {
    int64_t frame = -1;
    bool inFixedStep = false;
    std::string phase;
};

// The wait is taken by value, so it lives in the coroutine's own frame for as long as the routine
// is suspended. The record behind out belongs to the caller and must live until the routine ends.
template <class W>
Routine AwaitThenRecord(W wait, Resumed* out) {
    co_await wait;
    out->frame = Time::FrameCount();
    out->inFixedStep = Time::InFixedStep();
    out->phase = g_phase;
}

// Sets a flag when the coroutine frame holding it is destroyed.
struct Sentinel {
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

// The component that owns the routines under test. Its members are ordinary coroutines that do
// nothing for the engine until StartRoutine is given the result.
class Host : public engine::Component {
public:
    int ticks = 0;
    // Set by the test from StartRoutine's result, so a routine can use it only after its first
    // wait.
    engine::RoutineId selfId = 0;
    std::vector<std::string> trace;

    // Suspended for good on a child that loops forever. Neither function can finish normally, so
    // the two flags turn true only if stopping the routine destroys both coroutine frames.
    Routine TickForever(bool* localsDestroyed, bool* childLocalsDestroyed) {
        Sentinel s{localsDestroyed};
        co_await TickChild(childLocalsDestroyed);
    }
    Routine TickChild(bool* localsDestroyed) {
        Sentinel s{localsDestroyed};
        for (;;) {
            co_await engine::NextFrame{};
            ++ticks;
        }
    }
    Routine StopsItself(bool* localsDestroyed) {
        Sentinel s{localsDestroyed};
        co_await engine::NextFrame{};
        StopRoutine(selfId);
        trace.push_back("after stop");  // runs on to the next wait
        co_await engine::NextFrame{};
        trace.push_back("resumed after stop");
    }
    // Ends by itself after the given number of frames, or throws at that point, so one body serves
    // both the success and the failure case.
    Routine Child(int frames, bool fail) {
        co_await engine::WaitFrames{frames};
        trace.push_back("child done@" + std::to_string(Time::FrameCount()));
        if (fail) throw std::runtime_error("boom");
    }
    // The try block surrounds the await: an exception thrown by the child several frames later
    // must still arrive here.
    Routine Parent(bool childFails) {
        trace.push_back("parent start@" + std::to_string(Time::FrameCount()));
        try {
            co_await Child(2, childFails);
            trace.push_back("parent resumed@" + std::to_string(Time::FrameCount()));
        } catch (const std::exception& e) {
            trace.push_back(std::string("parent caught ") + e.what() + "@" +
                            std::to_string(Time::FrameCount()));
        }
    }
    Routine Grandparent() {
        co_await Parent(false);
        trace.push_back("grandparent resumed@" + std::to_string(Time::FrameCount()));
    }
    Routine Throws() {
        co_await engine::NextFrame{};
        throw std::runtime_error("unhandled boom");
    }
};

// The members are initialised in the order they are declared, and each needs the one before: the
// engine, then its scene, then a node, then the component on it. SetUp adds the hooks afterwards.
// Frames last 1/60 of a second, from which the expected frame numbers below follow.
class RoutineTest : public ::testing::Test {
public:
    void SetUp() override {
        // The phase names the last hook that has run. A routine that sees "update" therefore
        // resumed after Events and before LateUpdate, one that sees "late" between LateUpdate and
        // EndOfFrame, and one that sees "done" ran after the frame's last hook.
        e->AddFrameHook(engine::FramePhase::Events, [] { g_phase = "update"; });
        e->AddFrameHook(engine::FramePhase::LateUpdate, [] { g_phase = "late"; });
        e->AddFrameHook(engine::FramePhase::EndOfFrame, [] { g_phase = "done"; });
    }
    std::unique_ptr<engine::Engine> e = testsupport::MakeEngine(1.0 / 60.0);
    engine::Scene* scene = e->Scenes().CreateScene("Test");
    engine::Node* node = engine::Node::Create("host");
    Host* host = node->AddComponent<Host>();
};

TEST_F(RoutineTest, EachAwaiterResumesAtItsWakePoint) {
    bool flag = false;
    struct Case {
        const char* name;
        std::function<Routine(Resumed*)> start;
        int64_t frame;  // started after frame 10
        bool inFixedStep;
        const char* phase;
    };
    // Routines start after frame 10, so WaitFrames(3) ends at 13, one second at 70 and half a real
    // second at 40. WaitFrames(0) and a condition that already holds don't suspend at all: they
    // record frame 10 and the phase "done" that frame 10 left behind.
    const Case cases[] = {
        {"NextFrame", [](Resumed* r) { return AwaitThenRecord(engine::NextFrame{}, r); }, 11, false,
         "update"},
        {"WaitFrames(3)", [](Resumed* r) { return AwaitThenRecord(engine::WaitFrames{3}, r); }, 13, false,
         "update"},
        {"WaitFrames(0)", [](Resumed* r) { return AwaitThenRecord(engine::WaitFrames{0}, r); }, 10, false,
         "done"},
        {"EndOfFrame", [](Resumed* r) { return AwaitThenRecord(engine::EndOfFrame{}, r); }, 11, false,
         "late"},
        // After 10 frames 6667 us of the next step are banked: frame 11 steps.
        {"NextFixedStep", [](Resumed* r) { return AwaitThenRecord(engine::NextFixedStep{}, r); }, 11, true,
         "update"},
        {"WaitSeconds(1)", [](Resumed* r) { return AwaitThenRecord(engine::WaitSeconds{1}, r); }, 70, false,
         "update"},
        {"WaitRealSeconds(0.5)", [](Resumed* r) { return AwaitThenRecord(engine::WaitRealSeconds{0.5f}, r); },
         40, false, "update"},
        {"WaitUntil(frame >= 15)",
         [](Resumed* r) {
             return AwaitThenRecord(engine::WaitUntil{[] { return Time::FrameCount() >= 15; }}, r);
         },
         15, false, "update"},
        {"WaitWhile(frame < 20)",
         [](Resumed* r) {
             return AwaitThenRecord(engine::WaitWhile{[] { return Time::FrameCount() < 20; }}, r);
         },
         20, false, "update"},
        {"WaitUntil(flag)",
         [&flag](Resumed* r) { return AwaitThenRecord(engine::WaitUntil{[&flag] { return flag; }}, r); }, 25,
         false, "update"},
        {"WaitUntil(true)",
         [](Resumed* r) { return AwaitThenRecord(engine::WaitUntil{[] { return true; }}, r); }, 10, false,
         "done"},
    };
    testsupport::RunFrames(*e, 10);
    ASSERT_STREQ(g_phase, "done");
    // Sized once before any routine starts, because the routines keep pointers into it and growth
    // would move the elements.
    std::vector<Resumed> results(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) host->StartRoutine(cases[i].start(&results[i]));
    // Frame 80 lies beyond the latest expected wake at 70, so a late resume is recorded with its
    // real frame instead of being missed.
    for (int f = 11; f <= 80; ++f) {
        if (f == 25) flag = true;  // set before the frame: seen at its polled wake point
        e->RunFrame();
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(results[i].frame, cases[i].frame);
        EXPECT_EQ(results[i].inFixedStep, cases[i].inFixedStep);
        EXPECT_EQ(results[i].phase, cases[i].phase);
    }
    // Every routine has run to its end, so none may be left in the engine's list.
    EXPECT_EQ(e->Routines().Count(), 0u);
}

TEST_F(RoutineTest, GameSecondsStandStillAtTimeScaleZeroWhileRealSecondsRun) {
    Resumed game, real, fixed;
    host->StartRoutine(AwaitThenRecord(engine::WaitSeconds{1}, &game));
    host->StartRoutine(AwaitThenRecord(engine::WaitRealSeconds{1}, &real));
    // Set after both waits have begun and before the first frame, so the pause covers the first 30
    // frames of each wait.
    Time::SetTimeScale(0);
    host->StartRoutine(AwaitThenRecord(engine::NextFixedStep{}, &fixed));
    testsupport::RunFrames(*e, 30);
    EXPECT_EQ(fixed.frame, -1);  // no fixed step at scale 0
    Time::SetTimeScale(1);
    testsupport::RunFrames(*e, 70);
    // The real second ignores the pause and ends after 60 frames. The game second only begins to
    // count at frame 31, so it needs 30 + 60 = 90.
    EXPECT_EQ(real.frame, 60);
    EXPECT_EQ(game.frame, 90);
    EXPECT_EQ(fixed.frame, 32);  // 16667 + 16666 us banked after two frames
}

// Awaiting a wait made in place, whose condition owns something: the wait
// is destroyed exactly once.
Routine AwaitInPlace(std::shared_ptr<int> owned, const bool* flag, Resumed* out) {
    // Both lambdas capture owned by value, so every living copy of a condition raises the shared
    // count. A wait that was never destroyed would leave the count above 1.
    std::function<bool()> until = [owned, flag] { return *flag; };
    std::function<bool()> whileNot = [owned, flag] { return !*flag; };
    co_await engine::WaitUntil{until};
    // The flag already holds here, and so it does for the last wait, so both pass in the frame in
    // which the first one ended.
    co_await engine::WaitWhile{whileNot};
    co_await engine::WaitUntil{std::function<bool()>(until)};
    out->frame = Time::FrameCount();
}

TEST_F(RoutineTest, AWaitBuiltInTheAwaitIsDestroyedOnce) {
    auto owned = std::make_shared<int>(1);
    bool flag = false;
    Resumed r;
    host->StartRoutine(AwaitInPlace(owned, &flag, &r));
    testsupport::RunFrames(*e, 2);
    // Two frames have gone by with the flag false; the next frame, the third, is the first whose
    // poll can succeed.
    flag = true;
    testsupport::RunFrames(*e, 1);
    EXPECT_EQ(r.frame, 3);
    EXPECT_EQ(owned.use_count(), 1);  // every copy released, none twice
}

// StartRoutine runs a body up to its first wait, so all three starts are traced at frame 0 before
// any frame runs. In frame 2 the routines go on in the order they were started, each finishing its
// whole chain before the next: the grandparent's child, parent and grandparent all end in that one
// frame.
TEST_F(RoutineTest, AnAwaitedRoutineRunsAsAChildAndPassesItsExceptionUp) {
    testsupport::LogCapture logs;
    host->StartRoutine(host->Parent(false));
    host->StartRoutine(host->Parent(true));
    host->StartRoutine(host->Grandparent());
    testsupport::RunFrames(*e, 5);
    EXPECT_EQ(host->trace,
              (std::vector<std::string>{"parent start@0", "parent start@0", "parent start@0", "child done@2",
                                        "parent resumed@2",  // the parent goes on in the same frame
                                        "child done@2", "parent caught boom@2", "child done@2",
                                        "parent resumed@2", "grandparent resumed@2"}));
    // The parent caught the child's exception, so nothing escaped to be logged.
    EXPECT_EQ(logs.CountOfType(engine::LogType::Exception), 0u);
    EXPECT_EQ(e->Routines().Count(), 0u);
}

TEST_F(RoutineTest, AnExceptionLeavingAComponentRoutineIsLoggedAndOthersGoOn) {
    testsupport::LogCapture logs;
    bool a = false, b = false;
    // Started first, so its failure in frame 1 comes ahead of the ticking routine, which must
    // still tick in all three frames.
    host->StartRoutine(host->Throws());
    host->StartRoutine(host->TickForever(&a, &b));
    testsupport::RunFrames(*e, 3);
    ASSERT_EQ(logs.CountOfType(engine::LogType::Exception), 1u);
    for (auto& l : logs.lines) {
        if (l.type == engine::LogType::Exception) {
            EXPECT_NE(l.text.find("unhandled boom"), std::string::npos);
        }
    }
    EXPECT_EQ(host->ticks, 3);
    // The ticking routine and the child it awaits count as one.
    EXPECT_EQ(e->Routines().Count(), 1u);
    e->Scenes().UnloadScene(scene);  // before the flags above go out of scope
    EXPECT_TRUE(a);
}

TEST_F(RoutineTest, ARoutineEndsWithItsOwnerAndItsLocalsAreDestroyed) {
    struct Case {
        const char* name;
        std::function<void(RoutineTest&)> end;
    };
    // The fixture is passed in rather than captured, because host, node and scene are replaced in
    // each round.
    const Case cases[] = {
        {"destroy the component", [](RoutineTest& t) { engine::Destroy(t.host); }},
        {"destroy the node", [](RoutineTest& t) { engine::Destroy(t.node); }},
        {"destroy a parent", [](RoutineTest& t) { engine::Destroy(t.node->Parent()); }},
        {"deactivate the node", [](RoutineTest& t) { t.node->SetActive(false); }},
        {"unload the scene", [](RoutineTest& t) { t.e->Scenes().UnloadScene(t.scene); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round works in its own scene, since the case before may have destroyed the nodes or
        // unloaded the scene.
        scene = e->Scenes().CreateScene("Case");
        e->Scenes().SetActiveScene(scene);
        engine::Node* parent = engine::Node::Create("parent");
        node = engine::Node::Create("host", parent);
        host = node->AddComponent<Host>();
        bool localsGone = false, childLocalsGone = false;
        const auto id = host->StartRoutine(host->TickForever(&localsGone, &childLocalsGone));
        testsupport::RunFrames(*e, 3);
        ASSERT_EQ(host->ticks, 3);
        // Taken while the component is alive. After the case has run, host may dangle, and only
        // this reference can tell whether it still exists.
        engine::Ref<Host> ref(host);
        c.end(*this);
        // These frames give the end time to take effect and would also show a routine that went on
        // ticking.
        testsupport::RunFrames(*e, 3);
        EXPECT_TRUE(localsGone);
        EXPECT_TRUE(childLocalsGone);
        EXPECT_FALSE(e->Routines().IsAlive(id));
        if (ref) {
            EXPECT_EQ(ref->ticks, 3);  // deactivated: alive, but never ticked again
        }
        // The unload case has already removed the scene, so it is looked up by name and not
        // through the pointer.
        if (auto* s = e->Scenes().FindScene("Case")) e->Scenes().UnloadScene(s);
    }
    EXPECT_EQ(e->Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineStoppingItselfRunsToItsNextWaitAndNoFurther) {
    bool localsGone = false;
    // The id is stored before the first frame. StopsItself reads it after its first wait, so by
    // then it is set.
    host->selfId = host->StartRoutine(host->StopsItself(&localsGone));
    ASSERT_TRUE(e->Routines().IsAlive(host->selfId));
    testsupport::RunFrames(*e, 5);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"after stop"}));
    EXPECT_TRUE(localsGone);
    EXPECT_FALSE(e->Routines().IsAlive(host->selfId));
    EXPECT_EQ(e->Routines().Count(), 0u);
}

// Destroy has been called but no frame has run since, so the component can still be reached.
// Starting on it must give the id 0, which stands for no routine.
TEST_F(RoutineTest, NoRoutineStartsOnAComponentThatIsGoing) {
    engine::Destroy(host);
    bool localsGone = false, child = false;
    EXPECT_EQ(host->StartRoutine(host->TickForever(&localsGone, &child)), 0u);
    EXPECT_EQ(e->Routines().Count(), 0u);
}

// Counts once when it starts and once for each frame after that, so n frames leave n + 1.
Routine TaskBody(int* resumes, bool* localsDestroyed) {
    Sentinel s{localsDestroyed};
    ++*resumes;
    for (;;) {
        co_await engine::NextFrame{};
        ++*resumes;
    }
}

// Fails either inside the call that starts it or two frames later, which are two different places
// for the engine to catch the exception.
Routine ThrowingTask(bool beforeFirstWait) {
    if (beforeFirstWait) throw std::runtime_error("task failed at once");
    co_await engine::WaitFrames{2};
    throw std::runtime_error("task failed later");
}

TEST_F(RoutineTest, ACancelledTaskNeverResumes) {
    int resumes = 0;
    bool localsGone = false;
    engine::CancellationToken token;
    engine::Task::Run(TaskBody(&resumes, &localsGone), token);
    testsupport::RunFrames(*e, 2);
    // One for the start and two for the frames.
    EXPECT_EQ(resumes, 3);
    token.Cancel();
    testsupport::RunFrames(*e, 5);
    EXPECT_EQ(resumes, 3);
    EXPECT_TRUE(localsGone);
    EXPECT_EQ(e->Routines().Count(), 0u);

    // A token cancelled before the start: the body never runs.
    int early = 0;
    bool earlyGone = false;
    engine::CancellationToken cancelled;
    cancelled.Cancel();
    // The 0 means that nothing was started, and the count of 0 below confirms that even the part
    // before the first wait was skipped.
    EXPECT_EQ(engine::Task::Run(TaskBody(&early, &earlyGone), cancelled), 0u);
    testsupport::RunFrames(*e, 2);
    EXPECT_EQ(early, 0);
    EXPECT_EQ(e->Routines().Count(), 0u);

    // A task is no component's: destroying components leaves it running.
    int unowned = 0;
    bool unownedGone = false;
    engine::Task::Run(TaskBody(&unowned, &unownedGone));
    engine::Destroy(node);
    testsupport::RunFrames(*e, 3);
    // The start and three frames make 4, although the node was destroyed before those frames.
    EXPECT_EQ(unowned, 4);
    // The engine's end stops it; its flags must still live when its locals go.
    e.reset();
    EXPECT_TRUE(unownedGone);
}

TEST_F(RoutineTest, AnExceptionEscapingATaskIsLogged) {
    testsupport::LogCapture logs;
    // The exception is thrown while Run is still on the stack, yet it has to end up in the log and
    // not in this test.
    engine::Task::Run(ThrowingTask(true));
    engine::Task::Run(ThrowingTask(false));
    testsupport::RunFrames(*e, 3);
    std::vector<std::string> exceptions;
    for (auto& l : logs.lines)
        if (l.type == engine::LogType::Exception) exceptions.push_back(l.text);
    // Asserted, because the next lines index both entries. Their order is that of the failures:
    // the first at the start, the second in frame 2.
    ASSERT_EQ(exceptions.size(), 2u);
    EXPECT_NE(exceptions[0].find("task failed at once"), std::string::npos);
    EXPECT_NE(exceptions[1].find("task failed later"), std::string::npos);
    EXPECT_EQ(e->Routines().Count(), 0u);
}

}  // namespace
