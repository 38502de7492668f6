// Once warm, a drawn frame of the kitchen's kind allocates nothing on the
// heap: sprites, a puppet, a world-space bubble with pictures and a slider,
// a screen canvas, and a finger held on the scene and moving. The program's
// operator new counts (support/CountingNew.h); only allocations made on a
// thread while it counts are counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Puppet.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "support/CountingNew.h"

namespace engine {
namespace {

using testsupport::AllocationsDuring;

TEST(FrameAllocationTest, TheCounterSeesAllocations) {
    EXPECT_EQ(AllocationsDuring([] { std::vector<int> v(100); }), 1);
}

TEST(FrameAllocationTest, AWarmDrawnFrameWithAFingerMovingAllocatesNothing) {
    EngineConfig config;
    config.headless = true;
    config.fixedFrameSeconds = 1.0 / 60;
    config.referenceWidth = 270;
    config.referenceHeight = 480;
    Engine engine(config);
    engine.Scenes().CreateScene("Kitchen");
    Node::Create("Main Camera")->AddComponent<Camera>();
    auto texture = Texture::FromPixels(8, 8, std::vector<uint8_t>(8 * 8 * 4, 200), "white");
    auto sprite = std::make_shared<Sprite>(texture, PixelRect{0, 0, 8, 8}, Vec2{0.5f, 0.5f}, "white");
    for (int i = 0; i < 50; ++i) {
        Node* n = Node::Create("sprite");
        n->SetPosition({static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 3, 0});
        auto* r = n->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        r->sortingOrder = i;
    }
    Node::Create("Figure")->AddComponent<Puppet>();
    // A customer's bubble: a world canvas of a picture and a patience bar.
    Node* bubble = Node::Create("Bubble");
    bubble->AddComponent<Canvas>()->mode = CanvasMode::World;
    bubble->SetLocalScale({0.01f, 0.01f, 1});
    EnsureRect(bubble)->SetSizeDelta({300, 150});
    Node* slot = Node::Create("Slot", bubble);
    EnsureRect(slot)->SetSizeDelta({80, 80});
    slot->AddComponent<Image>()->SetSprite(sprite);
    Node* bar = Node::Create("Patience", bubble);
    EnsureRect(bar)->SetSizeDelta({280, 24});
    Node* fill = Node::Create("Fill", bar);
    EnsureRect(fill);
    fill->AddComponent<Image>();
    auto* slider = bar->AddComponent<Slider>();
    slider->fillRect = Ref<RectTransform>(fill->GetComponent<RectTransform>());
    // The game screen: a canvas with a button.
    Node* screen = Node::Create("GameView");
    screen->AddComponent<Canvas>()->referenceResolution = {270, 480};
    Node* pause = Node::Create("BtnPause", screen);
    EnsureRect(pause)->SetSizeDelta({40, 40});
    pause->AddComponent<Image>();
    pause->AddComponent<Button>();

    Input::InjectTouch(0, TouchPhase::Began, 100, 300);
    float x = 100;
    auto frame = [&] {
        Input::InjectTouch(0, TouchPhase::Moved, x += 1, 300);
        slider->SetValue(slider->Value() > 0.5f ? 0.2f : 0.8f);  // patience falls, the bar is redrawn
        engine.RequestFrameDraw();
        engine.RunFrame();
    };
    for (int i = 0; i < 10; ++i) frame();
    ASSERT_TRUE(engine.FrameDrawnThisFrame());
    ASSERT_GT(RenderSystem::Current()->LastFrameStats().drawables, 50);
    const long n = AllocationsDuring([&] {
        for (int i = 0; i < 30; ++i) frame();
    });
    EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace engine
