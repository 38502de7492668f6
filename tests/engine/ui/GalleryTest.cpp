/*
 * Loads the Gallery scene document into a headless engine, runs it for a set number of frames and
 * checks its components and the pixels it draws. Both tests build the scene, activate it, run
 * frames so that layout and animation take effect, and then find nodes by path. Pixels are read
 * only after a draw was requested and one more frame has run. The paths, texts and pixel positions
 * used here must agree with the scene document.
 */
#include <gtest/gtest.h>

#include "engine/assets/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Puppet.h"
#include "engine/render/Renderer.h"
#include "engine/text/Shaping.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TemplateCellSource.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

// The gallery scene document builds, lays out and draws every widget.
struct GalleryTest : ::testing::Test {
    // Static, because it is called to construct the engine member while the fixture is still being
    // built. The fixed step of 1/60 s lets the number of frames, not the speed of the machine,
    // decide how far things move.
    static EngineConfig Config() {
        EngineConfig c;
        c.headless = true;
        c.fixedFrameSeconds = 1.0 / 60.0;
        return c;
    }
    GalleryTest() : engine(Config()) {}
    Engine engine;
};

TEST_F(GalleryTest, TheGalleryBuildsAndShowsItsWidgets) {
    std::string error;
    auto built = SceneLoader::BuildNow("Assets/GameRes/Scenes/Gallery.scene", &error);
    ASSERT_TRUE(built) << error;
    Scene* scene = built->Activate(true);
    ASSERT_NE(scene, nullptr);
    for (int i = 0; i < 30; ++i) engine.RunFrame();

    Node* play = scene->FindNode("Gallery/Buttons/Play");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(scene->FindNode("Gallery/Buttons/Locked")->GetComponent<Button>()->IsInteractable());

    // The scroll view starts at its top and its rows were laid out by the group.
    auto* scroll = scene->FindNode("Gallery/Scroll")->GetComponent<ScrollView>();
    ASSERT_TRUE(scroll->content);
    EXPECT_NEAR(scroll->content->AnchoredPosition().y, 0, 0.5f);
    EXPECT_GT(scroll->content->Size().y, 600);

    // The recycling list made a screenful of cells out of two hundred.
    auto* list = scene->FindNode("Gallery/List")->GetComponent<RecyclingList>();
    EXPECT_EQ(list->TotalCount(), 200);
    // The upper bound shows that cells are made for a part of the list only, not one for each of
    // the 200 entries.
    EXPECT_GE(list->Cells().size(), 4u);
    EXPECT_LE(list->Cells().size(), 10u);
    Node* first = list->Cells().front().node.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Find("Label")->GetComponent<Label>()->Text(), "<b>Cell 1</b> of 200, recycled");

    // The six lines each fit on the panel; nothing is shaped again frame after frame.
    engine.RequestFrameDraw();
    engine.RunFrame();
    // Counted after one drawn frame, so the shaping a first draw may need is already included and
    // the second must add none.
    const uint64_t shaped = ShapingCallCount();
    engine.RequestFrameDraw();
    engine.RunFrame();
    EXPECT_EQ(ShapingCallCount(), shaped);
    const FrameImage img = engine.GetRenderer()->ReadPixels();
    ASSERT_FALSE(img.Empty());
    const Rgba8 header = img.At(20, 20);
    EXPECT_NEAR(header.r, 0x9C, 3);
    EXPECT_NEAR(header.g, 0x2A, 3);
}

TEST_F(GalleryTest, APuppetACoinBurstAndAPulseMoveOnTheStage) {
    std::string error;
    auto built = SceneLoader::BuildNow("Assets/GameRes/Scenes/Gallery.scene", &error);
    ASSERT_TRUE(built) << error;
    Scene* scene = built->Activate(true);
    ASSERT_NE(scene, nullptr);
    engine.RunFrame();

    auto* sign = scene->FindNode("Stage/Sign")->GetComponent<Puppet>();
    ASSERT_TRUE(sign && sign->Data());
    EXPECT_TRUE(sign->Data()->MissingSprites().empty());
    ASSERT_NE(sign->Track(0), nullptr);
    EXPECT_EQ(sign->Track(0)->animationName, "Swing");
    auto* burst = scene->FindNode("Stage/CoinBurst")->GetComponent<ParticleEmitter>();
    ASSERT_NE(burst, nullptr);
    Node* play = scene->FindNode("Gallery/Buttons/Play");
    ASSERT_TRUE(play->GetComponent<TweenPlayer>()->Playing().IsActive());

    // These are the starting values for the next 20 frames, a third of a second. The pulse is
    // checked with greater than, so it must still be growing by then; a shorter pulse in the scene
    // could already be on its way back.
    const float swing = sign->BoneRotation("board");
    const float pulse = play->LocalScale().x;
    for (int i = 0; i < 20; ++i) engine.RunFrame();
    EXPECT_GT(std::abs(sign->BoneRotation("board") - swing), 1.0f);
    EXPECT_GT(play->LocalScale().x, pulse);
    EXPECT_GT(burst->ParticleCount(), 0u);

    // The stage draws over the canvas: the jar (world 4.2, -9) is not the cream background.
    engine.RequestFrameDraw();
    engine.RunFrame();
    const FrameImage img = engine.GetRenderer()->ReadPixels();
    ASSERT_FALSE(img.Empty());
    const Rgba8 jar = img.At(960, 1860), background = img.At(700, 1900);
    EXPECT_NEAR(background.r, 0xFF, 3);
    EXPECT_NEAR(background.b, 0xD6, 3);
    // The differences of the three channels are added up, so a change of hue counts as well as one
    // of brightness.
    EXPECT_GT(
        std::abs(jar.r - background.r) + std::abs(jar.g - background.g) + std::abs(jar.b - background.b), 40);
}

}  // namespace
}  // namespace engine
