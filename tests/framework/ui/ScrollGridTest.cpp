// UIScrollView: the grid's layout figures, cells, recycling slots while
// scrolling, selection and centring, moves, paging, empty lists and a
// template of no size.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScrollTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/UIScrollView.h"

namespace {

using namespace Orlenta;
using scrolltest::TextCell;

// A 600 x 1000 viewport of cells of 200 x 100 with gaps of 10, as many per
// row as fit.
struct GridTest : uitest::WidgetFixture {
    // The cell types are registered before the grid is built, and the frames let it start up
    // before a test uses it.
    GridTest() {
        scrolltest::RegisterTypes();
        Build(root, "Upgrades");
        Frames();
    }
    // The grid of the test under `parent`, in place before its node is created.
    void Build(engine::Node* parent, const std::string& name) {
        // The node stays inactive until its components are configured, so the grid never starts
        // with half of its settings.
        engine::Node* n = Inactive(name, {600, 1000}, parent);
        n->AddComponent<engine::Image>();
        n->AddComponent<engine::RectMask>();
        content = Box("Content", n, {0, 0}, {600, 100})->GetComponent<engine::RectTransform>();
        cell = Box("Cell", n, {0, 0}, {200, 100});
        cell->AddComponent<engine::Image>();
        scroll = n->AddComponent<engine::ScrollView>();
        scroll->content = engine::Ref<engine::RectTransform>(content);
        scroll->movementType = engine::ScrollMovement::Clamped;
        grid = n->AddComponent<UIScrollView>();
        grid->m_AxisType = ScrollAxis::Vertical;
        grid->m_AlignType = AlignType::Top;
        grid->m_ItemPivot = PivotPresets::TopLeft;
        grid->m_HorizontalSpace = 10;
        grid->m_VerticalSpace = 10;
        // Zero asks the layout to work out the cells per row itself. The result is then written
        // back to this field.
        grid->m_CountOfOtherAxis = 0;
        grid->OnSelectChanged = [this](int i) { selected.push_back(i); };
        n->SetActive(true);
    }
    // The time scale is global, and a test that pauses the game would otherwise leave it at 0 for
    // the tests after it.
    ~GridTest() override { engine::Time::SetTimeScale(1); }
    void Show(int count, bool keep = false) {
        grid->UpdateList<TextCell>(scrolltest::Texts(count), cell, keep);
    }
    // The cast holds because the lists here are filled through UpdateList with TextCell as the
    // item type.
    TextCell* Item(size_t slot) const { return static_cast<TextCell*>(grid->LoopItems()[slot].Get()); }
    // Texts of the slots in use, in slot order. Unused slots are parked at x = -10000, so anything
    // beyond -9000 is left out.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (auto& ref : grid->LoopItems()) {
            auto* c = static_cast<TextCell*>(ref.Get());
            if (c->GetNode()->LocalPosition().x > -9000) out.push_back(c->shown);
        }
        return out;
    }

    engine::RectTransform* content = nullptr;
    engine::Node* cell = nullptr;
    engine::ScrollView* scroll = nullptr;
    UIScrollView* grid = nullptr;
    // Each index reported by OnSelectChanged, in order, including -1 when the selection is
    // cleared.
    std::vector<int> selected;
};

TEST_F(GridTest, TheLayoutFitsTwoCellsARowTenRowsInViewAndTwentyFourSlots) {
    Show(25);
    EXPECT_EQ(grid->m_CountOfOtherAxis, 2);  // floor(600 / 210), kept for later layouts
    EXPECT_EQ(grid->HorizontalCount(), 2);
    EXPECT_EQ(grid->VerticalCount(), 10);  // ceil(1000 / 110)
    // Two rows more than fit in view: 2 x (10 + 2) = 24, so the last of the 25 items has no slot
    // yet.
    ASSERT_EQ(grid->LoopItems().size(), 24u);
    EXPECT_FLOAT_EQ(content->Size().y, 1420);  // 13 rows of 100 and 12 gaps
    EXPECT_FALSE(cell->ActiveSelf());
    EXPECT_EQ(grid->Pool()->UseList().size(), 24u);

    // Index 5 is column 1 of row 2: x = 1 x 210 and y = -2 x 110, as y grows upwards.
    const engine::Vec3 five = grid->GetLocalPositionByIndex(5);
    EXPECT_FLOAT_EQ(five.x, 210);
    EXPECT_FLOAT_EQ(five.y, -220);
    for (size_t s = 0; s < 24; ++s) {
        TextCell* c = Item(s);
        EXPECT_EQ(c->Index(), static_cast<int>(s));
        EXPECT_EQ(c->shown, "item " + std::to_string(s));
        EXPECT_EQ(c->GetScrollView(), grid);
        EXPECT_EQ(c->inits, 1);
        // The cells hang from the content's top left corner, so the computed position is also the
        // anchored one.
        const engine::Vec3 p = grid->GetLocalPositionByIndex(static_cast<int>(s));
        EXPECT_EQ(c->Rect()->AnchoredPosition(), (engine::Vec2{p.x, p.y}));
        EXPECT_EQ(c->Rect()->AnchorMin(), (engine::Vec2{0, 1}));
    }
}

