#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct InputTest : ::testing::Test {
    static EngineConfig Config() {
        EngineConfig c;
        c.headless = true;
        c.fixedFrameSeconds = 1.0 / 60.0;
        return c;
    }
    InputTest() : engine(Config()) {
        engine.Scenes().CreateScene("Input");
        input = Input::For(&engine);
    }
    // Platform events as SDL delivers them (finger positions are fractions of the screen).
    enum Kind { Down, Motion, Up };
    static TouchPhase PhaseOf(Kind k) {
        return k == Down ? TouchPhase::Began : k == Motion ? TouchPhase::Moved : TouchPhase::Ended;
    }
    void Finger(Kind k, int64_t finger, float x, float y) { input->HandleFinger(finger, PhaseOf(k), x, y); }
    void Mouse(Kind k, float x, float y) { input->HandleMouse(PhaseOf(k), x, y); }
    // "id:phase" of every touch of the frame, in the list's order.
    static std::string Phases() {
        static const char* kNames[] = {"began", "moved", "stationary", "ended", "canceled"};
        std::string out;
        for (const Touch& t : Input::Touches())
            out += (out.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" + kNames[int(t.phase)];
        return out;
    }
    Engine engine;
    Input* input = nullptr;
};

TEST_F(InputTest, PlatformFingersAndTheMouseAreTouchesWithDistinctIdsInTouchDownOrder) {
    Mouse(Down, 540, 960);
    Finger(Down, 7001, 0.25f, 0.5f);
    Finger(Down, 7002, 0.75f, 0.5f);
    engine.RunFrame();
    EXPECT_EQ(Phases(), "0:began 1:began 2:began");
    EXPECT_EQ(Input::FindTouch(1)->position,
              (Vec2{270, 960}));  // fractions of the screen in reference pixels

    Finger(Motion, 7002, 0.75f, 0.25f);
    Mouse(Motion, 600, 900);
    engine.RunFrame();
    EXPECT_EQ(Phases(), "0:moved 1:stationary 2:moved");
    EXPECT_EQ(Input::FindTouch(2)->deltaPosition, (Vec2{0, -480}));

    // The mouse lifts; a new finger takes the lowest free id, and its place at the end.
    Mouse(Up, 600, 900);
    Finger(Up, 7001, 0.25f, 0.5f);
    engine.RunFrame();
    EXPECT_EQ(Phases(), "0:ended 1:ended 2:stationary");
    Finger(Down, 7003, 0.5f, 0.5f);
    Mouse(Down, 10, 10);
    engine.RunFrame();
    EXPECT_EQ(Phases(), "2:stationary 0:began 1:began");
    EXPECT_EQ(Input::FindTouch(1)->position, (Vec2{10, 10}));  // the mouse, while finger 0 is down
    // A lift of a finger the platform never put down is nothing.
    Finger(Up, 9999, 0.1f, 0.1f);
    engine.RunFrame();
    EXPECT_EQ(Phases(), "2:stationary 0:stationary 1:stationary");
}

TEST_F(InputTest, ACancelEndsEveryTouchWhereItWasAndLaterEventsOfItsFingersAreLeftOut) {
    // The app going to the background or the window losing focus cancels (the
    // event hook). Twice: after a cancel the mouse and the fingers start afresh.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Mouse(Down, 100, 100);
        engine.RunFrame();
        Mouse(Motion, 120, 100);
        Finger(Down, 5, 0.5f, 0.5f);  // down in the frame it is cancelled
        input->CancelAllTouches();
        // What the platform still sends for those fingers is left out.
        Finger(Up, 5, 0.5f, 0.5f);
        Mouse(Up, 130, 100);
        engine.RunFrame();
        // A finger that touched down this frame shows its cancel in the next one.
        EXPECT_EQ(Phases(), "0:canceled 1:began");
        EXPECT_EQ(Input::FindTouch(0)->position, (Vec2{120, 100}));  // where it was last seen
        engine.RunFrame();
        EXPECT_EQ(Phases(), "1:canceled");
        EXPECT_EQ(Input::FindTouch(1)->position, (Vec2{540, 960}));
        engine.RunFrame();
        EXPECT_EQ(Phases(), "");
        // Touches after it are new ones.
        Finger(Down, 5, 0.5f, 0.5f);
        engine.RunFrame();
        EXPECT_EQ(Phases(), "0:began");
        Finger(Up, 5, 0.5f, 0.5f);
        engine.RunFrame();
        engine.RunFrame();
    }
}

