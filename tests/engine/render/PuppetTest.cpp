#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "RenderTestUtil.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Puppet.h"

namespace engine::test {
namespace {

// A root, an arm 100 px (1 unit) to its right, a hand 50 px further. "Wave"
// lifts the arm to 90 degrees at 1 s and back at 2 s and closes the hand at
// 1 s; "Bob" raises the root 10 px (stepped) at 0.5 s and lifts the arm by 30;
// "crank" turns the root once in 4 s.
constexpr const char* kRig = R"({
  "pixelsPerUnit": 100,
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 100},
    {"name": "hand", "parent": "arm", "x": 50}
  ],
  "slots": [
    {"name": "back", "bone": "root", "attachment": "red"},
    {"name": "front", "bone": "root", "attachment": "green_offset"},
    {"name": "hand", "bone": "hand", "attachment": "hand_open", "color": "#FFFFFF80"}
  ],
  "attachments": {"green_offset": {"sprite": "green", "x": 50}},
  "animations": {
    "Wave": {
      "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}, {"time": 2, "angle": 0}]}},
      "slots": {"hand": {"attachment": [{"time": 1, "name": "hand_fist"}],
                         "color": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 2, "color": "#00000000"}]}}
    },
    "Bob": {
      "duration": 1,
      "bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 0.5, "x": 0, "y": 10}]},
                "arm": {"rotate": [{"time": 0, "angle": 30}]}}
    },
    "crank": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 4, "angle": 360}]}}}
  }
})";

struct PuppetTest : RenderFixture {
    PuppetTest() {
        sprites["red"] = WholeSprite(SolidTexture(20, 20, {255, 0, 0, 255}, "red"));
        sprites["green"] = WholeSprite(SolidTexture(20, 20, {0, 255, 0, 255}, "green"));
        sprites["hand_open"] = WholeSprite(SolidTexture(4, 4, {255, 255, 255, 255}, "hand_open"));
        sprites["hand_fist"] = WholeSprite(SolidTexture(4, 4, {255, 255, 255, 255}, "hand_fist"));
        std::string error;
        data = PuppetData::Parse(kRig, Lookup(), &error);
        EXPECT_TRUE(data) << error;
        node = Node::Create("Figure");
        puppet = node->AddComponent<Puppet>();
        puppet->SetData(data);
    }
    PuppetData::SpriteLookup Lookup() {
        return [this](std::string_view n) {
            auto it = sprites.find(std::string(n));
            return it == sprites.end() ? nullptr : it->second;
        };
    }
    Vec2 Hand() const { return puppet->BoneWorldPosition("hand"); }

    std::map<std::string, std::shared_ptr<Sprite>> sprites;
    std::shared_ptr<PuppetData> data;
    Node* node = nullptr;
    Puppet* puppet = nullptr;
};

TEST_F(PuppetTest, PoseSampledAtGivenTimes) {
    struct Case {
        bool loop;
        float elapsed;
        float armAngle;
        const char* hand;
    };
    const Case cases[] = {
        {true, 0, 0, "hand_open"},     {true, 0.5f, 45, "hand_open"}, {true, 1, 90, "hand_fist"},
        {true, 1.5f, 45, "hand_fist"}, {true, 2.5f, 45, "hand_open"},  // looped back to 0.5
        {false, 2.5f, 0, "hand_fist"},                                 // held at its end
    };
    node->SetPosition({3, 2, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " at " << c.elapsed);
        ASSERT_TRUE(puppet->SetAnimation(0, "Wave", c.loop));
        puppet->Update(c.elapsed);
        EXPECT_NEAR(puppet->BoneRotation("arm"), c.armAngle, 1e-3);
        const float r = c.armAngle * 3.14159265f / 180;
        const Vec2 hand = Hand();
        EXPECT_NEAR(hand.x, 3 + 1 + 0.5f * std::cos(r), 1e-4);
        EXPECT_NEAR(hand.y, 2 + 0.5f * std::sin(r), 1e-4);
        EXPECT_EQ(puppet->SlotAttachment("hand"), c.hand);
        EXPECT_EQ(puppet->Track(0)->IsComplete(), !c.loop && c.elapsed >= 2);
    }
    // Slot colour keys blend; the setup colour shows without an animation.
    puppet->SetAnimation(0, "Wave", false);
    puppet->Update(1);
    EXPECT_NEAR(puppet->SlotColor("hand").r, 0.5f, 1e-3);
    puppet->ClearTracks();
    puppet->ApplyPose();
    EXPECT_NEAR(puppet->SlotColor("hand").a, 128 / 255.0f, 1e-3);
    EXPECT_EQ(puppet->SlotAttachment("hand"), "hand_open");
}

