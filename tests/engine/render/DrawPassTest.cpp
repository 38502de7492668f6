#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "RenderTestUtil.h"
#include "engine/platform/AppInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"

namespace engine::test {
namespace {

// A drawable that draws nothing; the pass's record tells where it went.
class Probe : public Drawable {
public:
    DrawSpace space = DrawSpace::World;
    const Camera* target = nullptr;
    int draws = 0;
    DrawSpace Space() const override { return space; }
    const Camera* TargetCamera() const override { return target; }
    void Draw(DrawContext&) override { ++draws; }
};

struct DrawPassTest : RenderFixture {
    DrawPassTest() {
        rs = RenderSystem::Current();
        rs->SetRecording(true);
    }
    ~DrawPassTest() override { SortingLayers::ResetToBuiltIn(); }

    Camera* AddCamera(const std::string& name, float depth, uint32_t mask = 0xFFFFFFFFu) {
        auto* c = Node::Create(name)->AddComponent<Camera>();
        c->depth = depth;
        c->cullingMask = mask;
        return c;
    }
    Probe* AddProbe(const std::string& name, Node* parent = nullptr, std::string layer = "Default",
                    int order = 0) {
        auto* p = Node::Create(name, parent)->AddComponent<Probe>();
        p->sortingLayerName = std::move(layer);
        p->sortingOrder = order;
        return p;
    }
    // "camera:node" for every drawable drawn, in order.
    std::vector<std::string> Order() {
        DrawFrame();
        std::vector<std::string> out;
        for (auto& r : rs->Recorded())
            out.push_back((r.camera ? r.camera->GetNode()->Name() : std::string("screen")) + ":" +
                          r.drawable->GetNode()->Name());
        return out;
    }
    RenderSystem* rs = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(DrawPassTest, SortsByLayerThenOrderThenTree) {
    AddCamera("cam", 0);
    Probe* a = AddProbe("a");
    AddProbe("d", a->GetNode());
    AddProbe("b", nullptr, "Background", -5);
    AddProbe("c", nullptr, "Default", 2);
    AddProbe("e", nullptr, "UI", -100);
    Probe* f = AddProbe("f", nullptr, "NoSuchLayer");  // drawn on Default
    // DrawsBefore, for hit tests, agrees with the pass.
    std::vector<Probe*> all{a, a->GetNode()->Child(0)->GetComponent<Probe>(), f};
    for (const char* n : {"b", "c", "e"})
        all.push_back(engine.Scenes().ActiveScene()->FindNode(n)->GetComponent<Probe>());
    auto byDrawsBefore = [&] {
        std::sort(all.begin(), all.end(), [](Probe* x, Probe* y) { return DrawsBefore(*x, *y); });
        Names out;
        for (Probe* p : all) out.push_back("cam:" + p->GetNode()->Name());
        return out;
    };
    EXPECT_EQ(Order(), (Names{"cam:a", "cam:d", "cam:f", "cam:c", "cam:b", "cam:e"}));
    EXPECT_EQ(byDrawsBefore(), Order());

    // Tree order follows the sibling order, not creation.
    f->GetNode()->SetAsFirstSibling();
    EXPECT_EQ(Order(), (Names{"cam:f", "cam:a", "cam:d", "cam:c", "cam:b", "cam:e"}));
    EXPECT_EQ(byDrawsBefore(), Order());

    // The layer list is data: reordering it reorders the drawing.
    ASSERT_TRUE(SortingLayers::LoadJson(R"({"layers": ["UI", "Background", "Default"]})"));
    EXPECT_EQ(Order(), (Names{"cam:e", "cam:b", "cam:f", "cam:a", "cam:d", "cam:c"}));
    EXPECT_EQ(byDrawsBefore(), Order());
}

TEST_F(DrawPassTest, LayerListLoadsFromDataAndRejectsBadLists) {
    AppInfo::SetAssetRoot(std::string(CHAATARA_BIN_DIR) + "/Assets");
    EXPECT_TRUE(SortingLayers::LoadAsset()) << "the shipped asset";
    const std::vector<std::string> shipped{"Default", "Background", "CustomerEnter", "CustomerLeave", "Kitchen",
                                           "Equipment", "Food",     "Drag",          "UI"};
    EXPECT_EQ(SortingLayers::Names(), shipped);
    for (const char* bad : {R"({"layers": []})", R"({"layers": ["A", "A"]})", R"({"layers": [3]})",
                            R"({"layer": ["A"]})", "not json"}) {
        EXPECT_FALSE(SortingLayers::LoadJson(bad)) << bad;
        EXPECT_EQ(SortingLayers::Names(), shipped) << bad;
    }
    ASSERT_TRUE(SortingLayers::LoadJson(R"({"layers": ["Back", "Front"]})"));
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"Default", "Back", "Front"}));
    EXPECT_EQ(SortingLayers::IndexOf("Front"), 2);
    EXPECT_EQ(SortingLayers::IndexOf("Missing"), 0);
}

