/*
 * Runs a ClipAnimation through real engine frames and checks the pose it writes to a small node
 * tree. The fixture builds a node with one child and two clips, one parsed from JSON and one built
 * in code. Tests set a clip's state, call Play or SetTrigger, step frames, then compare
 * normalizedTime and the nodes with hand-worked values. The last test covers the parsing side,
 * where malformed clips must be refused with a message that names the fault.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RenderTestUtil.h"
#include "engine/core/Time.h"
#include "engine/reflect/FieldJson.h"
#include "engine/render/ClipAnimation.h"

namespace engine::test {
namespace {

// Over 2 s: the node moves x 0 -> 10, turns 0 -> 90 and grows 1 -> 2; its
// child "Glow" appears at 0.5 and fades in from transparent.
constexpr const char* kOpen = R"({
  "name": "Open", "length": 2,
  "tracks": [
    {"property": "Position", "keys": [{"t": 0, "value": [0, 0]}, {"t": 1, "value": [10, 0]}]},
    {"property": "Rotation", "keys": [{"t": 0, "value": [0]}, {"t": 1, "value": [90]}]},
    {"property": "Scale", "keys": [{"t": 0, "value": [1, 1]}, {"t": 1, "value": [2, 2]}]},
    {"path": "Glow", "property": "Active", "keys": [{"t": 0, "value": [0]}, {"t": 0.5, "value": [1]}]},
    {"path": "Glow", "property": "Color", "keys": [{"t": 0, "value": [1, 1, 1, 0]}, {"t": 1, "value": [1, 1, 1, 1]}]}
  ]})";

struct ClipAnimationTest : RenderFixture {
    ClipAnimationTest() {
        node = Node::Create("Panel");
        glow = AddSprite(Node::Create("Glow", node), nullptr);
        anim = node->AddComponent<ClipAnimation>();
        std::string error;
        auto clip = ParseRecord<AnimationClip>(kOpen, &error);
        EXPECT_TRUE(clip) << error;
        // EXPECT_TRUE does not leave the constructor, so a failed parse must not be dereferenced
        // here. The order matters too: tests rely on "Open" being clips[0], the default.
        if (clip) anim->clips.push_back(*clip);
        AnimationClip burst;
        burst.name = "Burst";
        burst.length = 1;
        // The empty path animates the component's own node. "Open" holds y at 0 while this clip
        // moves it from 5 to 6, so y alone shows which clip posed the node.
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
    // A 0.02 s frame of the 2 s clip adds 0.01 x speed to normalizedTime. So 25 frames give 0.25,
    // and 20 frames at speed 4 give 0.8. Looping, 0.9 + 0.2 = 1.1 wraps to 0.1, and 0.1 - 0.2 =
    // -0.1 wraps to 0.9.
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
        // The rows share one component, so each sets loop, time and speed again rather than
        // inherit the previous row's.
        ClipState* s = anim->State("Open");
        ASSERT_TRUE(s);
        s->normalizedTime = c.startTime;
        s->speed = c.speed;
        // Play keeps the time set above. Which end counts as finished depends on direction: at
        // speed -1 a start of 1 is kept and runs down to 0.75.
        ASSERT_TRUE(anim->Play("Open"));
        Frames(c.frames);
        EXPECT_NEAR(s->normalizedTime, c.wantTime, 1e-3);
        EXPECT_EQ(anim->IsPlaying("Open"), c.stillPlaying);
        // The pose follows the time.
        EXPECT_NEAR(node->LocalPosition().x, 10 * c.wantTime, 1e-2);
        EXPECT_NEAR(node->LocalRotation(), 90 * c.wantTime, 0.1);
        EXPECT_NEAR(node->LocalScale().y, 1 + c.wantTime, 1e-3);
        // Active switches at its key instead of blending, so at 0.25 the child is still off, while
        // its alpha below has already reached 0.25.
        EXPECT_EQ(glow->GetNode()->ActiveSelf(), c.wantTime >= 0.5f);
        EXPECT_NEAR(glow->color.a, c.wantTime, 1e-2);
        anim->Stop();
    }
}

TEST_F(ClipAnimationTest, PlayAppliesAtOnceAndRewindsAFinishedClip) {
    ClipState* s = anim->State();  // the first clip is the default
    s->normalizedTime = 0.5f;
    anim->Play();
    EXPECT_NEAR(node->LocalPosition().x, 5, 1e-4) << "posed before any frame";
    // 100 frames add 1.0, more than the 0.5 left, so the clip reaches its end.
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
    // Were this time kept, y would be 5.7; the trigger must rewind to 0 and pose at once, as no
    // frame runs.
    anim->State("Burst")->normalizedTime = 0.7f;
    EXPECT_TRUE(anim->SetTrigger("Play"));
    EXPECT_EQ(anim->CurrentClip(), "Burst");
    EXPECT_NEAR(node->LocalPosition().y, 5, 1e-4);
    // Backwards, a trigger starts at the end.
    anim->State("Burst")->speed = -1;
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
    // Unscaled, the same 25 frames add 0.25 although the time scale is still 0.
    anim->unscaledTime = true;
    Frames(25);
    EXPECT_NEAR(anim->State("Open")->normalizedTime, 0.25f, 1e-3);
    // The time scale is static state, not part of the fixture, so it is put back to 1.
    Time::SetTimeScale(1);
    // A disabled component does not move.
    anim->SetEnabled(false);
    // unscaledTime is still on, so an enabled component would reach 0.5 here.
    Frames(25);
    EXPECT_NEAR(anim->State("Open")->normalizedTime, 0.25f, 1e-3);
}

TEST_F(ClipAnimationTest, AClipIsCheckedWhereverItIsRead) {
    struct Case {
        const char* json;
        const char* fault;
    };
    // The fault is a fragment to be found in the message, not its full text.
    const Case cases[] = {
        {R"({"name": "x", "length": 0})", "length must be a positive number"},
        {R"({"tracks": [{"property": "Wobble", "keys": [{"t": 0, "value": [1]}]}]})", "not a name of"},
        {R"({"tracks": [{"property": "Position", "keys": []}]})", "a Position track needs keys"},
        {R"({"tracks": [{"property": "Position", "keys": [{"t": 0, "value": [1]}]}]})",
         "a Position key holds 2 to 3 values, not 1"},
        {R"({"tracks": [{"property": "Rotation", "keys": [{"t": 1, "value": [0]}, {"t": 0, "value": [1]}]}]})",
         "keys are in time order"},
        {R"({"tracks": [{"property": "Active", "keys": [{"t": 0, "value": true}]}]})",
         "expected a list of float"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseRecord<AnimationClip>(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.json << " -> " << error;
    }
    // A clip inside a component's document is read and checked the same way.
    JsonFieldReader reader;
    // The reader fills this component without it being attached to a node.
    ClipAnimation detached;
    const TypeInfo* type = TypeRegistry::Global().Find<ClipAnimation>();
    ASSERT_TRUE(type);
    EXPECT_FALSE(
        reader.ReadComponent(nlohmann::json::parse(R"({"clips": [{"length": -1}]})"), *type, detached));
    // The message leads from the field and list index to the clip, whose name is empty because the
    // JSON gives none.
    EXPECT_NE(reader.Error().find("field 'clips[0]': clip '': length must be a positive number"),
              std::string::npos)
        << reader.Error();
    // Five tracks also show that the fixture's JSON parsed; otherwise "Burst", with one track,
    // would be at index 0.
    EXPECT_EQ(anim->clips[0].tracks.size(), 5u);
}

}  // namespace
}  // namespace engine::test