TEST_F(PuppetTest, TracksLayerAndClear) {
    puppet->SetAnimation(0, "Wave", true);
    puppet->SetAnimation(1, "Bob", true);
    puppet->Update(0.25f);
    // Bob's arm key (30) overrides Wave's (22.5); the stepped root key holds 0.
    EXPECT_NEAR(puppet->BoneRotation("arm"), 30, 1e-3);
    EXPECT_NEAR(puppet->BoneWorldPosition("root").y, 0, 1e-5);
    puppet->Update(0.25f);
    EXPECT_NEAR(puppet->BoneWorldPosition("root").y, 0.1f, 1e-5);

    puppet->ClearTrack(1);
    puppet->ApplyPose();
    EXPECT_NEAR(puppet->BoneRotation("arm"), 45, 1e-3);
    EXPECT_NEAR(puppet->BoneWorldPosition("root").y, 0, 1e-5);
    puppet->ClearTracks();
    puppet->ApplyPose();
    EXPECT_NEAR(puppet->BoneRotation("arm"), 0, 1e-5);
    EXPECT_EQ(puppet->Track(0), nullptr);

    EXPECT_EQ(puppet->SetAnimation(0, "Nope", true), nullptr);
    EXPECT_FALSE(puppet->HasAnimation("Nope"));
}

TEST_F(PuppetTest, AnAnimationSetOnATrackReplacesTheOneBeforeFromItsStartAndLoops) {
    // A customer's way: walk in, then one mood after another, each looping.
    puppet->SetAnimation(0, "Wave", true);
    puppet->Update(0.5f);
    EXPECT_NEAR(puppet->BoneRotation("arm"), 45, 1e-3);
    PuppetTrackEntry* crank = puppet->SetAnimation(0, "crank", true);
    ASSERT_NE(crank, nullptr);
    EXPECT_EQ(puppet->Track(0), crank);
    EXPECT_EQ(crank->animationName, "crank");
    puppet->Update(1);
    EXPECT_NEAR(puppet->BoneRotation("root"), 90, 1e-3);  // from its own start
    // Nothing of the wave is left: the arm turns with the root only.
    EXPECT_NEAR(puppet->BoneRotation("arm") - puppet->BoneRotation("root"), 0, 1e-3);
    puppet->Update(4);  // 5 s into a 4 s loop
    EXPECT_NEAR(puppet->BoneRotation("root"), 90, 1e-3);
    EXPECT_FALSE(crank->IsComplete());
    // The same animation again starts over.
    puppet->SetAnimation(0, "crank", true);
    puppet->Update(0.5f);
    EXPECT_NEAR(puppet->BoneRotation("root"), 45, 1e-3);
    // A missing one leaves what plays.
    EXPECT_EQ(puppet->SetAnimation(0, "Nope", true), nullptr);
    ASSERT_NE(puppet->Track(0), nullptr);
    EXPECT_EQ(puppet->Track(0)->animationName, "crank");
}

