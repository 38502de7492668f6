// LoopScrollList over the engine's recycling list: pooled items, the data
// they are given, selection, and empty lists.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ScrollTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingList.h"
#include "framework/ui/LoopScrollList.h"

namespace {

using Orlenta::LoopScrollList;
using scrolltest::TextRow;

// A 600 x 1000 list of rows of 500 x 100 with 10 between them.
struct LoopListTest : uitest::WidgetFixture {
    LoopListTest() {
        scrolltest::RegisterTypes();
        // As with the grid, the node is switched on only once the template, content and spacing
        // are set.
        engine::Node* n = Inactive("TaskList", {600, 1000});
        n->AddComponent<engine::Image>();
        n->AddComponent<engine::RectMask>();
        engine::Node* content = Box("Content", n, {0, 0}, {600, 100});
        rowTemplate = Box("Row", n, {0, 0}, {500, 100});
        rowTemplate->AddComponent<engine::Image>();
        // The template carries the row component, so the copies made from it have one too.
        rowTemplate->AddComponent<TextRow>();
        recycling = n->AddComponent<engine::RecyclingList>();
        recycling->content =
            engine::Ref<engine::RectTransform>(content->GetComponent<engine::RectTransform>());
        recycling->spacing = {0, 10};
        list = n->AddComponent<LoopScrollList>();
        list->item = engine::Ref<engine::Node>(rowTemplate);
        n->SetActive(true);
        Frames();
    }
    std::vector<TextRow*> Rows() const {
        std::vector<TextRow*> out;
        for (auto* item : list->DisplayedItems()) out.push_back(static_cast<TextRow*>(item));
        return out;
    }
    // A set, because the order in which rows are displayed does not matter to the checks that use
    // it.
    std::set<int> Indices() const {
        std::set<int> out;
        for (TextRow* r : Rows()) out.insert(r->index);
        return out;
    }
    // Rows in use plus rows waiting. If this stays the same over a scroll, rows were reused and
    // none were added.
    size_t Instances() const { return list->Pool()->UseList().size() + list->Pool()->IdleCount(); }