TEST_F(InputTest, ATouchShowsEachPhaseForOneFrameThenGoes) {
    Input::InjectTouch(0, TouchPhase::Began, 100, 200);
    engine.RunFrame();
    // Stops the test if the touch is missing, as the result of GetTouch() is dereferenced right
    // after.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0)->phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0)->position, (Vec2{100, 200}));

    engine.RunFrame();
    EXPECT_EQ(Input::GetTouch(0)->phase, TouchPhase::Stationary);

    Input::InjectTouch(0, TouchPhase::Moved, 110, 190);
    Input::InjectTouch(0, TouchPhase::Moved, 130, 170);  // two moves in one frame add up
    engine.RunFrame();
    EXPECT_EQ(Input::GetTouch(0)->phase, TouchPhase::Moved);
    // The delta runs from the position in the previous frame: (100, 200) to (130, 170) is (30,
    // -30), the sum of (10, -10) and (20, -20). The start position does not move along.
    EXPECT_EQ(Input::GetTouch(0)->deltaPosition, (Vec2{30, -30}));
    EXPECT_EQ(Input::GetTouch(0)->startPosition, (Vec2{100, 200}));

    Input::InjectTouch(0, TouchPhase::Ended, 130, 170);
    engine.RunFrame();
    EXPECT_EQ(Input::GetTouch(0)->phase, TouchPhase::Ended);
    engine.RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ATapWithinOneFrameStillShowsItsDownAndUp) {
    Input::InjectTouch(3, TouchPhase::Began, 50, 50);
    Input::InjectTouch(3, TouchPhase::Ended, 50, 50);
    engine.RunFrame();
    // FindTouch() looks up by finger id, here 3, while GetTouch() takes an index into the current
    // touches.
    ASSERT_NE(Input::FindTouch(3), nullptr);
    EXPECT_EQ(Input::FindTouch(3)->phase, TouchPhase::Began);
    // Both events were queued before the first frame, but the end is held back to this one, so
    // that code polling once per frame cannot miss the tap.
    engine.RunFrame();
    EXPECT_EQ(Input::FindTouch(3)->phase, TouchPhase::Ended);
    engine.RunFrame();
    EXPECT_EQ(Input::FindTouch(3), nullptr);
}

TEST_F(InputTest, QuickTapsAtOnePlaceCountUpAndFarOrLateOnesStartAgain) {
    auto tap = [&](float x, float y, int framesAfter) {
        Input::InjectTouch(0, TouchPhase::Began, x, y);
        engine.RunFrame();
        // Read while the finger is down. Index 0 is the new touch only if the last one is gone,
        // which takes two frames after its end, so framesAfter must be at least 2.
        const int count = Input::GetTouch(0)->tapCount;
        Input::InjectTouch(0, TouchPhase::Ended, x, y);
        for (int i = 0; i < framesAfter; ++i) engine.RunFrame();
        return count;
    };
    EXPECT_EQ(tap(500, 500, 3), 1);
    EXPECT_EQ(tap(510, 505, 3), 2);
    // The wait comes after the count is read, so this tap is still the third in the row. The next
    // one comes more than 40 / 60 = 0.67 s later and starts again at 1.
    EXPECT_EQ(tap(505, 500, 40), 3);  // 40 frames: past the multi-tap gap before the next
    EXPECT_EQ(tap(505, 500, 3), 1);
    EXPECT_EQ(tap(900, 100, 3), 1);  // far away
}

TEST_F(InputTest, ClaimedTouchesAreHiddenFromGameplayUntilTheyLift) {
    Input::InjectTouch(0, TouchPhase::Began, 10, 10);
    Input::InjectTouch(1, TouchPhase::Began, 20, 20);
    engine.RunFrame();
    Input::ClaimTouch(1);
    auto free = Input::UnclaimedTouches();
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0].fingerId, 0);
    Input::InjectTouch(1, TouchPhase::Ended, 20, 20);
    engine.RunFrame();
    // The one touch left is finger 0, which is still down; finger 1 is in its Ended frame and
    // keeps its claim.
    EXPECT_EQ(Input::UnclaimedTouches().size(), 1u);  // the lifting finger is still the UI's
    engine.RunFrame();
    Input::InjectTouch(1, TouchPhase::Began, 20, 20);
    engine.RunFrame();
    EXPECT_EQ(Input::UnclaimedTouches().size(), 2u);  // a new touch of that finger is free again
}

TEST_F(InputTest, KeysGoDownAndUpForOneFrameAndTextNeedsTextInput) {
    Input::InjectKey(Key::Escape, true);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    engine.RunFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    Input::InjectKey(Key::Escape, false);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));

    Input::InjectText("ignored");
    engine.RunFrame();
    // Text that arrives while text input is off is dropped and not saved up: it does not appear
    // after StartTextInput() either.
    EXPECT_EQ(Input::TextThisFrame(), "");
    Input::StartTextInput();
    Input::InjectText("नम");
    Input::InjectText("ste");
    engine.RunFrame();
    // Pieces injected before the same frame are joined in the order they arrived.
    EXPECT_EQ(Input::TextThisFrame(), "नमste");
    engine.RunFrame();
    EXPECT_EQ(Input::TextThisFrame(), "");
    Input::StopTextInput();
}

}  // namespace
}  // namespace engine
