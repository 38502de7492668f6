/*
 * Checks how keyframed clips are parsed, played and applied to a node and its child. Play or
 * SetTrigger chooses a clip, each frame moves the normalized time in that clip's state, and the
 * pose at that time is written to the nodes. Key times run from 0 to 1 whatever the length, so the
 * 2 s clip gains 0.01 per frame of 0.02 s at speed 1. The tests set the state's time and speed
 * directly and then compare the pose with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RenderTestUtil.h"
#include "engine/core/Time.h"
#include "engine/render/ClipAnimation.h"

namespace engine::test {
namespace {

// Over 2 s: the node moves x 0 -> 10, turns 0 -> 90 and grows 1 -> 2; its
// child "Glow" appears at 0.5 and fades in from transparent.
constexpr const char* kOpen = R"({
  "name": "Open", "length": 2,
  "tracks": [
    {"property": "position", "keys": [{"t": 0, "value": [0, 0]}, {"t": 1, "value": [10, 0]}]},
    {"property": "rotation", "keys": [{"t": 0, "value": 0}, {"t": 1, "value": 90}]},
    {"property": "scale", "keys": [{"t": 0, "value": [1, 1]}, {"t": 1, "value": [2, 2]}]},
    {"path": "Glow", "property": "active", "keys": [{"t": 0, "value": false}, {"t": 0.5, "value": true}]},
    {"path": "Glow", "property": "color", "keys": [{"t": 0, "value": "#FFFFFF00"}, {"t": 1, "value": [1, 1, 1, 1]}]}
  ]})";

// Builds a "Panel" with a child "Glow", whose name must match the path in the clip's tracks, and
// gives the component two clips: "Open" from JSON and "Burst" built in code.
struct ClipAnimationTest : RenderFixture {
    ClipAnimationTest() {
        node = Node::Create("Panel");
        glow = AddSprite(Node::Create("Glow", node), nullptr);
        anim = node->AddComponent<ClipAnimation>();
        std::string error;
        auto clip = AnimationClip::Parse(kOpen, &error);
        // EXPECT rather than ASSERT, which returns from the function and so cannot be used in a
        // constructor; the next line guards the access instead.
        EXPECT_TRUE(clip) << error;
        if (clip) anim->clips.push_back(*clip);
        AnimationClip burst;
        burst.name = "Burst";
        burst.length = 1;
        // Moves y from 5 to 6, a range "Open" does not use, so the position tells which clip has
        // posed the node.
        burst.tracks.push_back({"", ClipProperty::Position, {{0, {0, 5}}, {1, {0, 6}}}});
        anim->clips.push_back(burst);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.RunFrame();
    }
    Node* node = nullptr;
    SpriteRenderer* glow = nullptr;
    ClipAnimation* anim = nullptr;
};

TEST_F(ClipAnimationTest, PlaysForwardsAndBackwardsAtItsSpeed) {
    struct Case {
        const char* what;
        float startTime, speed;
        bool loop;
        int frames;  // of 0.02 s
        float wantTime;
        bool stillPlaying;
    };
    // The time gained is frames * 0.02 * speed / 2: 20 frames at speed 4 give 0.8. Looping from
    // 0.9, 20 frames reach 1.1 and wrap to 0.1. 150 frames last 3 s, longer than the clip, so
    // without a loop it stops at 1, or at 0 when backwards.
    const Case cases[] = {
        {"forwards", 0, 1, false, 25, 0.25f, true},
        {"to the end", 0, 1, false, 150, 1.0f, false},
        {"backwards from the end", 1, -1, false, 25, 0.75f, true},
        {"backwards to the start", 1, -1, false, 150, 0.0f, false},
        {"length / duration: 0.5 s", 0, 4, false, 20, 0.8f, true},
        {"looping forwards wraps", 0.9f, 1, true, 20, 0.1f, true},
        {"looping backwards wraps", 0.1f, -1, true, 20, 0.9f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        anim->clips[0].loop = c.loop;
        ClipState* s = anim->State("Open");
        ASSERT_TRUE(s);
        // The state outlives each case, so time and speed are set anew; Play then goes on from
        // that time.
        s->normalizedTime = c.startTime;
        s->speed = c.speed;
        ASSERT_TRUE(anim->Play("Open"));
        Frames(c.frames);
        EXPECT_NEAR(s->normalizedTime, c.wantTime, 1e-3);
        EXPECT_EQ(anim->IsPlaying("Open"), c.stillPlaying);
        // The pose follows the time.
        EXPECT_NEAR(node->LocalPosition().x, 10 * c.wantTime, 1e-2);
        EXPECT_NEAR(node->LocalRotation(), 90 * c.wantTime, 0.1);
        EXPECT_NEAR(node->LocalScale().y, 1 + c.wantTime, 1e-3);
        // A bool cannot be blended: the value of the last key reached holds, so the child is off
        // until 0.5.
        EXPECT_EQ(glow->GetNode()->ActiveSelf(), c.wantTime >= 0.5f);
        // Alpha runs from 0 to 1 and so equals the time. It is written even while the child is
        // inactive, as in the 0.25 case.
        EXPECT_NEAR(glow->color.a, c.wantTime, 1e-2);
        anim->Stop();
    }
}

TEST_F(ClipAnimationTest, PlayAppliesAtOnceAndRewindsAFinishedClip) {
    ClipState* s = anim->State();  // the first clip is the default
    s->normalizedTime = 0.5f;
    anim->Play();
    EXPECT_NEAR(node->LocalPosition().x, 5, 1e-4) << "posed before any frame";
    // The half that is left takes 50 frames, so after 100 the clip has ended.
    Frames(100);
    EXPECT_FALSE(anim->IsPlaying());
    anim->Play();
    EXPECT_NEAR(s->normalizedTime, 0, 1e-6) << "a clip at its end starts over";
    // A failed Play leaves the current clip as it was.
    EXPECT_FALSE(anim->Play("Missing"));
    EXPECT_EQ(anim->CurrentClip(), "Open");
}

TEST_F(ClipAnimationTest, TriggersPlayTheirClipFromTheStart) {
    anim->triggers.push_back({"Play", "Burst"});
    // Must be ignored: a trigger starts over, so y is 5 and not 5.7.
    anim->State("Burst")->normalizedTime = 0.7f;
    EXPECT_TRUE(anim->SetTrigger("Play"));
    EXPECT_EQ(anim->CurrentClip(), "Burst");
    EXPECT_NEAR(node->LocalPosition().y, 5, 1e-4);
    // Backwards, a trigger starts at the end.
    anim->State("Burst")->speed = -1;
    // With negative speed the start is time 1, where y is 6.
    EXPECT_TRUE(anim->SetTrigger("Play"));
    EXPECT_NEAR(node->LocalPosition().y, 6, 1e-4);
    // A trigger without an entry plays the clip of its name, or else the default.
    EXPECT_TRUE(anim->SetTrigger("Open"));
    EXPECT_EQ(anim->CurrentClip(), "Open");
    anim->Stop();
    EXPECT_TRUE(anim->SetTrigger("Unknown"));
    EXPECT_EQ(anim->CurrentClip(), "Open");
}

TEST_F(ClipAnimationTest, ScaledTimeStopsAtTimeScaleZero) {
    anim->Play("Open");
    Time::SetTimeScale(0);
    Frames(25);
    EXPECT_NEAR(anim->State("Open")->normalizedTime, 0, 1e-6);
    // Switched while playing: the clip now counts real frame time, and 25 frames bring it from 0
    // to 0.25.
    anim->unscaledTime = true;
    Frames(25);
    EXPECT_NEAR(anim->State("Open")->normalizedTime, 0.25f, 1e-3);
    // The scale is shared by the whole process, so it is set back for other tests.
    Time::SetTimeScale(1);
    // A disabled component does not move.
    anim->SetEnabled(false);
    Frames(25);
    EXPECT_NEAR(anim->State("Open")->normalizedTime, 0.25f, 1e-3);
}

TEST_F(ClipAnimationTest, ClipJsonIsCheckedAndRoundTrips) {
    // Each text breaks one rule: zero length, unknown property, no keys, a position with one
    // number, a colour of five hex digits, a key without a time.
    for (const char* bad : {
             R"({"name": "x", "length": 0})",
             R"({"tracks": [{"property": "wobble", "keys": [{"t": 0, "value": 1}]}]})",
             R"({"tracks": [{"property": "position", "keys": []}]})",
             R"({"tracks": [{"property": "position", "keys": [{"t": 0, "value": [1]}]}]})",
             R"({"tracks": [{"property": "color", "keys": [{"t": 0, "value": "#12345"}]}]})",
             R"({"tracks": [{"property": "active", "keys": [{"value": true}]}]})",
         }) {
        std::string error;
        EXPECT_FALSE(AnimationClip::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    const AnimationClip& open = anim->clips[0];
    auto again = AnimationClip::FromJson(open.ToJson());
    ASSERT_TRUE(again);
    // ASSERT on the sizes here and below, because the loops index both clips by the counts of the
    // first.
    ASSERT_EQ(again->tracks.size(), open.tracks.size());
    for (size_t i = 0; i < open.tracks.size(); ++i) {
        EXPECT_EQ(again->tracks[i].property, open.tracks[i].property);
        EXPECT_EQ(again->tracks[i].path, open.tracks[i].path);
        ASSERT_EQ(again->tracks[i].keys.size(), open.tracks[i].keys.size());
        for (size_t k = 0; k < open.tracks[i].keys.size(); ++k)
            EXPECT_EQ(again->tracks[i].keys[k].value, open.tracks[i].keys[k].value);
    }
}

}  // namespace
}  // namespace engine::test
