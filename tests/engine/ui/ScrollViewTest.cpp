/*
 * Drags a vertical scroll view with a simulated finger and follows the content's anchored y, which
 * is 0 at the top and 2400 at the bottom (3000 of content less the 600 view). Drag plays a whole
 * gesture and returns just after the release; the tests then run frames and watch the content
 * coast, stop, spring back or stay clamped.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UiTestUtil.h"
#include "engine/core/Time.h"

namespace engine::test {
namespace {

// A 600 x 600 view over a 600 x 3000 column whose top starts at the view's top.
struct ScrollViewTest : UiFixture {
    ScrollViewTest() {
        Image* v = Panel("View", root, {0, 0}, {600, 600});
        v->GetNode()->AddComponent<RectMask>();
        view = v->GetNode()->AddComponent<ScrollView>();
        view->horizontal = false;
        Node* c = Node::Create("Content", v->GetNode());
        content = EnsureRect(c);
        // The anchors follow the view's top edge and the pivot is the content's top, so the
        // anchored y reads directly as the distance scrolled. The width delta of 0 keeps the
        // content as wide as the view.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 3000});
        content->SetAnchoredPosition({0, 0});
        view->content = Ref<RectTransform>(content);
        Frames();
    }
    // Moves in equal parts, one per frame, and lifts without a rest, so the finger is still at
    // speed at the release. 300 px in 5 steps is 60 px a frame, or 3600 px a second.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Touch(0, TouchPhase::Began, Screen(from));
        Frames();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            Touch(0, TouchPhase::Moved, Screen({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
            Frames();
        }
        Touch(0, TouchPhase::Ended, Screen(to));
        Frames();
    }
    ScrollView* view;
    RectTransform* content;
};

TEST_F(ScrollViewTest, AFlingCoastsSlowsDownAndStops) {
    Drag({0, -200}, {0, 100}, 5);  // 300 px up in 5 frames
    const float released = content->AnchoredPosition().y;
    EXPECT_GE(released, 300);  // the finger's 300 px, and the first coasting step
    EXPECT_GT(view->Velocity().y, 1000);
    // The huge first value lets the first coasting step pass the check for slowing down.
    float last = released, lastStep = 1e9f;
    int frames = 0;
    // The speed must become exactly 0, not just small. The limit of 600 frames, ten seconds, keeps
    // an endless coast from hanging the test.
    while (view->Velocity().y != 0 && frames < 600) {
        Frames();
        const float step = content->AnchoredPosition().y - last;
        EXPECT_GE(step, 0);
        EXPECT_LE(step, lastStep + 0.01f);  // always slowing down
        lastStep = step;
        last = content->AnchoredPosition().y;
        ++frames;
    }
    EXPECT_LT(frames, 600) << "the inertia never stopped";
    EXPECT_GT(last, released + 100);  // it coasted on
    Frames(10);
    EXPECT_EQ(content->AnchoredPosition().y, last);  // and stays put
}

TEST_F(ScrollViewTest, InertiaKeepsGoingWhileTheGameIsPausedAndStopMovementStopsIt) {
    // The time scale is set through a static call, so the test puts it back to 1 at its end.
    Time::SetTimeScale(0);
    Drag({0, -200}, {0, 100}, 5);
    const float released = content->AnchoredPosition().y;
    Frames(3);
    EXPECT_GT(content->AnchoredPosition().y, released);  // unscaled time drives it
    // The check above showed the content still moving, so this call is what halts it.
    view->StopMovement();
    const float stopped = content->AnchoredPosition().y;
    Frames(5);
    EXPECT_EQ(content->AnchoredPosition().y, stopped);
    Time::SetTimeScale(1);
}

TEST_F(ScrollViewTest, PulledPastTheTopItSpringsBackAndReportsTheEnd) {
    int ends = 0;
    // Starts outside the normalized range of 0 to 1, so a callback that never came would fail the
    // check below.
    Vec2 lastValue{-1, -1};
    view->onDragEnd.AddListener([&] { ++ends; });
    view->onValueChanged.AddListener([&](Vec2 v) { lastValue = v; });
    Drag({0, 0}, {0, -300}, 6);  // pulls the top edge 300 px down
    EXPECT_EQ(ends, 1);
    const float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, -50);
    EXPECT_GT(pulled, -300);  // elastic: it moves less than the finger
    // Two seconds for the spring to bring the content back and come to rest.
    Frames(120);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);
    EXPECT_EQ(view->Velocity().y, 0);
    EXPECT_NEAR(lastValue.y, 1, 0.01f);  // at the top

    view->SetVerticalNormalizedPosition(0);  // the bottom
    EXPECT_NEAR(content->AnchoredPosition().y, 2400, 0.5f);
    view->movementType = ScrollMovement::Clamped;
    // Pulls 400 px past the bottom. Clamped movement has no give, so the offset must still be 2400
    // with nothing to spring back from.
    Drag({0, 0}, {0, 400}, 4);
    Frames(60);
    EXPECT_NEAR(content->AnchoredPosition().y, 2400, 0.5f);
}

}  // namespace
}  // namespace engine::test