TEST_F(DrawPassTest, CamerasByDepthWithStacksAndCullingMasks) {
    Camera* late = AddCamera("late", 1);
    Camera* early = AddCamera("early", 0, 1u << 0);
    Camera* ui = AddCamera("ui", 5, 1u << 5);
    ui->renderType = CameraRenderType::Overlay;
    late->AddToStack(ui);
    Camera* stackedBase = AddCamera("base", -10);  // a base camera in a stack draws on its own only
    early->AddToStack(stackedBase);
    Camera* loose = AddCamera("loose", 0);  // an overlay in no stack draws nothing
    loose->renderType = CameraRenderType::Overlay;

    AddProbe("world");
    AddProbe("hud")->GetNode()->SetLayer(5);
    Probe* screen = AddProbe("screen", nullptr, "Default", 0);
    screen->space = DrawSpace::Screen;
    Probe* onlyUi = AddProbe("onlyUi");
    onlyUi->target = ui;  // drawn by its camera alone, whatever the masks say

    EXPECT_EQ(Order(), (Names{"base:world", "base:hud", "early:world", "late:world", "late:hud", "ui:hud",
                              "ui:onlyUi", "screen:screen"}));
    EXPECT_EQ(rs->LastFrameStats().cameras, 4);
    Names passes;
    for (const auto& p : rs->PassOrder())
        passes.push_back(p.camera->GetNode()->Name() + (p.isBase ? "" : " (overlay)"));
    EXPECT_EQ(passes, (Names{"base", "early", "late", "ui (overlay)"}));
    stackedBase->SetEnabled(false);

    // A disabled camera or one whose node is off draws nothing; a destroyed
    // overlay drops out of the stack.
    early->SetEnabled(false);
    Destroy(ui->GetNode());
    engine.RunFrame();
    EXPECT_EQ(Order(), (Names{"late:world", "late:hud", "screen:screen"}));
    late->GetNode()->SetActive(false);
    EXPECT_EQ(Order(), (Names{"screen:screen"}));
}

TEST_F(DrawPassTest, OnlyActiveEnabledDrawablesAreCollected) {
    AddCamera("cam", 0);
    Probe* parent = AddProbe("parent");
    AddProbe("child", parent->GetNode());
    Probe* off = AddProbe("off");
    Probe* disabled = AddProbe("disabled");
    off->GetNode()->SetActive(false);
    disabled->SetEnabled(false);
    EXPECT_EQ(Order(), (Names{"cam:parent", "cam:child"}));
    parent->GetNode()->SetActive(false);
    EXPECT_EQ(Order(), Names{});
    off->GetNode()->SetActive(true);
    disabled->SetEnabled(true);
    EXPECT_EQ(Order(), (Names{"cam:off", "cam:disabled"}));
}

TEST_F(DrawPassTest, WorldScreenConversion) {
    struct Case {
        Vec3 camPos;
        float camRot, size;
        Vec3 world;
        Vec2 screen;
    };
    // Reference 108 x 192: the centre is (54, 96); size 9.6 gives 10 px per unit.
    const Case cases[] = {
        {{0, 0, -10}, 0, 9.6f, {0, 0, 0}, {54, 96}},
        {{0, 0, -10}, 0, 9.6f, {1, 1, 0}, {64, 86}},    // y up in the world, down on the screen
        {{0, 0, -10}, 0, 4.8f, {1, -1, 0}, {74, 116}},  // half the size: twice the pixels
        {{5, 2, -10}, 0, 9.6f, {5, 2, 0}, {54, 96}},
        {{5, 2, -10}, 0, 9.6f, {0, 0, 0}, {4, 116}},
        {{0, 0, -10}, 90, 9.6f, {1, 0, 0}, {54, 106}},  // turned camera: world +x points down
        {{0, 0, -10}, 90, 9.6f, {0, 1, 0}, {64, 96}},
    };
    Camera* cam = AddCamera("cam", 0);
    for (const Case& c : cases) {
        cam->GetNode()->SetPosition(c.camPos);
        cam->GetNode()->SetRotation(c.camRot);
        cam->orthographicSize = c.size;
        const Vec3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3) << c.world.x << "," << c.world.y << " rot " << c.camRot;
        EXPECT_NEAR(s.y, c.screen.y, 1e-3) << c.world.x << "," << c.world.y << " rot " << c.camRot;
        EXPECT_NEAR(s.z, 10, 1e-4);
        const Vec3 back = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_NEAR(back.x, c.world.x, 1e-3);
        EXPECT_NEAR(back.y, c.world.y, 1e-3);
        EXPECT_NEAR(back.z, 0, 1e-4);
    }
    EXPECT_EQ(Camera::Main(), cam);
    Camera* other = AddCamera("other", -1);
    EXPECT_EQ(Camera::Main(), other);
    other->renderType = CameraRenderType::Overlay;
    EXPECT_EQ(Camera::Main(), cam);
}