    engine::Node* rowTemplate = nullptr;
    engine::RecyclingList* recycling = nullptr;
    LoopScrollList* list = nullptr;
};

TEST_F(LoopListTest, OnlyTheVisibleRowsExistAndRecycledRowsShowTheirNewElement) {
    ASSERT_TRUE(list->Pool());
    EXPECT_FALSE(rowTemplate->ActiveSelf());
    list->UpdateList(scrolltest::Texts(100));
    Frames();
    // Rows start every 110, so row 9 at 990 just shows in a view of 1000. Row 10 at 1100 is the
    // spare one below.
    EXPECT_EQ(Indices(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (TextRow* r : Rows()) {
        EXPECT_EQ(r->shown, "item " + std::to_string(r->index));
        EXPECT_EQ(r->list.Get(), list);
    }
    EXPECT_LE(Instances(), 12u);

    recycling->ScrollToCell(60);
    Frames(2);
    const std::set<int> shown = Indices();
    EXPECT_TRUE(shown.count(60));
    EXPECT_FALSE(shown.count(0));
    for (TextRow* r : Rows()) EXPECT_EQ(r->shown, "item " + std::to_string(r->index));
    // A spare row on both sides in mid-list; scrolling further makes nothing new.
    const size_t made = Instances();
    EXPECT_LE(made, 13u);
    recycling->ScrollToCell(25);
    Frames(2);
    EXPECT_TRUE(Indices().count(25));
    for (TextRow* r : Rows()) EXPECT_EQ(r->shown, "item " + std::to_string(r->index));
    EXPECT_EQ(Instances(), made);
    // Rows handed back are cleared and wait under the list.
    for (const auto& ref : list->Pool()->UseList()) ASSERT_TRUE(ref);
    size_t idle = 0;
    for (size_t i = 0; i < list->GetNode()->ChildCount(); ++i) {
        engine::Node* child = list->GetNode()->Child(i);
        // The template is also an inactive child with a TextRow, so it has to be left out of the
        // count.
        if (auto* row = child->GetComponent<TextRow>(); row && child != rowTemplate && !child->ActiveSelf()) {
            ++idle;
            EXPECT_EQ(row->index, -1);
            EXPECT_FALSE(row->list);
        }
    }
    EXPECT_EQ(idle, list->Pool()->IdleCount());

    // A new list starts again from its top.
    list->UpdateList(std::vector<std::string>{"chai", "lassi"});
    Frames();
    EXPECT_EQ(Indices(), (std::set<int>{0, 1}));
    EXPECT_EQ(Rows().front()->shown, "chai");
}

TEST_F(LoopListTest, ANullOrEmptyListShowsNothing) {
    list->UpdateList(scrolltest::Texts(5));
    Frames();
    ASSERT_EQ(Rows().size(), 5u);
    list->UpdateList(nullptr);
    Frames();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(recycling->TotalCount(), 0);
    // No row is there to take the selection, so it stays at -1.
    list->SelectItem(0);
    EXPECT_EQ(list->SelectedIndex, -1);
    // An empty list with elements of another type than before must be accepted as well.
    list->UpdateList(Orlenta::MakeScrollData(std::vector<int>{}));
    Frames();
    EXPECT_TRUE(Rows().empty());
}

TEST_F(LoopListTest, ATapSelectsARowAndEveryShownRowHearsIt) {
    list->UpdateList(scrolltest::Texts(20));
    Frames();
    // Row 2 lies 220 below the top; the list's top is at 500 above the centre.
    Tap(Screen({0, 500 - 220 - 50}));
    EXPECT_EQ(list->SelectedIndex, 2);
    // Rows that were not tapped are told too, and each of them exactly once.
    for (TextRow* r : Rows()) EXPECT_EQ(r->selections, (std::vector<int>{2})) << r->index;

    // A row that cannot be selected leaves the selection as it was.
    for (TextRow* r : Rows())
        if (r->index == 4) r->canSelected = false;
    list->SelectItem(4);
    EXPECT_EQ(list->SelectedIndex, 2);
    // An index no shown row has does nothing.
    list->SelectItem(19);
    EXPECT_EQ(list->SelectedIndex, 2);
    list->SelectItem(5);
    EXPECT_EQ(list->SelectedIndex, 5);
    // The two refused selections in between were not announced to the rows.
    EXPECT_EQ(Rows().front()->selections, (std::vector<int>{2, 5}));
}

TEST_F(LoopListTest, AListWithoutATemplateMakesNoPoolAndNoRows) {
    engine::Node* n = Inactive("Empty", {600, 400});
    auto* r = n->AddComponent<engine::RecyclingList>();
    r->content = engine::Ref<engine::RectTransform>(
        Box("Content", n, {0, 0}, {600, 100})->GetComponent<engine::RectTransform>());
    // No item template is assigned, so there is nothing to build a pool from, and the update has
    // to cope with that.
    auto* bare = n->AddComponent<LoopScrollList>();
    n->SetActive(true);
    bare->UpdateList(scrolltest::Texts(3));
    Frames();
    EXPECT_FALSE(bare->Pool());
    EXPECT_TRUE(bare->DisplayedItems().empty());
}

TEST_F(LoopListTest, TheListsPoolGoesWithIt) {
    // The pool is registered under the template's instance id. The name is read first because the
    // template is a child of the list and is destroyed with it.
    const std::string name = std::to_string(rowTemplate->GetInstanceId());
    EXPECT_EQ(Orlenta::PrefabPool::Get(name), list->Pool());
    engine::Destroy(list->GetNode());
    Frames();
    EXPECT_EQ(Orlenta::PrefabPool::Get(name), nullptr);
}

}  // namespace