TEST_F(GridTest, CellsAndIndicesConvertBothWaysOnBothAxes) {
    // Laying out 25 items fixes the cells per line at 2. The cases then switch only the axis,
    // which the conversions read on each call.
    Show(25);
    struct Case {
        ScrollAxis axis;
        int index, x, y;
    };
    const Case cases[] = {
        {ScrollAxis::Vertical, 0, 0, 0},   {ScrollAxis::Vertical, 5, 1, 2},   {ScrollAxis::Vertical, 6, 0, 3},
        {ScrollAxis::Horizontal, 5, 2, 1}, {ScrollAxis::Horizontal, 6, 3, 0},
    };
    for (const Case& c : cases) {
        grid->m_AxisType = c.axis;
        // Starting at -1 shows up a GetPos that leaves an output unwritten.
        int x = -1, y = -1;
        grid->GetPos(c.index, x, y);
        EXPECT_EQ(x, c.x) << c.index;
        EXPECT_EQ(y, c.y) << c.index;
        EXPECT_EQ(grid->GetIndex(x, y), c.index);
    }
    grid->m_AxisType = ScrollAxis::Vertical;
    // With two cells per line, x = 2 would wrongly name the first cell of the next row if it were
    // not refused. On the horizontal axis the same limit applies to y.
    EXPECT_EQ(grid->GetIndex(2, 0), -1);  // past the row
    EXPECT_EQ(grid->GetIndex(-1, 0), -1);
    grid->m_AxisType = ScrollAxis::Horizontal;
    EXPECT_EQ(grid->GetIndex(0, 2), -1);
}

TEST_F(GridTest, ScrollingRefillsTheSlotsFromTheFirstVisibleRowAndParksThosePastTheData) {
    Show(25);
    // 340 / 110 is a little over 3, so row 3 is the first in view and its first item is 3 x 2 = 6.
    content->SetAnchoredPosition({0, 340});  // a little over three rows down
    Frames();
    EXPECT_EQ(grid->CurrentIndex(), 6);
    const std::vector<std::string> shown = Shown();
    ASSERT_EQ(shown.size(), 19u);  // 6 .. 24; the last five slots wait off the list
    EXPECT_EQ(shown.front(), "item 6");
    EXPECT_EQ(shown.back(), "item 24");
    for (size_t s = 19; s < 24; ++s)
        EXPECT_EQ(Item(s)->GetNode()->LocalPosition(), (engine::Vec3{-10000, -10000, 0}));
    EXPECT_EQ(grid->Pool()->UseList().size(), 24u);  // nothing new was made
    // Slot 0 now holds item 6, placed at row 3: -3 x 110.
    EXPECT_EQ(Item(0)->Rect()->AnchoredPosition(), (engine::Vec2{0, -330}));

    // A smaller list keeps the slots it needs and the rest go back to the pool.
    Show(3);
    // Three items need three slots, so 24 - 3 = 21 go idle. The 30 items after that need all 24
    // again and use up the idle ones before anything is made.
    EXPECT_EQ(grid->LoopItems().size(), 3u);
    EXPECT_EQ(grid->Pool()->UseList().size(), 3u);
    EXPECT_EQ(grid->Pool()->IdleCount(), 21u);
    Show(30);
    EXPECT_EQ(grid->LoopItems().size(), 24u);
    EXPECT_EQ(grid->Pool()->IdleCount(), 0u);
}

