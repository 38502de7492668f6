/*
 * Injects touches, keys and text into a headless engine and checks what the static Input queries
 * report in the frames that follow. Injected events take effect in the next RunFrame(), so each
 * case alternates between injecting, running a frame and asking. States such as Began, Ended, key
 * down and the typed text hold for one frame, which makes the number of frames between two checks
 * part of what is tested.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct InputTest : ::testing::Test {
    // Static because it is called in the constructor's initialiser list, to build the engine
    // member itself.
    static EngineConfig Config() {
        EngineConfig c;
        c.headless = true;
        c.fixedFrameSeconds = 1.0 / 60.0;
        return c;
    }
    InputTest() : engine(Config()) {
        engine.Scenes().CreateScene("Input");
        Input::For(&engine);
    }
    Engine engine;
};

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
