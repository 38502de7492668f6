/*
 * Drives timers step by step and checks in which step each callback runs. The recording callbacks
 * append strings such as "tick(0.5)@526" to one shared list, so a single comparison covers the
 * kind of call, its value, its step and the order. Tests either call Step through the fixture's
 * counter or let engine frames advance the timers. Both ways act on the one TimerManager instance,
 * so timers must be stopped before the objects their callbacks refer to are used again or go away.
 * The last test builds its own engine on a fake clock to see how long the loop sleeps before a
 * timer is due.
 */
#include "framework/TimerManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../engine/core/EngineTestSupport.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace {

using Orlenta::Timer;
using Orlenta::TimerManager;

// One step is 0.02 s, so 50 steps make a second; the step numbers expected below depend on this.
constexpr int64_t kStep = engine::Time::kFixedStepMicros;

class TimerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Orlenta::ReferencePool::Clear();
        tm = TimerManager::Instance();
        tm->StopAll();
    }
    // Recorded callbacks hold a pointer to the fixture, so the timers are stopped while it still
    // exists.
    void TearDown() override { tm->StopAll(); }
    // Runs fixed steps, numbering them from 1 for the callbacks' records.
    void Steps(int n) {
        // The counter goes up before Step runs, so a callback reads the number of the step it is
        // in, and the first one is 1.
        for (int i = 0; i < n; ++i) {
            ++step;
            tm->Step(kStep);
        }
    }
    // The tag is captured by value because the returned function outlives the argument; the
    // fixture is captured by pointer, so the function must not be called after the test.
    std::function<void(float)> RecordTicks(const std::string& tag) {
        return
            [this, tag](float v) { calls.push_back(tag + "tick(" + Num(v) + ")@" + std::to_string(step)); };
    }
    std::function<void()> Record(const std::string& what) {
        return [this, what] { calls.push_back(what + "@" + std::to_string(step)); };
    }
    // %g keeps six significant digits, so 0.2f prints as "0.2" and not with its binary rounding
    // error.
    static std::string Num(float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v);
        return buf;
    }
    int step = 0;
    std::vector<std::string> calls;
    // Declared before the scene, whose initializer already uses the engine.
    std::unique_ptr<engine::Engine> e = testsupport::MakeEngine();
    engine::Scene* scene = e->Scenes().CreateScene("Test");
    TimerManager* tm = nullptr;
};

TEST_F(TimerManagerTest, AnEndlessTimerTicksZeroAtOnceThenItsIntervalForEver) {
    const int32_t id = tm->StartTimer(0, 0, 1, RecordTicks(""), nullptr, nullptr);
    EXPECT_TRUE(calls.empty());  // nothing runs inside StartTimer
    // The extra step is needed because tick(0) falls in step 1: the 60th tick(1) is then due in
    // step 1 + 50 * 60 = 3001, which makes 61 calls.
    Steps(50 * 60 + 1);          // one minute of game time
    ASSERT_EQ(calls.size(), 61u);
    EXPECT_EQ(calls[0], "tick(0)@1");
    for (size_t i = 1; i < calls.size(); ++i) EXPECT_EQ(calls[i], "tick(1)@" + std::to_string(1 + 50 * i));
    EXPECT_TRUE(tm->IsLive(id));
}

