#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/EngineTestSupport.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Ease;
using engine::Node;
using engine::Time;
using engine::Tweens;
using engine::Vec3;

// A driven clock of 20 frames a second: every frame is exactly 0.05 s.
class TweenTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Engine> e = testsupport::MakeEngine(0.05);
    engine::Scene* scene = e->Scenes().CreateScene("Tween");
    Node* node = Node::Create("target");

    void Frames(int n) { testsupport::RunFrames(*e, n); }
    float X() const { return node->LocalPosition().x; }
};

struct TimingCase {
    const char* name;
    float timeScale;
    bool unscaled;
    Ease ease;
    float expectedAtHalfSecond;  // of a 1 s move from 0 to 10
};

TEST_F(TweenTest, ProgressFollowsTheChosenClockAndEase) {
    const TimingCase cases[] = {
        {"scaled, linear", 1, false, Ease::Linear, 5},
        {"scaled, default ease (out-quad)", 1, false, engine::kDefaultEase, 7.5f},
        {"scaled at time scale 0 stands still", 0, false, Ease::Linear, 0},
        {"unscaled at time scale 0 runs on", 0, true, Ease::Linear, 5},
        {"scaled at half speed", 0.5f, false, Ease::Linear, 2.5f},
        {"unscaled ignores half speed", 0.5f, true, Ease::Linear, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        node->SetLocalPosition({0, 0, 0});
        Time::SetTimeScale(c.timeScale);
        int completions = 0;
        engine::Tween t = Tweens::MoveLocalX(node, 10, 1.0f);
        if (c.ease != engine::kDefaultEase) t.SetEase(c.ease);
        t.SetUnscaledTime(c.unscaled).OnComplete([&] { ++completions; });
        Frames(10);
        EXPECT_NEAR(X(), c.expectedAtHalfSecond, 1e-4);
        EXPECT_EQ(completions, 0);
        t.Kill();
        EXPECT_FALSE(t.IsActive());
        Time::SetTimeScale(1);
    }
}

TEST_F(TweenTest, CompletesExactlyOnTimeWithTheEndValueAndOneCallback) {
    // A delay and a frame time that does not divide evenly in binary (0.05):
    // the end must come on the frame the clock says, not one later.
    int completions = 0;
    float xAtCompletion = -1;
    engine::Tween t = Tweens::MoveLocal(node, {4, -2, 1}, 0.6f).SetDelay(0.4f).OnComplete([&] {
        ++completions;
        xAtCompletion = X();
    });
    Frames(8);  // 0.4 s: the delay is over, nothing has moved yet
    EXPECT_EQ(node->LocalPosition(), (Vec3{0, 0, 0}));
    Frames(11);  // 0.95 s
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completions, 0);
    Frames(1);  // 1.0 s
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(xAtCompletion, 4);
    EXPECT_EQ(node->LocalPosition(), (Vec3{4, -2, 1}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    Frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheTweenStartsNotWhenItIsMade) {
    Tweens::MoveLocalX(node, 10, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(5);
    node->SetLocalPosition({6, 0, 0});  // moved by someone else during the delay
    Frames(5);                          // 0.5 s: starts from 6
    Frames(5);                          // half way
    EXPECT_NEAR(X(), 8, 1e-4);
}

TEST_F(TweenTest, SequenceAppendJoinIntervalAndCallbackKeepTheirPlaces) {
    std::vector<std::string> log;
    auto at = [&](const char* what) {
        log.push_back(std::string(what) + "@" + std::to_string(Time::FrameCount()));
    };
    engine::Sequence s = Tweens::MakeSequence();
    s.Append(Tweens::MoveLocalX(node, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { at("x"); }))
        .Join(Tweens::ScaleY(node, 2, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { at("callback"); })
        .Append(Tweens::MoveLocalY(node, 3, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { at("done"); });
    EXPECT_FLOAT_EQ(s.FullDuration(), 1.25f);

    Frames(5);  // 0.25 s: x half way, the joined scale done
    EXPECT_NEAR(X(), 0.5f, 1e-4);
    EXPECT_NEAR(node->LocalScale().y, 2, 1e-4);
    Frames(10);  // 0.75 s: x done at 0.5, interval over, callback, y not moved yet
    EXPECT_NEAR(node->LocalPosition().y, 0, 1e-4);
    Frames(5);  // 1.0 s
    EXPECT_NEAR(node->LocalPosition().y, 1.5f, 1e-4);
    Frames(5);  // 1.25 s
    EXPECT_EQ(node->LocalPosition(), (Vec3{1, 3, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"x@10", "callback@15", "done@25"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrPlayBack) {
    {
        SCOPED_TRACE("a sequence restarted twice");
        int callbacks = 0, completions = 0;
        engine::Sequence s = Tweens::MakeSequence();
        s.Append(Tweens::MoveLocalX(node, 2, 0.5f).SetEase(Ease::Linear))
            .AppendCallback([&] { ++callbacks; })
            .SetLoops(3)
            .OnComplete([&] { ++completions; });
        EXPECT_FLOAT_EQ(s.FullDuration(), 1.5f);
        Frames(10);  // end of the first loop
        EXPECT_EQ(callbacks, 1);
        Frames(5);  // half of the second: started again from 0
        EXPECT_NEAR(X(), 1, 1e-4);
        Frames(15);
        EXPECT_EQ(callbacks, 3);
        EXPECT_EQ(completions, 1);
        EXPECT_FLOAT_EQ(X(), 2);
        EXPECT_FALSE(s.IsActive());
    }
    {
        SCOPED_TRACE("a tween played forth and back");
        node->SetLocalPosition({0, 0, 0});
        engine::Tween t =
            Tweens::MoveLocalX(node, 4, 0.5f).SetEase(Ease::Linear).SetLoops(2, engine::LoopType::Yoyo);
        Frames(15);  // half way back
        EXPECT_NEAR(X(), 2, 1e-4);
        Frames(5);
        EXPECT_FLOAT_EQ(X(), 0);
        EXPECT_FALSE(t.IsActive());
    }
    {
        SCOPED_TRACE("forever until killed");
        node->SetLocalPosition({0, 0, 0});
        engine::Tween t = Tweens::MoveLocalX(node, 1, 0.2f).SetLoops(-1).SetId(5);
        Frames(100);
        EXPECT_TRUE(t.IsActive());
        EXPECT_TRUE(Tweens::IsTweening(5));
        EXPECT_EQ(Tweens::Kill(5), 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, KillAndCompleteById) {
    Node* other = Node::Create("other");
    int completions = 0;
    Tweens::MoveLocalX(node, 10, 1).SetId(7).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Tweens::ScaleX(node, 3, 1).SetId(7).OnComplete([&] { ++completions; });
    engine::Tween keep = Tweens::MoveLocalX(other, 10, 1).SetId(8).SetEase(Ease::Linear);
    Frames(4);  // 0.2 s

    EXPECT_EQ(Tweens::Kill(7), 2);
    EXPECT_NEAR(X(), 2, 1e-4);  // stopped where it was
    Frames(10);
    EXPECT_NEAR(X(), 2, 1e-4);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(keep.IsActive());
    EXPECT_EQ(Tweens::Kill(7), 0);

    // Complete jumps to the end and runs the callback; a tween with the same
    // id started from that callback is not caught by the same call (the
    // press-and-release idiom of buttons).
    engine::Tween next;
    keep.OnComplete([&] { next = Tweens::ScaleX(other, 2, 0.2f).SetId(8); });
    EXPECT_EQ(Tweens::Complete(8), 1);
    EXPECT_FLOAT_EQ(other->LocalPosition().x, 10);
    ASSERT_TRUE(next.IsValid());
    EXPECT_TRUE(next.IsActive());
    Frames(4);
    EXPECT_FLOAT_EQ(other->LocalScale().x, 2);
}

TEST_F(TweenTest, ATweenGoesWithItsTarget) {
    int completions = 0, callbacks = 0;
    engine::Tween t = Tweens::MoveLocalX(node, 10, 1).OnComplete([&] { ++completions; });
    Node* walker = Node::Create("walker");
    engine::Sequence s = Tweens::MakeSequence();
    s.Append(Tweens::MoveLocalX(walker, 5, 0.5f))
        .Append(Tweens::Scale(walker, 1.5f, 0.2f))
        .AppendCallback([&] { ++callbacks; });
    Frames(4);
    engine::Destroy(node);
    engine::Destroy(walker);
    Frames(30);  // would have finished both by now
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    // Handles outlive their tweens and their targets harmlessly.
    t.SetEase(Ease::Linear).Kill(true);
    s.Complete();
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ASequenceCanKillItselfFromItsOwnCallback) {
    engine::Sequence s = Tweens::MakeSequence();
    int after = 0;
    s.AppendCallback([&] { s.Kill(); }).Append(Tweens::MoveLocalX(node, 1, 0.1f)).AppendCallback([&] {
        ++after;
    });
    Frames(5);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(after, 0);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(TweenTest, UiAndSpriteTargets) {
    Node* canvasNode = Node::Create("Canvas");
    canvasNode->AddComponent<engine::Canvas>();
    auto* group = canvasNode->AddComponent<engine::CanvasGroup>();
    Node* panel = Node::Create("panel", canvasNode);
    engine::RectTransform* rect = engine::EnsureRect(panel);
    auto* image = panel->AddComponent<engine::Image>();
    image->color = {1, 0, 0, 1};
    auto* sprite = node->AddComponent<engine::SpriteRenderer>();

    Tweens::AnchorPos(rect, {100, -50}, 0.5f).SetEase(Ease::Linear);
    Tweens::AnchorPosY(rect, 20, 0.25f);  // the later tween of the same axis wins where both run
    Tweens::Fade(group, 0, 0.5f).SetEase(Ease::Linear);
    Tweens::Fade(image, 0.5f, 0.5f);
    Tweens::ColorTo(sprite, engine::Color{0, 0, 1, 0.5f}, 0.5f).From(engine::Color{0, 1, 0, 1});
    Frames(5);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
    Frames(5);
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vec2{100, -50}));
    EXPECT_EQ(group->alpha, 0);
    // Only the alpha of the image moved.
    EXPECT_EQ(image->color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(sprite->color, (engine::Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(panel->LocalPosition().x, 100);  // the node moved with its anchored position
}

TEST_F(TweenTest, NothingIsMadeForAMissingTarget) {
    testsupport::LogCapture log;
    engine::Tween t = Tweens::MoveLocal(nullptr, {1, 1, 1}, 1);
    EXPECT_FALSE(t.IsValid());
    t.SetId(3).OnComplete([] {});
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 1u);
    // A tween already running cannot join a sequence.
    engine::Tween running = Tweens::MoveLocalX(node, 1, 1);
    Frames(1);
    engine::Sequence s = Tweens::MakeSequence();
    s.Append(running);
    EXPECT_FLOAT_EQ(s.FullDuration(), 0);
    EXPECT_TRUE(running.IsActive());
}

}  // namespace