TEST_F(GridTest, SelectingCentresTheSelectedRowOverThreeTenthsOfASecond) {
    Show(25);
    grid->Select(12);
    EXPECT_EQ(grid->SelectIndex(), 12);
    EXPECT_EQ(selected, (std::vector<int>{12}));
    // Every slot hears the new index at once, before a frame has run.
    for (auto& ref : grid->LoopItems()) EXPECT_EQ(static_cast<TextCell*>(ref.Get())->selected, 12);
    ASSERT_TRUE(grid->IsMoving());
    // The move runs while the game is paused.
    engine::Time::SetTimeScale(0);
    Frames(20);
    EXPECT_FALSE(grid->IsMoving());
    // 12 - (2 x 9) div 2 = 3: row 1 at the top.
    EXPECT_NEAR(content->AnchoredPosition().y, 110, 1e-3);
    // At 110 the first row in view is row 1, whose first item is 2.
    EXPECT_EQ(grid->CurrentIndex(), 2);
    EXPECT_EQ(Item(0)->shown, "item 2");

    grid->Select(12);  // the same index again: nothing
    EXPECT_EQ(selected.size(), 1u);
    // Clearing the selection is still reported to the callback, though nothing scrolls.
    grid->Select(-1);  // no selection: no move
    EXPECT_FALSE(grid->IsMoving());
    EXPECT_EQ(selected, (std::vector<int>{12, -1}));
    // A new list starts without a selection; items are told so.
    Show(25, true);
    EXPECT_EQ(grid->SelectIndex(), -1);
    EXPECT_EQ(Item(0)->selected, -1);
}

TEST_F(GridTest, MovesStayWithinTheContent) {
    Show(25);
    // Item 24 is in row 12, at 12 x 110 = 1320, but the content can only travel 420.
    grid->MoveTo(24, 0);                                    // the last row cannot come to the top
    EXPECT_NEAR(content->AnchoredPosition().y, 420, 1e-3);  // 1420 - 1000
    // Checked without running a frame: a move of zero duration refills the slots at once. 420 /
    // 110 gives row 3, so item 6.
    EXPECT_EQ(Item(0)->shown, "item 6");
    grid->MoveTo(-5, 0);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
    // An index past the end is taken as the last item, and a timed move stops at the same limit as
    // an instant one.
    grid->MoveTo(1000, 0.3f);
    Frames(30);
    EXPECT_NEAR(content->AnchoredPosition().y, 420, 1e-3);
}

TEST_F(GridTest, APagingListSnapsToARowAfterADrag) {
    grid->m_IsPaging = true;
    Show(25);
    const engine::Vec2 from = Screen({0, 0});
    Touch(0, engine::TouchPhase::Began, from);
    Frames();
    // The drag is spread over eight frames of 20 each, 160 in all, so the view follows it as a
    // continuous movement.
    for (int i = 1; i <= 8; ++i) {
        Touch(0, engine::TouchPhase::Moved, {from.x, from.y - 20.0f * i});
        Frames();
    }
    Touch(0, engine::TouchPhase::Ended, {from.x, from.y - 160});
    Frames();
    // Just after release the content is still past row 1, so the later 110 must come from the snap
    // and not from the drag itself.
    EXPECT_GT(content->AnchoredPosition().y, 110);
    Frames(30);
    EXPECT_NEAR(content->AnchoredPosition().y, 110, 1e-3);
    EXPECT_EQ(grid->CurrentIndex(), 2);
}

TEST_F(GridTest, EmptyAndMissingListsHaveNoItemsAndNothingToMoveTo) {
    Show(25);
    Show(0);
    EXPECT_TRUE(grid->LoopItems().empty());
    EXPECT_FLOAT_EQ(content->Size().y, 0);
    grid->MoveTo(3, 0);  // no index to clamp to
    grid->MoveTo(3, 0.3f);
    EXPECT_FALSE(grid->IsMoving());
    // With no items the selection is refused: the index stays at -1 and the callback is not
    // called.
    grid->Select(0);
    EXPECT_EQ(grid->SelectIndex(), -1);
    EXPECT_TRUE(selected.empty());
    // The current item is reported as 0 for an empty list, not -1.
    EXPECT_EQ(grid->GetCurrentItemIndex(), 0);

    // The list is filled again before each missing argument, so there are items to release both
    // times.
    Show(25);
    grid->UpdateList<TextCell>(nullptr, cell);  // releases every item
    EXPECT_TRUE(grid->LoopItems().empty());
    EXPECT_TRUE(grid->Pool()->UseList().empty());
    Show(25);
    grid->UpdateList<TextCell>(scrolltest::Texts(4), nullptr);
    EXPECT_TRUE(grid->LoopItems().empty());
}

