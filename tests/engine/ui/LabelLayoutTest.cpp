/*
 * Checks how labels and layout groups get their sizes and when text is laid out or shaped again.
 * The tests put boxes under the fixture's root, change text, colour or size, and then either run
 * frames, which apply layout and raise onBeforeDraw, or ask the label directly for preferred sizes
 * and links, which needs no frame. The fixture sets the default font set before a label is made,
 * since no test gives a label a font of its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestUtil.h"
#include "engine/text/FontSet.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIAssets.h"

namespace engine::test {
namespace {

// The first call loads the fonts and its result is kept for the rest of the program, so a failed
// load is not tried again.
std::shared_ptr<FontSet> TestFonts() {
    static auto fonts = FontSet::FromFile(
        std::string(CHAATARA_BIN_DIR) + "/Assets/GameRes/Fonts/NotoSans.fontset", CHAATARA_BIN_DIR);
    return fonts;
}

struct LabelLayoutTest : UiFixture {
    LabelLayoutTest() {
        fonts = TestFonts();
        UIAssets::SetDefaultFontSet(fonts);
    }
    Label* MakeLabel(const std::string& text, Vec2 at, Vec2 size) {
        auto* l = Box("Label", root, at, size)->AddComponent<Label>();
        l->SetText(text);
        l->fontSize = 40;
        return l;
    }
    std::shared_ptr<FontSet> fonts;
};

TEST_F(LabelLayoutTest, UnchangedLabelsAreNeverShapedAgain) {
    ASSERT_TRUE(fonts);
    for (int i = 0; i < 10; ++i)
        MakeLabel("Row " + std::to_string(i) + " <b>नमस्ते</b> สวัสดี", {0, i * 60.0f - 300}, {800, 60});
    Frames();
    Draw();
    // The frames and the draw above have already done the first shaping, so five more draws and
    // five more frames must leave this count alone.
    const uint64_t shaped = ShapingCallCount();
    for (int i = 0; i < 5; ++i) Draw();
    Frames(5);
    EXPECT_EQ(ShapingCallCount(), shaped);
}

TEST_F(LabelLayoutTest, ChangesLayTheTextOutAgainAndRaiseTheBeforeDrawEvent) {
    Label* l = MakeLabel("Coins", {0, 0}, {600, 100});
    int events = 0;
    l->onBeforeDraw.AddListener([&] { ++events; });
    Frames();
    EXPECT_EQ(events, 1);
    Frames(3);
    l->color = {0.5f, 0.5f, 0.5f, 0.2f};  // only alpha would not count; this changes the colour
    // Setting the colour raises nothing by itself; the event comes with the next frame.
    EXPECT_EQ(events, 1);
    Frames();
    EXPECT_EQ(events, 2);
    l->SetText("Coins: 1,250");
    // Two frames after one change still add only one event.
    Frames(2);
    EXPECT_EQ(events, 3);
    l->GetNode()->GetComponent<RectTransform>()->SetSizeDelta({300, 100});
    Frames();
    EXPECT_EQ(events, 4);
}

TEST_F(LabelLayoutTest, PreferredSizesWrappingAndLinks) {
    Label* l = MakeLabel("Tap <link=\"terms\">the terms</link> here", {0, 0}, {2000, 200});
    const float oneLine = l->GetPreferredWidth();
    const float lineHeight = l->GetPreferredHeight();
    EXPECT_GT(oneLine, 200);
    EXPECT_GT(lineHeight, 30);
    l->SetText("Tap <link=\"terms\">the terms</link> here and read them all before you play");
    EXPECT_GT(l->GetPreferredWidth(), oneLine * 2);
    l->GetNode()->GetComponent<RectTransform>()->SetSizeDelta({300, 400});
    EXPECT_GT(l->GetPreferredHeight(), lineHeight * 2.5f);  // wrapped at 300

    l->SetText("Tap <link=\"terms\">the terms</link> here");
    l->GetNode()->GetComponent<RectTransform>()->SetSizeDelta({1000, 100});
    l->horizontalAlignment = HAlign::Left;
    // "Tap " is about 70 px wide at 40 px; the link follows it on the first line.
    const RectTransform* rt = l->Rect();
    const UIRect r = rt->Rect();
    // The shown text has 18 characters and the link covers the fifth to the thirteenth, so 45% of
    // the width falls well inside it. Local y runs upwards, so this point is 25 below the top of
    // the box, within the first line.
    const TextLink* link = l->LinkAtLocalPoint({r.x + oneLine * 0.45f, r.y + r.height - 25});
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->id, "terms");
    EXPECT_EQ(l->LinkAtLocalPoint({r.x + 5, r.y + r.height - 25}), nullptr);
    // The same through a screen point (the label's box is centred on the screen).
    const Vec2 screen = Screen({r.x + oneLine * 0.45f, r.height * 0.5f - 25});
    // For a centred box 100 high both forms give the same y: 100 / 2 - 25 = 25 and -50 + 100 - 25
    // = 25.
    ASSERT_NE(l->LinkAtScreenPoint(screen), nullptr);
}

TEST_F(LabelLayoutTest, VerticalGroupWithAFitterStacksItsChildren) {
    Node* panel = Box("Panel", root, {0, 0}, {400, 10});
    auto* group = panel->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 20};
    group->spacing = 10;
    group->childForceExpandHeight = false;
    group->childAlignment = ChildAlignment::UpperCenter;
    auto* fitter = panel->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    const float heights[] = {50, 100, 50};
    RectTransform* rows[3];
    for (int i = 0; i < 3; ++i) {
        Node* row = Box("Row" + std::to_string(i), panel, {0, 0}, {10, 10});
        row->AddComponent<LayoutElement>()->preferredHeight = heights[i];
        rows[i] = row->GetComponent<RectTransform>();
    }
    Node* skipped = Box("Skipped", panel, {0, 0}, {10, 10});
    skipped->AddComponent<LayoutElement>()->ignoreLayout = true;
    Node* hidden = Box("Hidden", panel, {0, 0}, {10, 10});
    hidden->AddComponent<LayoutElement>()->preferredHeight = 500;
    // Inactive, so its 500 must not show up in the fitted height.
    hidden->SetActive(false);
    Frames();
    EXPECT_FLOAT_EQ(panel->GetComponent<RectTransform>()->Size().y, 20 + 50 + 10 + 100 + 10 + 50 + 20);
    // Widths fill the padded width; rows go down from the top.
    float top = 20;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(rows[i]->Size().x, 380);
        EXPECT_FLOAT_EQ(rows[i]->Size().y, heights[i]);
        Vec3 c[4];
        rows[i]->GetLocalCorners(c);
        // The corners are relative to the row's own position, so adding that position gives the
        // corner in the panel's space.
        const Vec2 topLeft = rows[i]->GetNode()->LocalPosition().XY() + c[1].XY();
        // 260 is the fitted height checked above, which puts the panel's top at 130. The rows then
        // start at 130 - 20 = 110, 130 - 80 = 50 and 130 - 190 = -60.
        const float panelTop = 260 / 2.0f;
        EXPECT_FLOAT_EQ(topLeft.y, panelTop - top) << i;
        EXPECT_FLOAT_EQ(topLeft.x, -200 + 10) << i;
        top += heights[i] + 10;
    }
    EXPECT_EQ(skipped->GetComponent<RectTransform>()->Size(), (Vec2{10, 10}));
}

TEST_F(LabelLayoutTest, AHorizontalFitterSizesALabelToItsText) {
    Label* l = MakeLabel("Settings", {0, 0}, {10, 80});
    // Without wrapping, the starting width of 10 cannot break the text into several lines.
    l->wrap = false;
    auto* fitter = l->GetNode()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    Frames();
    const float w = l->Rect()->Size().x;
    EXPECT_NEAR(w, l->GetPreferredWidth(), 0.01f);
    EXPECT_GT(w, 100);
    l->SetText("Settings and more");
    Frames();
    EXPECT_GT(l->Rect()->Size().x, w * 1.5f);
}

}  // namespace
}  // namespace engine::test