TEST_F(PuppetTest, TimeScalesAndAFrozenPose) {
    PuppetTrackEntry* e = puppet->SetAnimation(0, "crank", true);
    puppet->timeScale = 0.5f;
    e->timeScale = 2;
    puppet->Update(1);
    EXPECT_NEAR(puppet->BoneRotation("root"), 90, 1e-3);
    puppet->timeScale = 0;
    puppet->Update(1);
    EXPECT_NEAR(puppet->BoneRotation("root"), 90, 1e-3);

    // The crank's way of showing an angle: clear, set once, freeze at t, step.
    for (float t : {0.0f, 0.5f, 1.25f, 3.9f}) {
        puppet->ClearTracks();
        PuppetTrackEntry* crank = puppet->SetAnimation(0, "crank", false);
        puppet->timeScale = 0;
        crank->animationStart = crank->animationEnd = t;
        puppet->timeScale = 1;
        puppet->Update(0.02f);
        EXPECT_NEAR(puppet->BoneRotation("root"), 90 * t, 1e-3) << t;
        puppet->Update(1.0f);
        EXPECT_NEAR(puppet->BoneRotation("root"), 90 * t, 1e-3) << "stays frozen at " << t;
    }
    // A stretch of the animation, looped: 1..2 s repeats.
    e = puppet->SetAnimation(0, "crank", true);
    e->animationStart = 1;
    e->animationEnd = 2;
    puppet->Update(1.5f);
    EXPECT_NEAR(puppet->BoneRotation("root"), 90 * 1.5f, 1e-3);
}

TEST_F(PuppetTest, FramesMoveItOnScaledTime) {
    puppet->SetAnimation(0, "crank", true);
    for (int i = 0; i < 25; ++i) engine.RunFrame();
    EXPECT_NEAR(puppet->BoneRotation("root"), 45, 1e-2);
    Time::SetTimeScale(0);
    for (int i = 0; i < 25; ++i) engine.RunFrame();
    EXPECT_NEAR(puppet->BoneRotation("root"), 45, 1e-2);
    Time::SetTimeScale(1);
    node->SetActive(false);
    for (int i = 0; i < 25; ++i) engine.RunFrame();
    EXPECT_NEAR(puppet->BoneRotation("root"), 45, 1e-2);
}

TEST_F(PuppetTest, SlotsDrawInOrderAtTheirBones) {
    auto* cam = Node::Create("cam")->AddComponent<Camera>();
    cam->backgroundColor = Color::Black();
    // Red (20 px, centred on the root) under green (centred 0.5 units right).
    // The root at world (0, 0) is pixel (54, 96); at 10 px per unit the
    // sprites (ppu 10) are 20 px wide: red 44..63, green 49..68.
    puppet->SetAnimation(0, "Bob", true);  // at 0: nothing moved, the arm turned 30
    FrameImage img = DrawFrame();
    EXPECT_TRUE(PixelNear(img, 46, 96, {255, 0, 0, 255}));
    EXPECT_TRUE(PixelNear(img, 60, 96, {0, 255, 0, 255}));
    EXPECT_TRUE(PixelNear(img, 67, 96, {0, 255, 0, 255}));
    EXPECT_TRUE(PixelNear(img, 70, 96, {0, 0, 0, 255}));
    // Mirrored: green moves to the left of the root, still over red.
    puppet->flipX = true;
    img = DrawFrame();
    EXPECT_TRUE(PixelNear(img, 41, 96, {0, 255, 0, 255}));
    EXPECT_TRUE(PixelNear(img, 62, 96, {255, 0, 0, 255}));
}

TEST_F(PuppetTest, MalformedDocumentsAreRefused) {
    const char* bad[] = {
        "{",
        R"({"bones": []})",
        R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})",
        R"({"bones": [{"name": "a"}, {"name": "a", "parent": "a"}]})",
        R"({"bones": [{"name": "a"}, {"name": "b"}]})",
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})",
        R"({"bones": [{"name": "a"}], "animations": {"A": {"bones": {"x": {"rotate": [{"time": 0}]}}}}})",
        R"({"bones": [{"name": "a", "x": "far"}]})",
        R"({"bones": [{"name": "a"}], "animations": {"A": {"bones": {"a": {"rotate": [{"time": -1}]}}}}})",
    };
    for (const char* doc : bad) {
        std::string error;
        EXPECT_EQ(PuppetData::Parse(doc, Lookup(), &error), nullptr) << doc;
        EXPECT_NE(error.find("puppet"), std::string::npos) << doc;
    }
    // Missing sprites do not refuse the figure; they are listed.
    auto d = PuppetData::Parse(
        R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "attachment": "ghost"}]})",
        Lookup());
    ASSERT_TRUE(d);
    EXPECT_EQ(d->MissingSprites(), std::vector<std::string>{"ghost"});
    EXPECT_TRUE(data->MissingSprites().empty());
}

}  // namespace
}  // namespace engine::test