TEST_F(DrawPassTest, ConsecutiveQuadsOfOneTextureShareADrawCall) {
    AddCamera("cam", 0);
    auto a = WholeSprite(SolidTexture(8, 8, {255, 0, 0, 255}, "a"));
    auto b = WholeSprite(SolidTexture(8, 8, {0, 255, 0, 255}, "b"));
    std::vector<SpriteRenderer*> rs_;
    for (int i = 0; i < 20; ++i) {
        auto* n = Node::Create("s" + std::to_string(i));
        n->SetPosition({static_cast<float>(i % 5) - 2, static_cast<float>(i / 5) - 2, 0});
        // Texture a on orders below b's, created interleaved.
        rs_.push_back(AddSprite(n, i % 2 ? b : a, "Default", i % 2 ? 100 + i : i));
    }
    DrawFrame();
    EXPECT_EQ(rs->LastFrameStats().drawCalls, 2);
    EXPECT_EQ(rs->LastFrameStats().triangles, 40);

    // Alternating textures in sort order: one call per sprite.
    for (int i = 0; i < 20; ++i) rs_[i]->sortingOrder = i;
    DrawFrame();
    EXPECT_EQ(rs->LastFrameStats().drawCalls, 20);

    // Off-target sprites cost nothing.
    for (int i = 0; i < 20; ++i) rs_[i]->sortingOrder = i % 2;
    rs_[0]->GetNode()->SetPosition({100, 0, 0});
    rs_[1]->color.a = 0;
    DrawFrame();
    EXPECT_EQ(rs->LastFrameStats().drawCalls, 2);
    EXPECT_EQ(rs->LastFrameStats().triangles, 36);
    EXPECT_EQ(rs->LastFrameStats().culled, 2);
}

TEST_F(DrawPassTest, UprightSpritesKeepTheirPixelSizeAtAnyPosition) {
    Camera* cam = AddCamera("cam", 0);
    cam->backgroundColor = Color::Black();
    // 8 x 4 px sprites on a 10 x 8 px grid, each nudged by a fraction of a
    // pixel: every one must still cover exactly 32 pixels.
    auto sprite = WholeSprite(SolidTexture(8, 4, {255, 255, 255, 255}));
    uint32_t seed = 12345;
    auto nudge = [&] {
        seed = seed * 1664525u + 1013904223u;
        return ((seed >> 8) / 16777216.0f - 0.5f) * 0.09f;  // within 0.45 px
    };
    int count = 0;
    for (int row = 0; row < 23; ++row)
        for (int col = 0; col < 10; ++col, ++count) {
            auto* n = Node::Create("s");
            n->SetPosition({-4.9f + col * 1.0f + 0.4f + nudge(), 9.2f - row * 0.8f - 0.2f + nudge(), 0});
            AddSprite(n, sprite);
        }
    const FrameImage img = DrawFrame();
    int lit = 0;
    for (const Rgba8& p : img.pixels) lit += p.r > 128;
    EXPECT_EQ(lit, count * 32);
}

TEST_F(DrawPassTest, FramesAreClearedByTheFirstBaseCameraOrTheEngine) {
    engine.clearColor = Color::FromBytes(10, 20, 30);
    auto* n = Node::Create("red");
    AddSprite(n, WholeSprite(SolidTexture(20, 20, {255, 0, 0, 255})));
    EXPECT_TRUE(PixelNear(DrawFrame(), 54, 96, {10, 20, 30, 255})) << "no camera: the engine's colour";

    Camera* first = AddCamera("first", 0);
    first->clear = CameraClear::None;
    FrameImage img = DrawFrame();
    EXPECT_TRUE(PixelNear(img, 2, 2, {10, 20, 30, 255}));
    EXPECT_TRUE(PixelNear(img, 54, 96, {255, 0, 0, 255}));

    first->clear = CameraClear::SolidColor;
    first->backgroundColor = Color::FromBytes(0, 0, 200);
    img = DrawFrame();
    EXPECT_TRUE(PixelNear(img, 2, 2, {0, 0, 200, 255}));
    EXPECT_TRUE(PixelNear(img, 54, 96, {255, 0, 0, 255}));

    // A later base camera that clears wipes what the earlier one drew.
    Camera* second = AddCamera("second", 1, 0);  // sees nothing
    second->backgroundColor = Color::FromBytes(0, 200, 0);
    img = DrawFrame();
    EXPECT_TRUE(PixelNear(img, 54, 96, {0, 200, 0, 255}));
    second->clear = CameraClear::None;
    EXPECT_TRUE(PixelNear(DrawFrame(), 54, 96, {255, 0, 0, 255}));
}