TEST_F(TimerManagerTest, ATwoSecondTimerEndsInItsHundredthStepAndIsGoneAfterIt) {
    // Captured by reference, since the id is known only after StartTimer returns; the end callback
    // reads it much later, in step 100.
    int32_t id = 0;
    bool liveDuringEnd = false;
    id = tm->StartTimer(2, 0, 0.02f, nullptr, Record("start"), [&] {
        calls.push_back("end@" + std::to_string(step));
        liveDuringEnd = tm->IsLive(id);
    });
    // 2 s are 100 steps, so after 99 the timer must still be live.
    Steps(99);
    EXPECT_EQ(calls, (std::vector<std::string>{"start@1"}));
    EXPECT_TRUE(tm->IsLive(id));
    Steps(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start@1", "end@100"}));
    EXPECT_TRUE(liveDuringEnd);  // removed at the end of the step
    EXPECT_FALSE(tm->IsLive(id));
    Steps(200);
    EXPECT_EQ(calls.size(), 2u);
    // Dead ids are ignored.
    tm->Pause(id);
    tm->Resume(id);
    // None of the three calls may bring the timer back, so the count stays at 0.
    tm->StopTimer(id);
    EXPECT_EQ(tm->Count(), 0u);
}

TEST_F(TimerManagerTest, DelayStartAndEndFollowTheirOrder) {
    struct Case {
        float duration, delay, interval;
        std::vector<std::string> expected;  // over 80 steps
    };
    // Each expected step is the delay plus the time since the start, divided by 0.02 s. In the
    // third case 1.5 s gives step 75 and 0.1 s more gives step 80, the last one run; its 5 s
    // interval leaves no room for a second tick. In the fourth, 1 s after step 2 is step 52, and
    // the next tick would be step 102.
    const Case cases[] = {
        // Start after 0.5 s (step 25), end after 0.5 s more (step 50); ticks each 0.2 s after the start.
        {0.5f, 0.5f, 0.2f, {"start@25", "tick(0)@25", "tick(0.2)@35", "tick(0.2)@45", "end@50"}},
        // Duration reached in the step of the start: start, tick(0), end in that order.
        {0.02f, 0, 0.02f, {"start@1", "tick(0)@1", "end@1"}},
        {0.1f, 1.5f, 5, {"start@75", "tick(0)@75", "end@80"}},
        // A duration of 0 or less never ends.
        {-1, 0.04f, 1, {"start@2", "tick(0)@2", "tick(1)@52"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        calls.clear();
        step = 0;
        tm->StartTimer(c.duration, c.delay, c.interval, RecordTicks(""), Record("start"), Record("end"));
        Steps(80);
        EXPECT_EQ(calls, c.expected);
        // The case with a negative duration never ends by itself, and a timer left running would
        // write into the next case's records.
        tm->StopAll();
    }
}

TEST_F(TimerManagerTest, IntervalsBelowOneStepAreRaisedToIt) {
    const std::pair<float, float> cases[] = {
        {0, 0.02f}, {0.001f, 0.02f}, {-3, 0.02f}, {0.02f, 0.02f}, {0.5f, 0.5f}};
    for (auto [asked, used] : cases) {
        SCOPED_TRACE(asked);
        calls.clear();
        step = 0;
        const int32_t id = tm->StartTimer(0, 0, asked, RecordTicks(""), nullptr, nullptr);
        // Reads the interval actually stored, which for 0, 0.001 and -3 differs from the one asked
        // for.
        EXPECT_FLOAT_EQ(tm->Find(id)->TimeInverval(), used);
        Steps(3);
        // Three steps tell the two groups apart: a 0.02 s interval ticks again in steps 2 and 3,
        // while one of 0.5 s is not due before step 26. The tick's argument is the raised
        // interval, not the requested one.
        if (used == 0.02f)
            EXPECT_EQ(calls, (std::vector<std::string>{"tick(0)@1", "tick(0.02)@2", "tick(0.02)@3"}));
        else
            EXPECT_EQ(calls, (std::vector<std::string>{"tick(0)@1"}));
        tm->StopTimer(id);
    }
}

TEST_F(TimerManagerTest, APausedTimerKeepsItsTimeAndEndsOnItsOwnClockAfterResume) {
    const int32_t id = tm->StartTimer(1, 0, 0.5f, RecordTicks(""), nullptr, Record("end"));
    Steps(10);
    tm->Pause(id);
    EXPECT_FALSE(tm->Find(id)->Running);
    // These steps move the counter from 10 to 510 but must add nothing to the timer's 0.2 s.
    Steps(500);
    EXPECT_TRUE(tm->IsLive(id));
    EXPECT_FLOAT_EQ(tm->Find(id)->Elapsed(), 0.2f);
    tm->Resume(id);
    // The last tick was in step 1, so 9 of the 25 steps to the next had passed at the pause; the
    // other 16 end in step 510 + 16 = 526. The end needs 40 more steps, hence 550.
    Steps(40);
    // 0.2 s before the pause, 0.8 s after it; the tick counts on from 0.18 s.
    EXPECT_EQ(calls, (std::vector<std::string>{"tick(0)@1", "tick(0.5)@526", "end@550"}));
    EXPECT_FALSE(tm->IsLive(id));
}

TEST_F(TimerManagerTest, IdsStartAtOneAndAreNeverReused) {
    // The counter is static and shared with other tests; SetUp has already stopped the timers, so
    // no live id can clash with the restarted numbers.
    Timer::idIndex = 0;  // as at the start of a run
    const int32_t a = tm->StartTimer(0.02f, 0, 0, nullptr, nullptr, nullptr);
    const int32_t b = tm->StartTimer(0, 0, 0, nullptr, nullptr, nullptr);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    Steps(1);  // a ends
    tm->StopTimer(b);
    // By now no timer is left, yet the next id must be 3: ids follow the counter, not the number
    // of live timers.
    tm->StopAll();
    EXPECT_EQ(tm->StartTimer(0, 0, 0, nullptr, nullptr, nullptr), 3);
}

// Callbacks that stop and start timers during the walk. The pool is empty at
// the start, so a record given back in a callback is the one the next
// StartTimer takes.
TEST_F(TimerManagerTest, ARecordReusedInsideAStepIsNotAdvancedOrStoppedByThatStep) {
    struct Case {
        const char* name;
        // 0.06 s are three steps, so the victim would end in step 3, the very step in which the
        // actor stops it.
        bool victimEndsThisStep;  // the stopped timer would have ended in this step
        bool stopOwn;             // the callback stops its own timer instead of a later one
    };
    const Case cases[] = {
        {"stop a later timer", false, false},
        {"stop a later timer due to end", true, false},
        {"stop the own timer", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tm->StopAll();
        // Comes after StopAll, because stopped timers give their records back to the pool and it
        // has to be empty for the reuse below to be certain.
        Orlenta::ReferencePool::Clear();
        calls.clear();
        step = 0;
        int32_t victim = 0, fresh = 0, actor = 0;
        const Timer* victimRecord = nullptr;
        actor = tm->StartTimer(
            0, 0, 0.02f,
            [&](float) {
                // The actor ticks in every step; acting in step 3 gives the timers two ordinary
                // steps first.
                if (step != 3) return;
                tm->StopTimer(c.stopOwn ? actor : victim);
                fresh = tm->StartTimer(0.04f, 0, 0.02f, RecordTicks("fresh"), Record("fresh start"),
                                       Record("fresh end"));
            },
            nullptr, nullptr);
        victim = tm->StartTimer(c.victimEndsThisStep ? 0.06f : 10, 0, 0.02f, nullptr, nullptr,
                                Record("victim end"));
        // Kept to compare addresses later: the record's id changes when the new timer takes it
        // over.
        victimRecord = tm->Find(c.stopOwn ? actor : victim);
        Steps(3);
        ASSERT_NE(fresh, 0);
        // Fatal on failure, because the checks that follow mean nothing unless the record was
        // really reused.
        ASSERT_EQ(tm->Find(fresh), victimRecord);  // the same record, under a new id
        const Timer* f = tm->Find(fresh);
        // Also shows that the stopped victim did not call its end in step 3.
        EXPECT_TRUE(calls.empty());  // not started in the step that created it
        EXPECT_FALSE(f->Start);
        EXPECT_EQ(f->Elapsed(), 0);
        EXPECT_TRUE(f->Running);
        // The new timer lasts 0.04 s, two steps, counted from step 4, so it ends in step 5.
        Steps(2);
        EXPECT_EQ(calls, (std::vector<std::string>{"fresh start@4", "freshtick(0)@4", "freshtick(0.02)@5",
                                                   "fresh end@5"}));
        EXPECT_FALSE(tm->IsLive(fresh));
    }
}

TEST_F(TimerManagerTest, ATimerStoppedByAnEarlierCallbackIsSkippedInThatStep) {
    int32_t second = 0;
    tm->StartTimer(
        0, 0, 0.02f,
        [&](float) {
            // The timer started first is called first, so in step 2 the second one is stopped
            // before its own tick is reached and only its tick from step 1 remains.
            if (step == 2) tm->StopTimer(second);
        },
        nullptr, nullptr);
    second = tm->StartTimer(0, 0, 0.02f, RecordTicks("second"), nullptr, nullptr);
    Steps(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"secondtick(0)@1"}));
    EXPECT_FALSE(tm->IsLive(second));
}

// An empty component that exists only to be destroyed while a timer refers to it.
class Owner : public engine::Component {};

TEST_F(TimerManagerTest, ATimerOfADestroyedOwnerNeverCallsBack) {
    auto* owner = engine::Node::Create("owner")->AddComponent<Owner>();
    const int32_t id = tm->StartTimer(1, 0, 0.02f, RecordTicks(""), Record("start"), Record("end"),
                                      engine::Ref<engine::Object>(owner));
    // The control: the same timer without an owner. Its ticks prove that steps did run, so the
    // silence of the owned timer is not just a stopped clock.
    tm->StartTimer(1, 0, 0.02f, RecordTicks("other"), nullptr, nullptr);
    engine::Destroy(owner);
    e->RunFrame();  // the destroy goes at the end of this frame (no fixed step in the first 1/60 s)
    ASSERT_EQ(calls.size(), 0u);
    // 120 frames are two seconds, well past the 1 s at which the owned timer would have ended.
    testsupport::RunFrames(*e, 120);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& s) { return !s.starts_with("other"); }),
              0);
    EXPECT_FALSE(tm->IsLive(id));
    EXPECT_FALSE(calls.empty());
}

