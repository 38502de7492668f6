/*
 * Checks that a long list keeps cells only for the rows near the view and reuses them while it
 * scrolls. The list takes nodes from the pool, has them filled through ProvideData and hands them
 * back through ReturnObject, so the pool's map mirrors the rows that have a cell. The tests scroll
 * or change the count, and compare the shown indices with numbers that follow from the row pitch
 * of 110.
 */
#include "engine/ui/RecyclingList.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "UiTestUtil.h"

namespace engine::test {
namespace {

// A pool of cell nodes that counts what it makes and remembers what each
// cell shows.
class CellPool : public ICellObjectSource, public ICellDataSource {
public:
    explicit CellPool(Node* home) : _home(home) {}
    // Takes the node returned last before it makes a new one, so made grows only when no free node
    // is left. The node has no entry in the map until ProvideData writes one.
    Node* GetObject(int) override {
        if (!_free.empty()) {
            Node* n = _free.back();
            _free.pop_back();
            n->SetActive(true);
            ++reused;
            return n;
        }
        ++made;
        Node* n = Node::Create("Cell" + std::to_string(made), _home);
        EnsureRect(n)->SetSizeDelta({500, 100});
        return n;
    }
    // The cell is hidden and kept for reuse, not destroyed. Its map entry has to go as well, or
    // ShownIndices would count a row that no longer has a cell.
    void ReturnObject(Node* cell) override {
        ++returned;
        cell->SetActive(false);
        shown.erase(cell);
        _free.push_back(cell);
    }
    // Overwrites the entry, so a cell given another row counts under the new index alone.
    void ProvideData(Node* cell, int index) override { shown[cell] = index; }
    int made = 0, reused = 0, returned = 0;
    std::map<Node*, int> shown;

private:
    Node* _home;
    std::vector<Node*> _free;
};

// A 600 x 1000 view of 100 rows of 100 with 10 between them.
struct RecyclingListTest : UiFixture {
    RecyclingListTest() {
        Image* v = Panel("List", root, {0, 0}, {600, 1000});
        v->GetNode()->AddComponent<RectMask>();
        Node* c = Box("Content", v->GetNode(), {0, 0}, {600, 100});
        pool = std::make_unique<CellPool>(root);
        auto* l = v->GetNode()->AddComponent<RecyclingList>();
        l->content = Ref<RectTransform>(c->GetComponent<RectTransform>());
        l->spacing = {0, 10};
        l->SetObjectSource(pool.get(), nullptr);
        l->SetDataSource(pool.get(), nullptr);
        l->SetTotalCount(100);
        list = l;
        content = c->GetComponent<RectTransform>();
    }
    // The list lives in the base fixture's engine and outlives the pool, which is a member here.
    // Its pointers to the pool are cleared first, while the pool still exists.
    ~RecyclingListTest() override {
        list->SetObjectSource(nullptr, nullptr);
        list->SetDataSource(nullptr, nullptr);
    }
    // Being a set, it shows two cells with the same row as one index.
    std::set<int> ShownIndices() const {
        std::set<int> s;
        for (auto& [node, index] : pool->shown) s.insert(index);
        return s;
    }
    std::unique_ptr<CellPool> pool;
    RecyclingList* list;
    RectTransform* content;
};

TEST_F(RecyclingListTest, OnlyTheVisibleRowsAndOneSpareExistAndCellsAreReused) {
    list->RefillCells();
    // 1000 / 110: rows 0..9 are visible, plus one spare below.
    EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_NEAR(content->Size().y, 100 * 100 + 99 * 10, 0.01f);
    // Row 3 sits 330 below the content's top.
    int checked = 0;
    for (auto& [node, index] : pool->shown) {
        if (index != 3) continue;
        // The anchored position is that of the cell's middle, hence half its height of 100 on top
        // of the 330.
        EXPECT_NEAR(node->GetComponent<RectTransform>()->AnchoredPosition().y, -330 - 50, 0.01f);
        ++checked;
    }
    // Without this the test would pass even if the loop found no row 3.
    EXPECT_EQ(checked, 1);
    const int madeAtStart = pool->made;

    for (int step = 0; step < 40; ++step) {
        // A step of 137 is more than the pitch, so one or two rows leave the top each time.
        list->SetContentAnchoredPosition({0, content->AnchoredPosition().y + 137});
        Frames();
    }
    // 40 * 137 = 5480 down: rows 49..58 in view, a spare line on each side.
    const auto shown = ShownIndices();
    // 5480 / 110 is 49.8, so row 49 is the first in view. The lower edge at 6480 is exactly where
    // row 58 ends.
    EXPECT_EQ(*shown.begin(), 48);
    EXPECT_EQ(*shown.rbegin(), 59);
    EXPECT_LE(pool->made, madeAtStart + 2);  // scrolling 50 rows made almost nothing new
    EXPECT_GT(pool->reused, 40);
    // A node handed out is either still held by the list or was returned. A cell lost or returned
    // twice would break this sum.
    EXPECT_EQ(static_cast<int>(list->Cells().size()), pool->made + pool->reused - pool->returned);
}

TEST_F(RecyclingListTest, RefillScrollToIndexAndAShorterList) {
    list->RefillCells();
    // Without a duration the jump and its new cells are there when the call returns; no frame runs
    // before the checks.
    list->ScrollToCell(50);
    EXPECT_NEAR(content->AnchoredPosition().y, 50 * 110, 0.01f);
    EXPECT_TRUE(ShownIndices().count(50));
    EXPECT_FALSE(ShownIndices().count(0));

    // Row 99 starts at 10890, but the content is 10990 high and the view 1000, so the offset stops
    // at 9990.
    list->ScrollToCell(99);  // the end stops at the last full screen
    EXPECT_NEAR(content->AnchoredPosition().y, content->Size().y - 1000, 0.01f);

    list->RefillCells();  // from the start again
    EXPECT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_EQ(*ShownIndices().begin(), 0);

    // Three rows do not fill the view, so there is no spare. At zero the list must give back its
    // last cells too.
    list->SetTotalCount(3);
    Frames();
    EXPECT_EQ(ShownIndices(), (std::set<int>{0, 1, 2}));
    list->SetTotalCount(0);
    Frames();
    EXPECT_TRUE(ShownIndices().empty());
    EXPECT_TRUE(list->Cells().empty());
}

TEST_F(RecyclingListTest, TimedScrollArrivesOnUnscaledTime) {
    list->RefillCells();
    // At 60 frames a second 0.25 s is 15 frames. After 5 the scroll is still under way, and after
    // 25 it must have arrived.
    list->ScrollToCell(20, 0.25f);
    Frames(5);
    const float mid = content->AnchoredPosition().y;
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 20 * 110);
    Frames(20);
    EXPECT_NEAR(content->AnchoredPosition().y, 20 * 110, 0.5f);
    EXPECT_TRUE(ShownIndices().count(20));
}

}  // namespace
}  // namespace engine::test
