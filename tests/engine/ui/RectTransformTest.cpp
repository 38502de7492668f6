/*
 * Checks how a rectangle's size and place follow from its anchors, pivot, offset and size delta,
 * and what happens when its parent or its node changes. The fixture puts one child in a 400 x 200
 * parent at the centre of the canvas; tests set values on the child and read back its size, local
 * position or corners. Setters on the child take effect at once, while a resize of the parent is
 * followed by a frame before the child's position is read.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiTestUtil.h"

namespace engine::test {
namespace {

struct RectTransformTest : UiFixture {
    RectTransformTest() : UiFixture(1080, 1920) {
        parent = Box("Parent", root, {0, 0}, {400, 200});
        parentRect = parent->GetComponent<RectTransform>();
        child = EnsureRect(Node::Create("Child", parent));
    }
    // Plain pointers into the engine's node tree, which the fixture does not own. They hold as
    // long as no test destroys these nodes.
    Node* parent;
    RectTransform* parentRect;
    RectTransform* child;
};

// In a 400 x 200 parent whose pivot is its centre (its rectangle runs from
// (-200, -100) to (200, 100) in its own space).
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    // The size is the span of the anchors in the parent plus sizeDelta. In the left column the
    // span is 0 x 200, so the size is 30 x 200, and the pivot lies at -200 + 8 = -192. With the
    // uneven pivot, 0.25 of 400 from -200 gives -100, and 0.75 of 200 from -100 gives 50.
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vec2 wantSize, wantLocal;  // size, and the pivot's place in the parent
    };
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}, {50, 40}, {10, 20}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 40}, {50, 40}, {-195, 95}},
        {"bottom-right, pivot at the far corner",
         {1, 0},
         {1, 0},
         {1, 0},
         {0, 0},
         {50, 40},
         {50, 40},
         {200, -100}},
        {"stretched over all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {400, 200}, {0, 0}},
        {"stretched, inset 10 each side",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {380, 180},
         {0, 0}},
        {"top strip, pivot on top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {400, 60}, {0, 100}},
        {"left column, pivot left", {0, 0}, {0, 1}, {0, 0.5f}, {8, 0}, {30, 0}, {30, 200}, {-192, 0}},
        {"stretched with an uneven pivot",
         {0, 0},
         {1, 1},
         {0.25f, 0.75f},
         {0, 0},
         {0, 0},
         {400, 200},
         {-100, 50}},
    };
    // The cases share one child, so each round sets all five inputs; one left out would carry over
    // from the case before. The offset comes last, after the anchors and pivot it is measured
    // from.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(child->Size(), c.wantSize);
        EXPECT_EQ(child->GetNode()->LocalPosition().XY(), c.wantLocal);
        EXPECT_EQ(child->AnchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, WorldCornersFollowTheCanvasAndParentScale) {
    // An overlay canvas's world space is screen pixels with y up from the bottom.
    Frames();
    // With the anchors and the pivot at (0, 0) the child hangs on the parent's bottom-left corner.
    // Corner 0 is that point, and corner 2 lies 100 right and 50 up from it.
    child->SetAnchors({0, 0}, {0, 0});
    child->SetPivot({0, 0});
    child->SetSizeDelta({100, 50});
    child->SetAnchoredPosition({0, 0});
    Vec3 c[4];
    child->GetWorldCorners(c);
    // The parent's bottom-left corner sits at the screen centre minus half its size.
    EXPECT_EQ(c[0].XY(), (Vec2{540 - 200, 960 - 100}));
    EXPECT_EQ(c[2].XY(), (Vec2{540 - 100, 960 - 50}));
    // The parent grows about its centre, so its left edge moves from 200 to 400 left of the
    // screen's centre, and the child covers 200 x 100 pixels. No frame runs before the corners are
    // read, so they must follow the scale at once.
    parent->SetLocalScale({2, 2, 1});
    child->GetWorldCorners(c);
    EXPECT_EQ(c[0].XY(), (Vec2{540 - 400, 960 - 200}));
    EXPECT_EQ(c[2].XY(), (Vec2{540 - 200, 960 - 100}));
    // The same corner as a screen point (y down).
    EXPECT_TRUE(child->ContainsScreenPoint(Screen({-300, -150})));
    // The scaled child spans x from -400 to -200 around the screen's centre. The point before was
    // its middle; this one is past its right edge.
    EXPECT_FALSE(child->ContainsScreenPoint(Screen({-100, -150})));
}

TEST_F(RectTransformTest, PresetsSetAnchorsAndOnlyStretchAllZeroesTheSize) {
    struct Case {
        AnchorPreset preset;
        Vec2 min, max;
    };
    const Case cases[] = {
        {AnchorPreset::TopLeft, {0, 1}, {0, 1}},
        {AnchorPreset::BottomCenter, {0.5f, 0}, {0.5f, 0}},
        {AnchorPreset::MiddleRight, {1, 0.5f}, {1, 0.5f}},
        {AnchorPreset::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
        {AnchorPreset::HorStretchTop, {0, 1}, {1, 1}},
        {AnchorPreset::HorStretchBottom, {0, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        // Set again in each round, so that a preset that touched the size would show up below.
        child->SetSizeDelta({30, 40});
        child->SetAnchorPreset(c.preset, {7, 9});
        EXPECT_EQ(child->AnchorMin(), c.min);
        EXPECT_EQ(child->AnchorMax(), c.max);
        EXPECT_EQ(child->AnchoredPosition(), (Vec2{7, 9}));
        EXPECT_EQ(child->SizeDelta(), (Vec2{30, 40}));
    }
    // BottomStretch leaves the anchors as they are and only applies the position. The uneven
    // values match none of the presets above, so finding them unchanged cannot be chance.
    child->SetAnchors({0.2f, 0.3f}, {0.4f, 0.5f});
    child->SetAnchorPreset(AnchorPreset::BottomStretch, {1, 2});
    EXPECT_EQ(child->AnchorMin(), (Vec2{0.2f, 0.3f}));
    EXPECT_EQ(child->AnchorMax(), (Vec2{0.4f, 0.5f}));
    EXPECT_EQ(child->AnchoredPosition(), (Vec2{1, 2}));

    // The size delta was last set to 30 x 40, so the zero has to come from this call. With nothing
    // added, the child is as large as its parent.
    child->SetAnchorPreset(AnchorPreset::StretchAll, {0, 0});
    EXPECT_EQ(child->SizeDelta(), (Vec2{0, 0}));
    EXPECT_EQ(child->Size(), (Vec2{400, 200}));

    Vec2 pivot;
    // The pivot is an out parameter and the result says whether it was filled, so the test stops
    // before it compares an unset value.
    ASSERT_TRUE(RectTransform::PresetPivot(PivotPreset::TopCenter, pivot));
    EXPECT_EQ(pivot, (Vec2{0.5f, 1}));
    ASSERT_TRUE(RectTransform::PresetPivot(PivotPreset::BottomRight, pivot));
    EXPECT_EQ(pivot, (Vec2{1, 0}));
}

TEST_F(RectTransformTest, ParentResizeKeepsAnchoredPositionAndMovingTheNodeMovesIt) {
    // The parent's top-right corner is (200, 100), which with the offset gives (190, 90). At 600 x
    // 300 the corner is (300, 150), and the same offset gives (290, 140).
    child->SetAnchors({1, 1}, {1, 1});
    child->SetAnchoredPosition({-10, -10});
    EXPECT_EQ(child->GetNode()->LocalPosition().XY(), (Vec2{190, 90}));
    parentRect->SetSizeDelta({600, 300});
    Frames();  // the layout pass places the children of a resized rectangle
    EXPECT_EQ(child->GetNode()->LocalPosition().XY(), (Vec2{290, 140}));
    EXPECT_EQ(child->AnchoredPosition(), (Vec2{-10, -10}));

    // A tween or a script moves the node: the anchored position follows and survives the next layout.
    child->GetNode()->SetLocalPosition({250, 100, 0});
    // The offset is worked back from the node: 250 - 300 and 100 - 150. If the old offset were
    // kept, the next frame would pull the node back to (290, 140).
    EXPECT_EQ(child->AnchoredPosition(), (Vec2{-50, -50}));
    Frames();
    EXPECT_EQ(child->GetNode()->LocalPosition().XY(), (Vec2{250, 100}));
}

TEST_F(RectTransformTest, InsetFromEdgesAndSizeWithAnchors) {
    child->SetPivot({0.5f, 0.5f});
    // Each call fixes one axis, and the second must leave the first one's result alone.
    child->SetInsetAndSizeFromParentEdge(RectEdge::Top, 20, 50);
    child->SetInsetAndSizeFromParentEdge(RectEdge::Left, 10, 80);
    EXPECT_EQ(child->Size(), (Vec2{80, 50}));
    // Top edge 20 below the parent's top (100), left edge 10 right of -200.
    EXPECT_EQ(child->GetNode()->LocalPosition().XY(), (Vec2{-200 + 10 + 40, 100 - 20 - 25}));

    // The stretched anchors already span 400, so a width of 300 needs a size delta of -100.
    child->SetAnchors({0, 0}, {1, 1});
    child->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
    EXPECT_EQ(child->SizeDelta().x, -100);
    EXPECT_EQ(child->Size().x, 300);
}

TEST_F(RectTransformTest, RootScreenCanvasSizesToTheScreenByHeight) {
    canvas->referenceResolution = {720, 1280};
    Frames();
    // 1080 x 1920 matched by height: 1.5 screen pixels per canvas unit.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.5f);
    EXPECT_EQ(root->GetComponent<RectTransform>()->Size(), (Vec2{720, 1280}));
    // Zero matches by width: 1080 / 540 is 2, and the height becomes 1920 / 2 = 960 units instead
    // of the reference 1280. Both are read without a frame in between.
    canvas->matchWidthOrHeight = 0;
    canvas->referenceResolution = {540, 1280};
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    EXPECT_EQ(root->GetComponent<RectTransform>()->Size(), (Vec2{540, 960}));
}

}  // namespace
}  // namespace engine::test