TEST_F(DrawPassTest, DrawnPixels) {
    Camera* cam = AddCamera("cam", 0);
    cam->backgroundColor = Color::FromBytes(0, 0, 255);
    // 2 x 2 units (20 x 20 px) red square centred at world (-2, 3): pixels x 24..43, y 56..75.
    auto* red = Node::Create("red");
    red->SetPosition({-2, 3, 0});
    AddSprite(red, WholeSprite(SolidTexture(20, 20, {255, 0, 0, 255})), "Food", 0);
    // A green one half over it, on an earlier layer with a higher order: under the red.
    auto* green = Node::Create("green");
    green->SetPosition({-1, 3, 0});
    AddSprite(green, WholeSprite(SolidTexture(20, 20, {0, 255, 0, 255})), "Default", 50);
    // Half-transparent white tinted red over the blue background.
    auto* tint = Node::Create("tint");
    tint->SetPosition({2, -3, 0});
    AddSprite(tint, WholeSprite(SolidTexture(20, 20, {255, 255, 255, 255})))->color = {1, 0, 0, 0.5f};
    // Left half yellow, right half cyan, flipped: cyan on the left. Pivot bottom-left at (-4, -6).
    std::vector<uint8_t> px(20 * 10 * 4);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            uint8_t* p = &px[(y * 20 + x) * 4];
            p[0] = x < 10 ? 255 : 0;
            p[1] = 255;
            p[2] = x < 10 ? 0 : 255;
            p[3] = 255;
        }
    auto halves = std::make_shared<Sprite>(Texture::FromPixels(20, 10, std::move(px), "halves"),
                                           PixelRect{0, 0, 20, 10}, Vec2{0, 0}, "halves", 10.0f);
    auto* plain = Node::Create("plain");
    plain->SetPosition({-4, -6, 0});
    AddSprite(plain, halves);
    auto* flipped = Node::Create("flipped");
    flipped->SetPosition({4, -8, 0});  // mirrored about its pivot: covers x -2..0 units from it
    AddSprite(flipped, halves)->flipX = true;

    const FrameImage img = DrawFrame();
    ASSERT_EQ(img.width, 108);
    ASSERT_EQ(img.height, 192);
    EXPECT_TRUE(PixelNear(img, 2, 2, {0, 0, 255, 255}));          // background
    EXPECT_TRUE(PixelNear(img, 30, 60, {255, 0, 0, 255}));        // red alone
    EXPECT_TRUE(PixelNear(img, 40, 70, {255, 0, 0, 255}));        // red over green
    EXPECT_TRUE(PixelNear(img, 50, 70, {0, 255, 0, 255}));        // green alone
    EXPECT_TRUE(PixelNear(img, 24, 56, {255, 0, 0, 255}));        // first red pixel
    EXPECT_TRUE(PixelNear(img, 23, 56, {0, 0, 255, 255}));        // just outside
    EXPECT_TRUE(PixelNear(img, 74, 126, {128, 0, 127, 255}, 4));  // 50 % red over blue
    // Plain: x 14..33, y 146..155 (top at world y -5 -> 96 + 50).
    EXPECT_TRUE(PixelNear(img, 16, 150, {255, 255, 0, 255}));
    EXPECT_TRUE(PixelNear(img, 31, 150, {0, 255, 255, 255}));
    // Flipped, pivot at pixel (94, 176): spans x 74..93, y 166..175, halves swapped.
    EXPECT_TRUE(PixelNear(img, 76, 170, {0, 255, 255, 255}));
    EXPECT_TRUE(PixelNear(img, 91, 170, {255, 255, 0, 255}));
    EXPECT_TRUE(PixelNear(img, 95, 170, {0, 0, 255, 255}));

    // The frame goes to a PNG of the target's size.
    const std::string path = ::testing::TempDir() + "/draw_pass_frame.png";
    std::remove(path.c_str());
    ASSERT_TRUE(engine.GetRenderer()->SaveScreenshot(path));
    std::ifstream f(path, std::ios::binary);
    std::string head(24, '\0');
    f.read(head.data(), 24);
    ASSERT_TRUE(f.good());
    EXPECT_EQ(head.substr(1, 3), "PNG");
    auto be32 = [&](int at) {
        return (uint8_t(head[at]) << 24) | (uint8_t(head[at + 1]) << 16) | (uint8_t(head[at + 2]) << 8) |
               uint8_t(head[at + 3]);
    };
    EXPECT_EQ(be32(16), 108u);
    EXPECT_EQ(be32(20), 192u);
}

}  // namespace
}  // namespace engine::test
