/*
 * Checks that a TweenPlayer moves its node while it is enabled, whether it was built from a scene
 * document or set up in code. The tests run whole frames of 0.05 s and compare the node with
 * values worked out by hand. Enabling a player starts a tween from the fields it has at that
 * moment, and disabling stops it, so a player is switched off before its fields change and on
 * again afterwards. Playing() gives the tween whose state is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "../core/EngineTestSupport.h"
#include "engine/assets/NodeDocument.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Node;
using engine::TweenPlayer;
using engine::TweenProperty;
using engine::Vec3;

// A driven clock of 20 frames a second: every frame is exactly 0.05 s.
class TweenPlayerTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Engine> e = testsupport::MakeEngine(0.05);
    engine::Scene* scene = e->Scenes().CreateScene("TweenPlayer");
    void Frames(int n) { testsupport::RunFrames(*e, n); }
};

TEST_F(TweenPlayerTest, ADocumentsPulsePlaysBackAndForthAndDisablingPutsTheScaleBack) {
    std::string error;
    // The scale gives no z, yet the checks below expect 1 for it. Loops of -1 with Yoyo keep the
    // tween going past its first second, so the way back can be seen.
    auto doc = engine::NodeDocument::Parse("Assets/GameRes/Scenes/Pulse.scene", R"({"nodes": [
      {"name": "Badge", "transform": {"scale": [2, 2]}, "components": [{"type": "TweenPlayer", "fields": {
          "property": "Scale", "to": [3, 4, 1], "duration": 1, "ease": "Linear", "loops": -1,
          "loopType": "Yoyo"}}]}]})",
                                           &error);
    ASSERT_TRUE(doc) << error;
    auto roots = doc->Build(nullptr, nullptr, true, &error);
    ASSERT_EQ(roots.size(), 1u) << error;
    Node* badge = roots[0];
    auto* player = badge->GetComponent<TweenPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->loopType, engine::LoopType::Yoyo);

    Frames(10);
    // Ten frames are 0.5 s, half of the linear second: x is 2 + (3 - 2) / 2 = 2.5 and y is 2 + (4
    // - 2) / 2 = 3.
    EXPECT_NEAR(badge->LocalScale().x, 2.5f, 1e-4);
    EXPECT_NEAR(badge->LocalScale().y, 3.0f, 1e-4);
    Frames(10);
    EXPECT_NEAR(badge->LocalScale().y, 4.0f, 1e-4);
    Frames(10);  // on its way back
    EXPECT_NEAR(badge->LocalScale().y, 3.0f, 1e-4);

    player->SetEnabled(false);
    EXPECT_FALSE(player->Playing().IsActive());
    // The scale is back at once, before another frame runs; the five frames after it show that
    // nothing drives it any more.
    EXPECT_EQ(badge->LocalScale(), (Vec3{2, 2, 1}));
    Frames(5);
    EXPECT_EQ(badge->LocalScale(), (Vec3{2, 2, 1}));

    // Enabled again it starts over from the same place; destroyed, its tween goes.
    player->SetEnabled(true);
    Frames(10);
    EXPECT_NEAR(badge->LocalScale().y, 3.0f, 1e-4);
    const size_t before = engine::Tweens::ActiveCount();
    engine::Destroy(badge);
    Frames(1);
    EXPECT_EQ(engine::Tweens::ActiveCount(), before - 1);
}

TEST_F(TweenPlayerTest, EachPropertyReachesItsEndValue) {
    struct Case {
        const char* name;
        TweenProperty property;
        Vec3 to;
    };
    const Case cases[] = {
        {"local position", TweenProperty::LocalPosition, {3, -2, 1}},
        {"anchored position", TweenProperty::AnchoredPosition, {40, 60, 0}},
        {"rotation", TweenProperty::Rotation, {90, 0, 0}},
        {"alpha of the canvas group", TweenProperty::Alpha, {0.25f, 0, 0}},
        {"alpha of the image", TweenProperty::Alpha, {0.5f, 0, 0}},
    };
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::Create(c.name, canvas);
        auto* rt = engine::EnsureRect(n);
        auto* image = n->AddComponent<engine::Image>();
        // The case name picks the setup: only a name containing "group" gets a CanvasGroup.
        // Renaming that case would make it fade the image and still pass, leaving the group
        // untested.
        auto* group = std::string(c.name).find("group") != std::string::npos
                          ? n->AddComponent<engine::CanvasGroup>()
                          : nullptr;
        auto* player = n->AddComponent<TweenPlayer>();
        player->SetEnabled(false);
        player->property = c.property;
        player->to = c.to;
        player->duration = 0.5f;
        player->loops = 1;
        player->SetEnabled(true);
        // The duration of 0.5 s takes 10 frames and there is one loop, so the tween is over by the
        // eleventh.
        Frames(11);
        EXPECT_FALSE(player->Playing().IsActive());
        switch (c.property) {
            case TweenProperty::LocalPosition:
                EXPECT_EQ(n->LocalPosition(), c.to);
                break;
            case TweenProperty::AnchoredPosition:
                EXPECT_EQ(rt->AnchoredPosition(), c.to.XY());
                break;
            case TweenProperty::Rotation:
                // Only x of the target is used as the angle, here 90; the alpha cases below also
                // read only x.
                EXPECT_FLOAT_EQ(n->LocalRotation(), c.to.x);
                break;
            default:
                EXPECT_FLOAT_EQ(group ? group->alpha : image->color.a, c.to.x);
                if (group) {
                    EXPECT_FLOAT_EQ(image->color.a, 1.0f);  // the group takes the fade, not the image
                }
                break;
        }
    }
    // Without a rectangle there is no anchored position to move: nothing plays.
    testsupport::LogCapture log;
    auto* bare = Node::Create("bare")->AddComponent<TweenPlayer>();
    bare->SetEnabled(false);
    bare->property = TweenProperty::AnchoredPosition;
    bare->SetEnabled(true);
    EXPECT_FALSE(bare->Playing().IsValid());
    EXPECT_EQ(log.Count("TweenPlayer on bare: nothing to tween for AnchoredPosition"), 1u);
}

}  // namespace
