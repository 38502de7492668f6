/*
 * Connects a recycling list to a data list and a prefab pool. The recycling list calls back for
 * cells: GetObject takes one from the pool, ProvideData binds it to an index and its element, and
 * ReturnObject clears it and hands it back. UpdateList swaps the data and refills from the start,
 * while SelectItem works only on the cells currently displayed. Init has to run before any of
 * this, so both OnCreate and UpdateList call it.
 */
#include "framework/ui/LoopScrollList.h"

#include <string>

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/LoopScrollItem.h"

namespace Orlenta {

void LoopScrollList::Init() {
    // Guards against a second run, which would register the scroll listener twice.
    if (_inited) return;
    _inited = true;
    if (engine::Node* prefab = item.Get()) {
        // The template is itself a node of the view, so it is switched off to keep it from showing
        // as an extra item.
        prefab->SetActive(false);
        _pool = PrefabPool::Create(prefab, std::to_string(prefab->GetInstanceId()));
    }
    auto* scroll = GetNode()->GetComponent<engine::RecyclingList>();
    _scrollRect = engine::Ref<engine::RecyclingList>(scroll);
    if (!scroll) return;
    scroll->SetObjectSource(this, this);
    scroll->SetDataSource(this, this);
    _scrollListener = scroll->onValueChanged.AddListener(this, [this](engine::Vec2) { SetFixScrollBar(); });
}

void LoopScrollList::OnCreate() {
    Init();
}

void LoopScrollList::OnStart() {
    SetFixScrollBar();
}

void LoopScrollList::OnDestroy() {
    // The recycling list is disconnected before the pool is destroyed, so it can no longer ask
    // this object for cells.
    if (engine::RecyclingList* scroll = _scrollRect.Get()) {
        scroll->onValueChanged.RemoveListener(_scrollListener);
        scroll->SetObjectSource(nullptr, nullptr);
        scroll->SetDataSource(nullptr, nullptr);
    }
    // The pool is registered under the template's id: it goes with the list.
    if (_pool) _pool->Destroy();
    _pool.reset();
}

void LoopScrollList::SetFixScrollBar() {
    if (!_isFixedBar) return;
    engine::RecyclingList* scroll = _scrollRect.Get();
    if (!scroll) return;
    // Init also hooks this method to the scroll position, so the handles are set back to zero size
    // whenever the list scrolls.
    if (engine::Scrollbar* bar = scroll->horizontalScrollbar.Get()) bar->SetSize(0);
    if (engine::Scrollbar* bar = scroll->verticalScrollbar.Get()) bar->SetSize(0);
}

void LoopScrollList::UpdateList(ScrollDataListPtr dataList) {
    GetNode()->SetActive(true);
    // Does nothing if OnCreate has already run; otherwise the sources must be connected before the
    // refill below.
    Init();
    _dataList = std::move(dataList);
    if (engine::RecyclingList* scroll = _scrollRect.Get()) {
        // The count goes in before the refill, so the refill works with the new list's length; a
        // null list counts as 0.
        scroll->SetTotalCount(ScrollDataCount(_dataList));
        scroll->RefillCells(0, 0);
    }
    SetFixScrollBar();
}

engine::Node* LoopScrollList::GetObject(int) {
    return _pool ? _pool->Get(nullptr) : nullptr;
}

void LoopScrollList::ReturnObject(engine::Node* trans) {
    if (!trans) return;
    // Clearing drops the list reference and sets the index to -1, so a pooled cell cannot select
    // anything in this list.
    if (auto* cell = trans->GetComponent<LoopScrollItem>()) cell->Clear();
    trans->SetParent(GetNode(), false);
    if (_pool) _pool->Recycle(trans);
}

void LoopScrollList::ProvideData(engine::Node* transform, int idx) {
    auto* cell = transform ? transform->GetComponent<LoopScrollItem>() : nullptr;
    if (!cell) return;
    // Owner and index are set before UpdateData, so an override can already read both.
    cell->list = engine::Ref<LoopScrollList>(this);
    cell->index = idx;
    // The recycling list measures its first cell even for an empty list.
    if (idx >= 0 && idx < ScrollDataCount(_dataList)) cell->UpdateData((*_dataList)[idx]);
}

std::vector<LoopScrollItem*> LoopScrollList::DisplayedItems() const {
    std::vector<LoopScrollItem*> out;
    engine::RecyclingList* scroll = _scrollRect.Get();
    engine::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return out;
    engine::Node* parent = content->GetNode();
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        engine::Node* child = parent->Child(i);
        // Inactive children and those waiting to be destroyed still count as children of the
        // content, but they show nothing and are skipped.
        if (!child->ActiveSelf() || child->IsDestroyRequested()) continue;
        if (auto* cell = child->GetComponent<LoopScrollItem>()) out.push_back(cell);
    }
    return out;
}

void LoopScrollList::SelectItem(int index) {
    const std::vector<LoopScrollItem*> items = DisplayedItems();
    LoopScrollItem* chosen = nullptr;
    // The first match in child order decides whether the selection goes ahead.
    for (LoopScrollItem* cell : items)
        if (cell->index == index) {
            chosen = cell;
            break;
        }
    if (!chosen || !chosen->canSelected) return;
    // An index outside the data is stored as -1: a cell measured for an empty list has index 0,
    // but with a count of 0 the result is -1.
    SelectedIndex = index >= 0 && index < ScrollDataCount(_dataList) ? index : -1;
    for (LoopScrollItem* cell : items) cell->OnSelect(index);
}

void LoopScrollList::Describe(engine::FieldVisitor& v) {
    v.Field("item", item);
    v.Field("SelectedIndex", SelectedIndex);
    v.Field("_isFixedBar", _isFixedBar);
}

}  // namespace Orlenta
