/*
 * Shows a long list through a few cell nodes, borrowed from an object source and given back once
 * their line leaves the view. UpdateCells turns the scroll offset into a range of indices, returns
 * the cells outside it, then makes, places and fills the missing ones, keeping _cells sorted by
 * index. This needs the cell size, so Measure must succeed first; it reads the size from the cell
 * of index 0. The late update moves the content before it updates the cells, so they are chosen
 * for the final offset.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

RecyclingList::RecyclingList() = default;

void RecyclingList::SetTotalCount(int count) {
    _totalCount = std::max(0, count);
}

// The liveness token is shared, so it can still be read after the owner is gone. Cells already in
// use stay, and go to whichever source is set when they are returned.
void RecyclingList::SetObjectSource(ICellObjectSource* source, const Object* owner) {
    _objects = source;
    _objectsOwner = owner ? owner->Liveness() : nullptr;
    _objectsOwned = owner != nullptr;
}

void RecyclingList::SetDataSource(ICellDataSource* source, const Object* owner) {
    _data = source;
    _dataOwner = owner ? owner->Liveness() : nullptr;
    _dataOwned = owner != nullptr;
}

ICellObjectSource* RecyclingList::ObjectSource() const {
    if (_objectsOwned && !(_objectsOwner && _objectsOwner->alive)) return nullptr;
    return _objects;
}

ICellDataSource* RecyclingList::DataSource() const {
    if (_dataOwned && !(_dataOwner && _dataOwner->alive)) return nullptr;
    return _data;
}

void RecyclingList::OnCreate() {
    AnchorContent();
}

void RecyclingList::AnchorContent() {
    // Overwrites the base class's axis switches, so verticalList alone decides the scroll axis.
    horizontal = !verticalList;
    vertical = verticalList;
    if (RectTransform* c = content.Get()) {
        // Set only when there is content, so Measure tries again if the content is assigned after
        // OnCreate.
        _anchored = true;
        if (verticalList) {
            // With anchors and pivot on the parent's top edge, an anchored y of 0 shows the start
            // and grows as the list scrolls down. The zero x size delta makes the content as wide
            // as its parent.
            c->SetAnchors({0, 1}, {1, 1});
            c->SetPivot({0.5f, 1});
            c->SetSizeDelta({0, c->SizeDelta().y});
            c->SetAnchoredPosition({0, c->AnchoredPosition().y});
        } else {
            c->SetAnchors({0, 0}, {0, 1});
            c->SetPivot({0, 0.5f});
            c->SetSizeDelta({c->SizeDelta().x, 0});
            c->SetAnchoredPosition({c->AnchoredPosition().x, 0});
        }
    }
}

void RecyclingList::OnDestroy() {
    if (ObjectSource()) ClearCells();
    _cells.clear();
}

float RecyclingList::LineExtent() const {
    return verticalList ? _cellSize.y + spacing.y : _cellSize.x + spacing.x;
}

// Grows towards the end of the list on either axis: the content moves up (positive y) in a
// vertical list but left (negative x) in a horizontal one.
float RecyclingList::ScrollOffset() const {
    RectTransform* c = content.Get();
    if (!c) return 0;
    return verticalList ? c->AnchoredPosition().y : -c->AnchoredPosition().x;
}

void RecyclingList::SetScrollOffset(float offset) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vec2 ap = c->AnchoredPosition();
    c->SetAnchoredPosition(verticalList ? Vec2{ap.x, offset} : Vec2{-offset, ap.y});
}

float RecyclingList::MaxScroll() const {
    RectTransform* c = content.Get();
    RectTransform* v = ViewRect();
    if (!c || !v) return 0;
    const float contentExtent = verticalList ? c->Size().y : c->Size().x;
    const float viewExtent = verticalList ? v->Size().y : v->Size().x;
    return std::max(0.0f, contentExtent - viewExtent);
}

void RecyclingList::SizeContent() {
    RectTransform* c = content.Get();
    if (!c) return;
    const int n = std::max(1, cellsPerLine);
    // Rounds up to count a part-filled last line: 10 cells at 3 per line give (10 + 2) / 3 = 4
    // lines, with 3 gaps between them.
    const int lines = (_totalCount + n - 1) / n;
    float extent;
    if (verticalList)
        extent = padding.top + padding.bottom + lines * _cellSize.y + std::max(0, lines - 1) * spacing.y;
    else
        extent = padding.left + padding.right + lines * _cellSize.x + std::max(0, lines - 1) * spacing.x;
    c->SetSizeWithCurrentAnchors(verticalList ? RectAxis::Vertical : RectAxis::Horizontal, extent);
}

void RecyclingList::PlaceCell(Node* cell, int index) {
    RectTransform* rt = EnsureRect(cell);
    const int n = std::max(1, cellsPerLine);
    const int line = index / n, col = index % n;
    const int across = verticalList ? col : line;  // column
    const int down = verticalList ? line : col;    // row
    const Vec2 p = rt->Pivot();
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetAnchoredPosition({padding.left + across * (_cellSize.x + spacing.x) + p.x * _cellSize.x,
                             -(padding.top + down * (_cellSize.y + spacing.y)) - (1 - p.y) * _cellSize.y});
}

Node* RecyclingList::MakeCell(int index) {
    ICellObjectSource* src = ObjectSource();
    RectTransform* c = content.Get();
    if (!src || !c) return nullptr;
    Node* cell = src->GetObject(index);
    if (!cell) return nullptr;
    if (cell->Parent() != c->GetNode()) cell->SetParent(c->GetNode(), false);
    if (!cell->ActiveSelf()) cell->SetActive(true);
    EnsureRect(cell);
    return cell;
}

// Takes the size once and keeps it for all later layout. The cell is filled before it is measured,
// since its data may change its size. It then stays in use as index 0, and inserting it at the
// front keeps _cells sorted.
bool RecyclingList::Measure() {
    if (!_anchored) AnchorContent();
    if (_measured) return true;
    Node* cell = MakeCell(0);
    if (!cell) return false;
    if (ICellDataSource* d = DataSource()) d->ProvideData(cell, 0);
    _cellSize = cell->GetComponent<RectTransform>()->Size();
    _measured = true;
    _cells.insert(_cells.begin(), {0, Ref<Node>(cell)});
    PlaceCell(cell, 0);
    return true;
}

// The entry goes before the source is called, so _cells no longer lists the cell when ReturnObject
// runs. Erasing shifts the later entries, so loops that call this run from the back.
void RecyclingList::ReturnCell(size_t i) {
    Node* node = _cells[i].node.Get();
    _cells.erase(_cells.begin() + static_cast<std::ptrdiff_t>(i));
    if (node)
        if (ICellObjectSource* src = ObjectSource()) src->ReturnObject(node);
}

void RecyclingList::ClearCells() {
    while (!_cells.empty()) ReturnCell(_cells.size() - 1);
}

void RecyclingList::UpdateCells() {
    if (!ObjectSource() || !content) return;
    std::erase_if(_cells, [](const Cell& c) { return !c.node; });
    for (size_t i = _cells.size(); i-- > 0;)
        if (_cells[i].index >= _totalCount) ReturnCell(i);
    // Handled before Measure, which would ask the source for index 0 of an empty list.
    if (_totalCount == 0) {
        SizeContent();
        return;
    }
    if (!Measure()) return;
    SizeContent();
    RectTransform* v = ViewRect();
    const float view = v ? (verticalList ? v->Size().y : v->Size().x) : 0;
    const float extent = LineExtent();
    const float start = verticalList ? padding.top : padding.left;
    const float offset = ScrollOffset();
    const int n = std::max(1, cellsPerLine);
    int firstLine = 0, lastLine = 0;
    if (extent > 0) {
        // Adds a spare line on both sides. With extent 60, no padding, offset 130 and view 200,
        // the lines run from 2 - 1 = 1 to 5 + 1 = 6, which at 3 cells per line is indices 3 to 20.
        // Unlike a cast, floor also rounds down when the content is pulled before its start.
        firstLine = static_cast<int>(std::floor((offset - start) / extent)) - 1;
        lastLine = static_cast<int>(std::floor((offset + view - start) / extent)) + 1;
    }
    const int first = std::max(0, firstLine * n);
    const int last = std::min(_totalCount - 1, (lastLine + 1) * n - 1);
    // Returning comes before making, so the source can hand the same objects out again in this
    // pass.
    for (size_t i = _cells.size(); i-- > 0;)
        if (_cells[i].index < first || _cells[i].index > last) ReturnCell(i);
    for (int index = first; index <= last; ++index) {
        auto it = std::lower_bound(_cells.begin(), _cells.end(), index,
                                   [](const Cell& c, int i) { return c.index < i; });
        if (it != _cells.end() && it->index == index) continue;
        Node* cell = MakeCell(index);
        // A source with nothing to give ends the pass; the next update tries the missing indices
        // again.
        if (!cell) return;
        PlaceCell(cell, index);
        if (ICellDataSource* d = DataSource()) d->ProvideData(cell, index);
        // Searched again because GetObject or ProvideData may have changed _cells, which would
        // leave the earlier iterator stale.
        it = std::lower_bound(_cells.begin(), _cells.end(), index,
                              [](const Cell& c, int i) { return c.index < i; });
        _cells.insert(it, {index, Ref<Node>(cell)});
    }
}

void RecyclingList::RefillCells(int startIndex, float offset) {
    ClearCells();
    StopMovement();
    _scrolling = false;
    if (!Measure()) return;
    SizeContent();
    const int n = std::max(1, cellsPerLine);
    const int line = std::clamp(startIndex, 0, std::max(0, _totalCount - 1)) / n;
    const float target =
        line > 0 ? (verticalList ? padding.top : padding.left) + line * LineExtent() + offset : offset;
    SetScrollOffset(std::clamp(target, 0.0f, MaxScroll()));
    UpdateCells();
}

void RecyclingList::RefreshCells() {
    ICellDataSource* d = DataSource();
    if (!d) return;
    for (const Cell& c : _cells)
        if (Node* n = c.node.Get()) d->ProvideData(n, c.index);
}

void RecyclingList::ScrollToCell(int index, float seconds) {
    if (!Measure()) return;
    SizeContent();
    const int n = std::max(1, cellsPerLine);
    const int line = std::clamp(index, 0, std::max(0, _totalCount - 1)) / n;
    const float target =
        std::clamp((verticalList ? padding.top : padding.left) + line * LineExtent(), 0.0f, MaxScroll());
    StopMovement();
    if (seconds <= 0) {
        _scrolling = false;
        SetScrollOffset(target);
        UpdateCells();
        return;
    }
    // The movement itself happens in OnLateUpdate, whose division by _scrollTime relies on seconds
    // being above 0 here.
    _scrolling = true;
    _scrollFrom = ScrollOffset();
    _scrollTo = target;
    _scrollTime = seconds;
    _scrollElapsed = 0;
}

void RecyclingList::OnLateUpdate(float dt) {
    if (_scrolling) {
        if (IsDragging()) {
            _scrolling = false;
        } else {
            _scrollElapsed += Time::UnscaledDeltaTime();
            const float t = Clamp01(_scrollElapsed / _scrollTime);
            // Fast at first, slow at the end: half the time covers 1 - 0.5 * 0.5 = 0.75 of the
            // way.
            const float eased = 1 - (1 - t) * (1 - t);
            SetScrollOffset(Lerp(_scrollFrom, _scrollTo, eased));
            StopMovement();
            if (t >= 1)
                _scrolling = false;
            else
                KeepAwake();
        }
    }
    ScrollView::OnLateUpdate(dt);
    UpdateCells();
}

void RecyclingList::Describe(FieldVisitor& v) {
    ScrollView::Describe(v);
    v.Field("verticalList", verticalList);
    v.Field("cellsPerLine", cellsPerLine);
    v.Field("spacing", spacing);
    v.Field("padding", padding);
    v.Field("totalCount", _totalCount);
}

}  // namespace engine
