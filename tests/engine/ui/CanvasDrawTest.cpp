#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/FontSet.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIAssets.h"
#include "engine/ui/Widgets.h"

namespace engine::test {
namespace {

constexpr Rgba8 kPrimary{0xF2, 0xA5, 0x16, 255};  // primary button
constexpr Rgba8 kInk{0x3B, 0x24, 0x18, 255};

Color ToColor(Rgba8 c) {
    return Color::FromBytes(c.r, c.g, c.b, c.a);
}

// A small screen (270 x 480) keeps the software renderer quick.
struct CanvasDrawTest : UiFixture {
    CanvasDrawTest() : UiFixture(270, 480) {
        engine.clearColor = {0, 0, 0, 1};
        UIAssets::SetDefaultFontSet(FontSet::FromFile(
            std::string(CHAATARA_BIN_DIR) + "/Assets/GameRes/Fonts/NotoSans.fontset", CHAATARA_BIN_DIR));
    }
    // The screen pixel of a point given from the centre, y up.
    Rgba8 At(const FrameImage& img, Vec2 fromCenter) const {
        const Vec2 s = Screen(fromCenter);
        return img.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
};

TEST_F(CanvasDrawTest, AButtonWithItsLabelAndThePressedTint) {
    Image* face = Panel("Play", root, {0, 0}, {160, 60}, ToColor(kPrimary));
    auto* button = face->GetNode()->AddComponent<Button>();
    button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button->colors.fadeDuration = 0;
    Node* textNode = Box("Text", face->GetNode(), {0, 0}, {160, 60});
    auto* label = textNode->AddComponent<Label>();
    label->SetText("<b>PLAY</b>");
    label->fontSize = 40;
    label->color = ToColor(kInk);
    label->horizontalAlignment = HAlign::Center;
    label->verticalAlignment = VAlign::Middle;
    Frames();
    const FrameImage img = Draw();
    ASSERT_FALSE(img.Empty());
    EXPECT_TRUE(Near(At(img, {-75, 25}), kPrimary));       // a corner of the face, clear of the text
    EXPECT_TRUE(Near(At(img, {0, 100}), {0, 0, 0, 255}));  // above the button: the clear colour
    // The label draws ink over the face, inside the button and only there.
    int ink = 0, outside = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const Rgba8 p = img.At(x, y);
            const bool inButton = x >= 55 && x < 215 && y >= 210 && y < 270;
            if (Near(p, kInk, 12)) (inButton ? ink : outside) += 1;
        }
    EXPECT_GT(ink, 150);
    EXPECT_EQ(outside, 0);

    Touch(0, TouchPhase::Began, Screen({-75, 25}));
    Frames();
    const FrameImage pressed = Draw();
    EXPECT_TRUE(Near(At(pressed, {-75, 25}), {0x79, 0x53, 0x0B, 255}, 3));  // half the primary colour
    Touch(0, TouchPhase::Ended, Screen({-75, 25}));
    Frames();
}

TEST_F(CanvasDrawTest, SlicedFilledMaskedAndFadedImages) {
    // A 30 x 30 texture: a red 10 px frame around green.
    std::vector<uint8_t> px(30 * 30 * 4);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool frame = x < 10 || y < 10 || x >= 20 || y >= 20;
            uint8_t* p = &px[(y * 30 + x) * 4];
            p[0] = frame ? 255 : 0, p[1] = frame ? 0 : 255, p[2] = 0, p[3] = 255;
        }
    auto tex = Texture::FromPixels(30, 30, std::move(px), "frame");
    auto sprite = std::make_shared<Sprite>(tex, PixelRect{0, 0, 30, 30}, Vec2{0.5f, 0.5f}, "frame", 100.0f,
                                           SpriteBorder{10, 10, 10, 10});
    Image* sliced = Panel("Sliced", root, {0, 120}, {200, 100});
    sliced->SetSprite(sprite);
    sliced->type = ImageType::Sliced;
    Image* bar = Panel("Bar", root, {0, 0}, {200, 40}, {0, 0, 1, 1});
    bar->type = ImageType::Filled;
    bar->SetFillAmount(0.25f);
    Node* clip = Box("Clip", root, {0, -100}, {100, 40});
    clip->AddComponent<RectMask>();
    Panel("Wide", clip, {0, 0}, {250, 40}, {1, 1, 0, 1});
    Image* faded = Panel("Faded", root, {0, -180}, {100, 40}, {1, 1, 1, 1});
    faded->GetNode()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Frames();
    const FrameImage img = Draw();
    ASSERT_FALSE(img.Empty());
    const Rgba8 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
    // The frame keeps its 10 px at 200 x 100; the middle stretches.
    EXPECT_TRUE(Near(At(img, {-95, 120}), red));
    EXPECT_TRUE(Near(At(img, {0, 165}), red));
    EXPECT_TRUE(Near(At(img, {-85, 120}), green));
    EXPECT_TRUE(Near(At(img, {80, 150}), green));
    // A quarter of the bar, from the left.
    EXPECT_TRUE(Near(At(img, {-80, 0}), blue));
    EXPECT_TRUE(Near(At(img, {-40, 0}), black));
    // The mask cuts the wide child at its own 100 px.
    EXPECT_TRUE(Near(At(img, {40, -100}), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(img, {60, -100}), black));
    // Half alpha over black.
    EXPECT_TRUE(Near(At(img, {0, -180}), {128, 128, 128, 255}, 3));
    // A hidden canvas draws nothing.
    canvas->SetEnabled(false);
    const FrameImage none = Draw();
    EXPECT_TRUE(Near(At(none, {0, 0}), black));
    EXPECT_TRUE(Near(At(none, {-95, 120}), black));
}

TEST_F(CanvasDrawTest, ASlicedImageOffWholePixelsHasNoSeams) {
    // All green, so any gap between the nine parts shows the black clear colour.
    std::vector<uint8_t> px(30 * 30 * 4);
    for (size_t i = 0; i < px.size(); i += 4) px[i + 1] = px[i + 3] = 255;
    auto sprite =
        std::make_shared<Sprite>(Texture::FromPixels(30, 30, std::move(px), "green"), PixelRect{0, 0, 30, 30},
                                 Vec2{0.5f, 0.5f}, "green", 100.0f, SpriteBorder{10, 10, 10, 10});
    // A button as a pulse tween leaves it: off whole pixels and scaled a little.
    Image* face = Panel("Face", root, {0.4f, 0.3f}, {160, 60});
    face->SetSprite(sprite);
    face->type = ImageType::Sliced;
    face->GetNode()->SetLocalScale({1.037f, 1.037f, 1});
    Frames();
    const FrameImage img = Draw();
    ASSERT_FALSE(img.Empty());
    int holes = 0;
    for (int y = -29; y <= 29; ++y)
        for (int x = -81; x <= 81; ++x)
            holes += !Near(At(img, {static_cast<float>(x), static_cast<float>(y)}), {0, 255, 0, 255});
    EXPECT_EQ(holes, 0);
}

}  // namespace
}  // namespace engine::test
