// Drawing only on change: each kind of change draws exactly the frames it
// needs, a still scene draws none, and the loop sleeps between frames until
// the next thing is due.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipAnimation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/task/Routine.h"
#include "engine/text/FontSet.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIAssets.h"

namespace engine::test {
namespace {

constexpr int64_t kFrameMicros = 16667;

// Asks for every frame to be drawn while `frames` last (a running day does).
struct KeepsDrawing : Component {
    int frames = 0;
    void OnUpdate(float) override {
        if (frames > 0 && frames--) KeepDrawing();
    }
};

// Runs an action in the frame that sees a finger land (as a button would).
struct RunOnTap : Component {
    std::function<void()> action;
    void OnUpdate(float) override {
        const Touch* t = Input::TouchCount() > 0 ? Input::GetTouch(0) : nullptr;
        if (!action || !t || t->phase != TouchPhase::Began) return;
        auto run = std::move(action);
        action = nullptr;
        run();
    }
};

// A windowless engine that draws on change, on a clock of its own: a frame
// that has to come at once takes 1/60 s, a wait takes exactly the time the
// loop asked for. `waits` keeps each wait asked for.
struct DrawOnChangeTest : ::testing::Test {
    DrawOnChangeTest() : engine(Config(this)) {
        engine.SetTargetFrameRate(0);
        engine.Scenes().CreateScene("Test");
        auto fonts = FontSet::FromFile(
            std::string(CHAATARA_BIN_DIR) + "/Assets/GameRes/Fonts/NotoSans.fontset", CHAATARA_BIN_DIR);
        UIAssets::SetDefaultFontSet(fonts);

        Node* cam = Node::Create("Camera");
        cam->AddComponent<Camera>();
        std::vector<uint8_t> px(8 * 8 * 4, 200);
        auto tex = Texture::FromPixels(8, 8, std::move(px), "grey");
        sprite = Node::Create("Sprite");
        sprite->AddComponent<SpriteRenderer>()->sprite =
            std::make_shared<Sprite>(tex, PixelRect{0, 0, 8, 8}, Vec2{0.5f, 0.5f}, "grey", 10.0f);

        Node* root = Node::Create("Canvas");
        root->AddComponent<Canvas>()->referenceResolution = {216, 384};
        Node* box = Node::Create("Label", root);
        box->AddComponent<RectTransform>()->SetSizeDelta({200, 60});
        label = box->AddComponent<Label>();
        label->fontSize = 30;
        label->SetText("Coins 10");
        badge = Node::Create("Badge", root);
        badge->AddComponent<RectTransform>()->SetSizeDelta({40, 40});
        badge->AddComponent<Image>();
        badge->SetActive(false);
        tap = Node::Create("Tap")->AddComponent<RunOnTap>();
    }

    // A tap on a sleeping loop whose frame does `action`.
    void Tap(std::function<void()> action) {
        tap->action = std::move(action);
        Input::InjectTouch(0, TouchPhase::Began, 10, 10);
        Input::InjectTouch(0, TouchPhase::Ended, 10, 10);
    }

    static EngineConfig Config(DrawOnChangeTest* self) {
        EngineConfig c;
        c.headless = true;
        c.drawMode = DrawMode::OnChange;
        c.referenceWidth = 216;
        c.referenceHeight = 384;
        c.clock = [self] { return self->now; };
        // A platform event waiting in the queue ends a wait at once.
        c.waitForEvents = [self](int64_t timeout) {
            self->waits.push_back(timeout);
            self->now += self->eventQueued ? 1 : timeout;
        };
        return c;
    }

    // One turn of the game's loop: a frame, then the wait after it.
    void Step() {
        engine.RunFrame();
        if (engine.IdleMicros() == 0) now += kFrameMicros;
        engine.WaitForNextFrame();
    }
    // Turns until the loop has slept `sleeps` times in a row; the frames drawn meanwhile.
    int64_t DrawnUntilAsleep(int maxSteps = 600) {
        const int64_t before = engine.Counts().drawn;
        for (int i = 0; i < maxSteps; ++i) {
            const size_t waited = waits.size();
            Step();
            if (waits.size() > waited) return engine.Counts().drawn - before;
        }
        ADD_FAILURE() << "the loop never slept";
        return -1;
    }