TEST_F(TimerManagerTest, TimersRunOnTheEnginesFixedStepAndStandStillAtTimeScaleZero) {
    const int32_t id = tm->StartTimer(1, 0, 0.02f, nullptr, nullptr, [&] {
        calls.push_back("end@frame" + std::to_string(engine::Time::FrameCount()));
    });
    testsupport::RunFrames(*e, 30);  // 0.5 s
    engine::Time::SetTimeScale(0);
    // Frames go on counting at time scale 0, so the end is expected in frame 30 + 600 + 30 = 660
    // although only one second of game time has passed.
    testsupport::RunFrames(*e, 600);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(tm->Find(id)->Elapsed(), 0.5f);
    engine::Time::SetTimeScale(1);
    testsupport::RunFrames(*e, 30);
    EXPECT_EQ(calls, (std::vector<std::string>{"end@frame660"}));
}

TEST_F(TimerManagerTest, ACallbackThatThrowsIsLoggedAndTheTimerGoesOn) {
    testsupport::LogCapture logs;
    int ticks = 0;
    const int32_t repeating = tm->StartTimer(
        0, 0, 0.1f,
        [&](float) {
            if (++ticks == 1) throw std::runtime_error("tick failed");
        },
        nullptr, nullptr);
    int ends = 0;
    const int32_t ending = tm->StartTimer(0.5f, 0, 1, nullptr, nullptr, [&] {
        ++ends;
        throw std::runtime_error("end failed");
    });
    Steps(100);  // two seconds
    // An interval of 0.1 s is five steps, so ticks fall in steps 1, 6 and so on up to 96: twenty
    // in all, the first of which throws.
    EXPECT_GE(ticks, 20);
    EXPECT_TRUE(tm->IsLive(repeating));
    // A throwing end callback must not keep its timer alive, or it would be called again in a
    // later step.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(tm->IsLive(ending));
    // One error for the first tick and one for the end.
    EXPECT_EQ(logs.CountOfType(engine::LogType::Error), 2u);
}

}  // namespace

