#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/PrefabPool.h"
#include "framework/ui/ScrollDataList.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIScrollItem.h"

namespace engine {
class FieldVisitor;
struct EnumInfo;
}  // namespace engine

namespace Orlenta {

// Where a UIScrollView's grid starts inside its viewport.
enum class AlignType : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3, Center = 4 };
const engine::EnumInfo& EnumInfoOf(AlignType);

// The direction a list scrolls in (the values of the engine's axes).
enum class ScrollAxis : int32_t { Horizontal = 0, Vertical = 1 };
const engine::EnumInfo& EnumInfoOf(ScrollAxis);

// The component class put on every item instance of a UIScrollView.
struct ScrollItemType {
    std::type_index type = typeid(void);
    UIScrollItem* (*getOrAdd)(engine::Node*) = nullptr;
    explicit operator bool() const { return getOrAdd != nullptr; }
    bool operator==(const ScrollItemType& o) const { return type == o.type; }

    template <class T>
    static ScrollItemType Of() {
        static_assert(std::is_base_of_v<UIScrollItem, T>, "scroll items derive from UIScrollItem");
        return {typeid(T), [](engine::Node* n) -> UIScrollItem* {
                    if (T* t = n->GetComponent<T>()) return t;
                    return n->AddComponent<T>();
                }};
    }
};

// A virtualising grid over a scroll view: items of one template laid out in
// lines along the scroll axis (m_CountOfOtherAxis per line; 0: as many as
// fit) with start spaces and gaps, of which only the visible lines and two
// spare lines exist. Supports a selection that the view centres on, animated
// moves to an index, and paging to the nearest line after a drag.
//
//   _grid->OnSelectChanged = [this](int i) { ... };
//   _grid->UpdateList<ComUpgradeItem>(MakeScrollData(upgrades), _itemTemplate.Get());
//   _grid->Select(3);
class UIScrollView : public engine::Component {
public:
    engine::Ref<engine::ScrollView> m_ScrollRect;
    engine::Ref<engine::RectTransform> m_Content;
    ScrollAxis m_AxisType = ScrollAxis::Horizontal;
    AlignType m_AlignType = AlignType::Left;
    PivotPresets m_ItemPivot = PivotPresets::TopLeft;
    int32_t m_HorizontalStartSpace = 0;
    int32_t m_VerticalStartSpace = 0;
    int32_t m_HorizontalSpace = 0;
    int32_t m_VerticalSpace = 0;
    int32_t m_CountOfOtherAxis = 1;
    bool m_IsPaging = false;
    bool _isFixedBar = false;

    // Called with the selected index.
    std::function<void(int)> OnSelectChanged;

    // Shows `dataList` with items cloned from `itemTemplate`, each carrying
    // the item class `type` (added when missing); with isKeepPos the scroll
    // position is kept as far as the new content allows. A missing list or
    // template releases every item.
    void UpdateList(ScrollDataListPtr dataList, engine::Node* itemTemplate, ScrollItemType type,
                    bool isKeepPos = false, std::any userData = {});
    template <class TItem>
    void UpdateList(ScrollDataListPtr dataList, engine::Node* itemTemplate, bool isKeepPos = false,
                    std::any userData = {}) {
        UpdateList(std::move(dataList), itemTemplate, ScrollItemType::Of<TItem>(), isKeepPos,
                   std::move(userData));
    }
    // Selects a data index (-1: none) and brings its line to the middle of the view.
    void Select(int index);
    // Scrolls so that data index `index` comes to the start of the view
    // (within the content), over `duration` seconds (0: at once).
    void MoveTo(int index, float duration);
    // Gives every item back to the pool.
    void Release();

    // The cell of a data index, and the data index of a cell (-1: none).
    void GetPos(int index, int& x, int& y) const;
    int GetIndex(int x, int y) const;
    // The anchored position of the item of data index `index` (z 0).
    engine::Vec3 GetLocalPositionByIndex(int index) const;
    // The data index of the first item in use for the content's position.
    int GetCurrentItemIndex() const;
    // Fills the item slots from data index `index`.
    void UpdateContent(int index);

    int SelectIndex() const { return m_SelectIndex; }
    const std::vector<engine::Ref<UIScrollItem>>& LoopItems() const { return m_LoopItems; }
    int CurrentIndex() const { return m_CurrentIndex; }
    const ScrollDataListPtr& Datas() const { return m_Datas; }
    const std::shared_ptr<PrefabPool>& Pool() const { return m_PrefabPool; }
    int HorizontalCount() const { return m_HorizontalCount; }
    int VerticalCount() const { return m_VerticalCount; }
    engine::Vec2 ChildSize() const { return {m_ChildWidth, m_ChildHeight}; }
    bool IsMoving() const { return m_Tweener.IsActive(); }

    void OnCreate() override;
    void OnUpdate(float dt) override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v);

private:
    bool Vertical() const { return m_AxisType == ScrollAxis::Vertical; }
    // The scroll view on the node and its content, when not set.
    void FindScrollRect();
    // Item slots in use: the lines in view and two spare lines.
    int SlotCount() const;
    void OnValueChanged(engine::Vec2 position);
    void OnDragEnd();
    void SetFixedScrollHandle();
    void StopTween();
    engine::RectTransform* ScrollRectTransform() const;
    engine::RectTransform* Viewport() const;

    ScrollDataListPtr m_Datas;
    std::shared_ptr<PrefabPool> m_PrefabPool;
    engine::Ref<engine::Node> m_Template;
    std::vector<engine::Ref<UIScrollItem>> m_LoopItems;
    int m_SelectIndex = -1;
    int m_HorizontalCount = 0;
    int m_VerticalCount = 0;
    float m_ChildWidth = 0;
    float m_ChildHeight = 0;
    int m_CurrentIndex = 0;
    ScrollItemType m_ItemType;
    std::any m_UserData;
    engine::Tween m_Tweener;
    engine::UIRect parentRect{};
    int _valueListener = 0;
    int _dragListener = 0;
};

}  // namespace Orlenta