    int64_t now = 1000000;
    std::vector<int64_t> waits;
    bool eventQueued = false;
    Engine engine;
    Node* sprite = nullptr;
    Label* label = nullptr;
    Node* badge = nullptr;
    RunOnTap* tap = nullptr;
};

TEST_F(DrawOnChangeTest, AStillSceneIsDrawnOnceAndThenTheLoopSleeps) {
    EXPECT_EQ(DrawnUntilAsleep(), 1);
    const int64_t run = engine.Counts().run;
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(engine.Counts().drawn, 1);
    // Nothing is due: each wait is the longest there is, and the clock keeps real time.
    EXPECT_EQ(engine.Counts().run - run, 10);
    EXPECT_EQ(waits.back(), 1000000);
    // Each wait counts in full on the game's clock (the cut of a stalled step does not apply).
    EXPECT_GT(Time::UnscaledTimeSinceStart(), 9.0);

    // Still, but in constant motion by its own account: each of its frames is drawn.
    Node::Create("Day")->AddComponent<KeepsDrawing>()->frames = 12;
    EXPECT_EQ(DrawnUntilAsleep(), 12);
}

TEST_F(DrawOnChangeTest, EachChangeATapMakesDrawsTheFramesItNeedsAndNoMore) {
    ASSERT_EQ(DrawnUntilAsleep(), 1);
    struct Case {
        const char* what;
        std::function<void()> change;
        int64_t minFrames, maxFrames;
    };
    const Case cases[] = {
        // 0.5 s of movement at 60 frames a second, started on a loop that
        // slept: a frame for each step that moves the sprite by a pixel (the
        // first step is short; the eased end moves less than a pixel a frame).
        {"a tween", [&] { Tweens::MoveLocalX(sprite, 5, 0.5f); }, 25, 31},
        {"an animation clip",
         [&] {
             auto* anim = sprite->AddComponent<ClipAnimation>();
             AnimationClip clip;
             clip.name = "Bob";
             clip.length = 0.5f;
             clip.tracks.push_back({"", ClipProperty::Position, {{0, {0, 0}}, {1, {0, 4}}}});
             anim->clips.push_back(clip);
             anim->Play("Bob");
         },
         29, 31},
        {"a label's text", [&] { label->SetText("Coins 20"); }, 1, 1},
        {"the same text again", [&] { label->SetText("Coins 20"); }, 0, 0},
        {"a node shown", [&] { badge->SetActive(true); }, 1, 1},
        {"a node hidden", [&] { badge->SetActive(false); }, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tap(c.change);
        const int64_t drawn = DrawnUntilAsleep();
        EXPECT_GE(drawn, c.minFrames);
        EXPECT_LE(drawn, c.maxFrames);
    }
}

TEST_F(DrawOnChangeTest, WhatMovesSlowerThanAPixelAFrameKeepsTheLoopAwakeUntilItEnds) {
    ASSERT_EQ(DrawnUntilAsleep(), 1);
    struct Case {
        const char* what;
        std::function<void()> start;
    };
    // One second each, a picture that changes only every few frames.
    const Case cases[] = {
        {"a slow fade", [&] { badge->GetComponent<Image>()->CrossFadeAlpha(0.97f, 1.0f, true); }},
        {"a slow tween", [&] { Tweens::MoveLocalX(sprite, 0.3f, 1.0f); }},
    };
    badge->SetActive(true);
    ASSERT_GE(DrawnUntilAsleep(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tap(c.start);
        const size_t waited = waits.size();
        for (int i = 0; i < 55; ++i) Step();
        EXPECT_EQ(waits.size(), waited) << "the loop slept while it moved";
        EXPECT_GE(DrawnUntilAsleep(), 0);
    }
}

Routine WaitThenShow(Node* node, double* shownAt) {
    co_await WaitSeconds{1.5f};
    node->SetActive(true);
    *shownAt = Time::UnscaledTimeSinceStart();
}

TEST_F(DrawOnChangeTest, AWaitOfOneAndAHalfSecondsWakesTheLoopOnTimeWithoutInput) {
    ASSERT_EQ(DrawnUntilAsleep(), 1);
    double start = -1, shownAt = -1;
    Tap([&] {
        start = Time::UnscaledTimeSinceStart();
        engine.Routines().Start(WaitThenShow(badge, &shownAt));
    });
    const int64_t drawn = engine.Counts().drawn;
    for (int i = 0; i < 8 && shownAt < 0; ++i) Step();
    ASSERT_GE(start, 0);
    const int64_t run = engine.Counts().run;
    ASSERT_GE(shownAt, 0) << "the routine never resumed";
    EXPECT_NEAR(shownAt - start, 1.5, 1.0 / 60);
    DrawnUntilAsleep();
    EXPECT_EQ(engine.Counts().drawn - drawn, 1);  // the badge, drawn once
    EXPECT_LE(run, 12) << "asleep most of the 1.5 s";
}

TEST_F(DrawOnChangeTest, InputKeepsTheLoopAwakeAndAHiddenAppDrawsNothing) {
    ASSERT_EQ(DrawnUntilAsleep(), 1);
    Input::InjectTouch(0, TouchPhase::Began, 10, 10);
    Step();
    Step();
    EXPECT_EQ(engine.IdleMicros(), 0) << "a finger is down";
    Input::InjectTouch(0, TouchPhase::Ended, 10, 10);
    DrawnUntilAsleep();

    engine.HandleAppEvent(AppEvent::WillEnterBackground);
    Tap([&] {
        label->SetText("Coins 30");
        Tweens::MoveLocalX(sprite, -5, 0.5f);
    });
    const int64_t drawn = engine.Counts().drawn;
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(engine.Counts().drawn, drawn);
    EXPECT_GT(engine.IdleMicros(), 0) << "hidden, even what moves waits";

    engine.HandleAppEvent(AppEvent::DidEnterForeground);
    Step();
    EXPECT_EQ(engine.Counts().drawn, drawn + 1) << "back in front, the frame is drawn at once";
}

TEST_F(DrawOnChangeTest, APlatformEventThatEndsASleepIsHandledEvenWhileHidden) {
    ASSERT_EQ(DrawnUntilAsleep(), 1);
    int handled = 0;
    const int hook = engine.AddEventHook([&](const SDL_Event&) {
        ++handled;
        eventQueued = false;
    });
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        if (hidden) engine.HandleAppEvent(AppEvent::WillEnterBackground);
        for (int i = 0; i < 3; ++i) Step();  // asleep
        handled = 0;
        eventQueued = true;
        Engine::WakeFromAnyThread();
        for (int i = 0; i < 6 && handled == 0; ++i) Step();
        EXPECT_EQ(handled, 1) << "the event stayed in the queue";
    }
    engine.RemoveEventHook(hook);
}

}  // namespace
}  // namespace engine::test