// The game's loop sleeps while nothing moves; a timer's next call wakes it.
TEST(TimerManagerWakeTest, ATimerDueInOneAndAHalfSecondsWakesASleepingLoopOnTime) {
    int64_t now = 0;
    std::vector<int64_t> waits;
    engine::EngineConfig config;
    config.headless = true;
    config.drawMode = engine::DrawMode::OnChange;
    config.clock = [&now] { return now; };
    // Stands in for sleeping: the fake clock jumps ahead by the requested timeout, so the test
    // takes no real time and the length of each wait is on record.
    config.waitForEvents = [&](int64_t timeout) {
        waits.push_back(timeout);
        now += timeout;
    };
    engine::Engine e(config);
    e.SetTargetFrameRate(0);
    e.Scenes().CreateScene("Test");
    TimerManager* tm = TimerManager::Instance();
    ASSERT_NE(tm, nullptr);
    double firedAt = -1;
    // The duration of 0 makes the timer endless, so only the start callback, due after the 1.5 s
    // delay, can set firedAt.
    tm->StartTimer(
        0, 1.5f, 0, nullptr, [&firedAt] { firedAt = engine::Time::UnscaledTimeSinceStart(); }, nullptr);
    // The limit of 20 rounds keeps a timer that never fires from hanging the test.
    for (int i = 0; i < 20 && firedAt < 0; ++i) {
        e.RunFrame();
        if (e.IdleMicros() == 0) now += 16667;  // a frame that must come at once takes 1/60 s
        e.WaitForNextFrame();
    }
    ASSERT_GE(firedAt, 0) << "the timer never fired";
    // The tolerance is two fixed steps.
    EXPECT_NEAR(firedAt, 1.5, 0.04);  // on the fixed step that reaches 1.5 s
    // A loop awake at 60 frames a second would need about 90 frames to cover 1.5 s.
    EXPECT_LE(e.Counts().run, 8) << "the loop was awake most of the wait";
    ASSERT_FALSE(waits.empty());
    EXPECT_GT(waits.back(), 100000) << "it slept right up to the timer";
    // The endless timer's callback refers to a local variable, so it must not outlive this
    // function.
    tm->StopAll();
}