TEST_F(GridTest, ATemplateOfNoSizeGivesFiniteFiguresAndOneCellPerLine) {
    // With no size and no gaps the distance between cells is 0, and dividing the viewport by it
    // would give infinity. The layout falls back to one cell per line and one line in view, hence
    // 1 x (1 + 2) = 3 slots.
    cell->GetComponent<engine::RectTransform>()->SetSizeDelta({0, 0});
    grid->m_HorizontalSpace = 0;
    grid->m_VerticalSpace = 0;
    Show(10);
    EXPECT_EQ(grid->m_CountOfOtherAxis, 1);
    EXPECT_EQ(grid->VerticalCount(), 1);
    EXPECT_EQ(grid->LoopItems().size(), 3u);
    // Scrolling, moving and selecting each work from the cell distance, so all of them are run
    // before the positions are checked.
    content->SetAnchoredPosition({0, 50});
    Frames();
    EXPECT_EQ(grid->GetCurrentItemIndex(), 0);
    grid->MoveTo(5, 0);
    grid->Select(7);
    Frames(30);
    for (auto& ref : grid->LoopItems()) {
        const engine::Vec2 p = ref->Rect()->AnchoredPosition();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST_F(GridTest, ANewViewportSizeLaysTheListOutAgainKeepingThePosition) {
    Show(25);
    // Exactly two rows down, so item 4 comes first both before and after the resize.
    content->SetAnchoredPosition({0, 220});
    Frames();
    // No UpdateList follows: the grid notices the new size by itself. Seven rows of two are then
    // enough, and ten slots leave the use list.
    grid->GetNode()->GetComponent<engine::RectTransform>()->SetSizeDelta({600, 500});
    Frames(2);
    EXPECT_EQ(grid->VerticalCount(), 5);  // ceil(500 / 110)
    EXPECT_EQ(grid->LoopItems().size(), 14u);
    EXPECT_EQ(grid->Pool()->UseList().size(), 14u);
    EXPECT_NEAR(content->AnchoredPosition().y, 220, 1e-3);
    EXPECT_EQ(Item(0)->shown, "item 4");
}

TEST_F(GridTest, AListFilledWhileItsPageIsHiddenScrollsOnceShown) {
    engine::Node* page = Box("Page", root, {0, 0}, {1080, 1920});
    page->SetActive(false);
    Build(page, "Hidden");
    // Its own node was activated, but the page above is still hidden, so the grid has not started
    // when it receives its data.
    ASSERT_FALSE(grid->IsCreated());
    Show(25);
    ASSERT_EQ(grid->LoopItems().size(), 24u);
    page->SetActive(true);
    Frames();
    EXPECT_EQ(grid->LoopItems().size(), 24u);
    // Scrolling must reach the grid even though the list was filled before it was created.
    content->SetAnchoredPosition({0, 340});
    Frames();
    EXPECT_EQ(grid->CurrentIndex(), 6);
    EXPECT_EQ(Item(0)->shown, "item 6");
}

struct HorizontalGridTest : GridTest {
    // Runs after the base constructor has built a vertical grid. The new settings take effect at
    // the next layout, which is the Show in the test.
    HorizontalGridTest() {
        grid->m_AxisType = ScrollAxis::Horizontal;
        grid->m_AlignType = AlignType::Left;
        // A count other than 0 is used as given, so there is a single row however many would fit.
        grid->m_CountOfOtherAxis = 1;
        grid->m_HorizontalStartSpace = 20;
        grid->m_VerticalStartSpace = 30;
    }
};

TEST_F(HorizontalGridTest, ColumnsRunLeftToRightAndMovesGoLeft) {
    // Made before the axis was set, the view scrolls sideways once laid out as such.
    scroll->horizontal = true;
    scroll->vertical = false;
    Show(10);
    EXPECT_EQ(grid->HorizontalCount(), 3);  // ceil((600 - 20) / 210)
    EXPECT_EQ(grid->VerticalCount(), 1);
    // Three columns in view and two spare: 1 x (3 + 2).
    EXPECT_EQ(grid->LoopItems().size(), 5u);
    // The start space counts at both ends, which is where the 40 comes from: 2130 in all.
    EXPECT_FLOAT_EQ(content->Size().x, 200 * 10 + 10 * 9 + 40);
    const engine::Vec3 p = grid->GetLocalPositionByIndex(4);
    EXPECT_FLOAT_EQ(p.x, 210 * 4 + 20);
    EXPECT_FLOAT_EQ(p.y, -30);

    grid->MoveTo(4, 0);
    // The content moves left, so x is negative. The limit is 2130 - 600 = 1530, so 860 is reached
    // in full.
    EXPECT_NEAR(content->AnchoredPosition().x, -(210 * 4 + 20), 1e-3);
    EXPECT_EQ(Item(0)->shown, "item 4");  // floor((860 - 20) / 210)
    Frames();
    EXPECT_EQ(grid->CurrentIndex(), 4);
    EXPECT_EQ(Item(0)->shown, "item 4");
}

}  // namespace
