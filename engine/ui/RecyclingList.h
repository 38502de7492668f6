#pragma once
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace engine {

// Hands cell objects to a recycling list and takes them back.
class ICellObjectSource {
public:
    virtual ~ICellObjectSource() = default;
    // A cell for data index `index` (the list parents it under its content).
    virtual Node* GetObject(int index) = 0;
    // A cell the list no longer shows; the source keeps or recycles it.
    virtual void ReturnObject(Node* cell) = 0;
};

// Fills a cell with the data at an index.
class ICellDataSource {
public:
    virtual ~ICellDataSource() = default;
    virtual void ProvideData(Node* cell, int index) = 0;
};

// A scroll view over `totalCount` cells of which only the visible ones (and
// one spare line on each side) exist: it asks the object source for a cell
// when an index comes into view, has the data source fill it, and hands it
// back when the index scrolls out. Cells are laid out in lines of
// cellsPerLine along the scroll axis (vertical lists: rows from the top;
// horizontal lists: columns from the left), all of the size of the first
// cell it was given, with padding and spacing. The content rectangle is
// sized and anchored by the list.
class RecyclingList : public ScrollView {
public:
    RecyclingList();

    bool verticalList = true;
    int cellsPerLine = 1;
    Vec2 spacing{};
    LayoutPadding padding;

    int TotalCount() const { return _totalCount; }
    // The number of cells; cells past it are handed back at the next update.
    void SetTotalCount(int count);
    // The sources, each with the object whose death disconnects it (null:
    // the caller clears the source itself before it goes).
    void SetObjectSource(ICellObjectSource* source, const Object* owner);
    void SetDataSource(ICellDataSource* source, const Object* owner);

    // Hands every cell back and shows the list again from `startIndex`'s line
    // at the top (or left), `offset` canvas units further.
    void RefillCells(int startIndex = 0, float offset = 0);
    // Fills the cells in use again with their data.
    void RefreshCells();
    // Hands back every cell.
    void ClearCells();
    // Brings index's line to the top (left), within the content's range, at
    // once or over `seconds` of unscaled time.
    void ScrollToCell(int index, float seconds = 0);

    // Cells in use: index and object, in index order.
    struct Cell {
        int index;
        Ref<Node> node;
    };
    const std::vector<Cell>& Cells() const { return _cells; }
    Vec2 CellSize() const { return _cellSize; }
    // Lays the visible cells out now (otherwise every late update).
    void UpdateCells();

    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate(float dt) override;
    void Describe(FieldVisitor& v);

private:
    ICellObjectSource* ObjectSource() const;
    ICellDataSource* DataSource() const;
    void ReturnCell(size_t i);
    Node* MakeCell(int index);
    void PlaceCell(Node* cell, int index);
    void SizeContent();
    float LineExtent() const;
    float ScrollOffset() const;
    float MaxScroll() const;
    void SetScrollOffset(float offset);
    bool Measure();
    void AnchorContent();
    bool _anchored = false;

    int _totalCount = 0;
    ICellObjectSource* _objects = nullptr;
    std::shared_ptr<detail::Liveness> _objectsOwner;
    bool _objectsOwned = false;
    ICellDataSource* _data = nullptr;
    std::shared_ptr<detail::Liveness> _dataOwner;
    bool _dataOwned = false;
    std::vector<Cell> _cells;
    Vec2 _cellSize{};
    bool _measured = false;
    // A timed scroll.
    float _scrollFrom = 0, _scrollTo = 0, _scrollTime = 0, _scrollElapsed = 0;
    bool _scrolling = false;
};

}  // namespace engine
