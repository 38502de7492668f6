#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/RecyclingList.h"
#include "framework/PrefabPool.h"
#include "framework/ui/ScrollDataList.h"

namespace engine {
class FieldVisitor;
}

namespace Orlenta {

class LoopScrollItem;

// Feeds the recycling list on its node from a data list: cells are pooled
// instances of `item`, each carrying a LoopScrollItem that is told its
// element; a tap on an item selects it. Used for the task, achievement,
// language and upgrade lists.
//
//   _taskList->UpdateList(MakeScrollData(tasks));   // an empty list for none
//   _taskList->SelectItem(2);
class LoopScrollList : public engine::Component,
                       public engine::ICellObjectSource,
                       public engine::ICellDataSource {
public:
    // The item template (a node of the view, kept inactive).
    engine::Ref<engine::Node> item;
    int SelectedIndex = -1;
    bool _isFixedBar = false;

    // Shows a new data list from its start (null: an empty list).
    void UpdateList(ScrollDataListPtr dataList);
    template <class T>
    void UpdateList(const std::vector<T>& dataList) {
        UpdateList(MakeScrollData(dataList));
    }
    // Selects the displayed item showing data index `index`; nothing when no
    // displayed item shows it or that item cannot be selected.
    void SelectItem(int index);

    // The recycling list's sources.
    engine::Node* GetObject(int index) override;
    void ReturnObject(engine::Node* trans) override;
    void ProvideData(engine::Node* transform, int idx) override;

    const ScrollDataListPtr& DataList() const { return _dataList; }
    engine::RecyclingList* ScrollRect() const { return _scrollRect.Get(); }
    const std::shared_ptr<PrefabPool>& Pool() const { return _pool; }
    // The displayed items, in child order of the list's content.
    std::vector<LoopScrollItem*> DisplayedItems() const;

    // Makes the pool and connects to the recycling list (once).
    void Init();
    // Zero-sized scrollbar handles when _isFixedBar.
    void SetFixScrollBar();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v);

private:
    std::shared_ptr<PrefabPool> _pool;
    ScrollDataListPtr _dataList;
    engine::Ref<engine::RecyclingList> _scrollRect;
    bool _inited = false;
    int _scrollListener = 0;
};

}  // namespace Orlenta
