// The darkening cover with a hole: what it draws and which touches it lets through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Widgets.h"

namespace engine::test {
namespace {

constexpr Rgba8 kWhite{255, 255, 255, 255};

struct HoleMaskTest : UiFixture {
    HoleMaskTest() : UiFixture(270, 480) { engine.clearColor = {0, 0, 0, 1}; }
    // The casts drop the fraction of the converted point, so a sample names one whole pixel and
    // not a blend of its neighbours. Samples therefore have to keep some distance from the hole's
    // outline.
    Rgba8 At(const FrameImage& img, Vec2 fromCenter) const {
        const Vec2 s = Screen(fromCenter);
        return img.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }
    // A white screen, and over it the black cover of the whole screen.
    HoleMask* Cover() {
        // Back is created before Mask because a later sibling draws over an earlier one; in the
        // other order the white panel would hide the cover.
        Panel("Back", root, {0, 0}, {270, 480});
        Node* n = Box("Mask", root, {0, 0}, {270, 480});
        auto* mask = n->AddComponent<HoleMask>();
        mask->color = {0, 0, 0, 1};
        // The samples in these tests stay at least 4 px from the hole's outline, twice this width,
        // which is why exact white and a red value of 0 can be expected.
        mask->edgeWidth = 2;
        return mask;
    }
};

// One row of the shape table: cut is run on a fresh mask, then both point lists are read from a
// single drawn frame.
struct ShapeCase {
    const char* name;
    std::function<void(HoleMask&)> cut;
    std::vector<Vec2> clear;    // points of the hole: the white below shows
    std::vector<Vec2> covered;  // points just outside it: black
};

TEST_F(HoleMaskTest, EachShapeShowsTheScreenOnlyInsideItsHole) {
    const std::vector<ShapeCase> cases = {
        {"rectangle",
         [](HoleMask& m) {
             // The hole spans x from -30 to 70 and y from 10 to 70. The clear point (-26, 66) is 4
             // px inside two sides at once, while (-36, 40) is 6 px outside the left one.
             m.SetRectangle({20, 40}, {100, 60});
         },
         {{20, 40}, {-26, 66}, {66, 14}},
         {{-36, 40}, {76, 40}, {20, 76}, {20, 4}}},
        // The corners of a rounded rectangle are dark where a sharp one is clear.
        {"rounded rectangle",
         [](HoleMask& m) {
             // The corner arc at the upper left is centred on (-30, 10). The point (-57, 37) is
             // about 38 px from it, beyond the radius of 30, so it is dark although the 120 x 80
             // rectangle contains it.
             m.SetRoundedRectangle({0, 0}, {120, 80}, 30);
         },
         {{0, 0}, {-55, 0}, {0, 35}},
         {{-57, 37}, {57, -37}, {66, 0}}},
        // Two circles, apart: the space between them stays dark.
        {"two circles",
         [](HoleMask& m) {
             m.SetCircles({-70, 100}, 30, {60, -120}, 40);
         },
         {{-70, 100}, {-70, 75}, {60, -120}, {95, -120}},
         {{-70, 135}, {-5, -10}, {60, -166}, {-70, -120}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HoleMask* mask = Cover();
        c.cut(*mask);
        const FrameImage img = Draw();
        ASSERT_FALSE(img.Empty());
        for (Vec2 p : c.clear) EXPECT_EQ(At(img, p), kWhite) << p.x << "," << p.y;
        for (Vec2 p : c.covered) EXPECT_EQ(At(img, p).r, 0) << p.x << "," << p.y;
        // Each case starts from an empty root. Walking by index reaches every child only while
        // Destroy leaves the child list unchanged, so the removal is left to the Frames call
        // below.
        for (size_t i = 0; i < root->ChildCount(); ++i) Destroy(root->Child(i));
        Frames();
    }
}

TEST_F(HoleMaskTest, WithoutAHoleEverythingIsCoveredAndTheTextureIsRefilledOnlyOnAChange) {
    HoleMask* mask = Cover();
    EXPECT_EQ(At(Draw(), {0, 0}).r, 0);
    mask->SetRectangle({0, 0}, {40, 40});
    Draw();
    Draw();
    // Two draws with the same hole cost one fill, and the earlier draw without a hole added none
    // to the count.
    EXPECT_EQ(mask->FillCount(), 1);
    mask->SetRectangle({10, 0}, {40, 40});
    const FrameImage moved = Draw();
    EXPECT_EQ(mask->FillCount(), 2);
    // The hole moved from -20..20 to -10..30 in x. So 25 was dark before and -15 was clear: both
    // samples would fail on a stale texture.
    EXPECT_EQ(At(moved, {25, 0}), kWhite);
    EXPECT_EQ(At(moved, {-15, 0}).r, 0);
}

TEST_F(HoleMaskTest, ATapInsideTheHoleReachesTheButtonBelowAndOneOutsideIsTaken) {
    int clicks = 0, swallowed = 0;
    Image* face = Panel("Button", root, {0, 0}, {270, 480});
    face->GetNode()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Node* n = Box("Mask", root, {0, 0}, {270, 480});
    auto* mask = n->AddComponent<HoleMask>();
    n->AddComponent<Button>()->onClick.AddListener([&] { ++swallowed; });
    mask->SetCircles({0, 0}, 30, {0, 150}, 20);
    Frames();  // laid out
    Tap(Screen({10, 10}));
    EXPECT_EQ(clicks, 1);
    Tap(Screen({0, 140}));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(swallowed, 0);
    // This point is 60 from the first circle's centre and 90 from the second's, outside both
    // radii, so the button on the mask's own node gets the click.
    Tap(Screen({0, 60}));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(swallowed, 1);
    mask->ClearHole();
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(swallowed, 2);
}

}  // namespace
}  // namespace engine::test
