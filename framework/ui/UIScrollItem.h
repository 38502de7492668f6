#pragma once
#include <any>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ScrollDataList.h"
#include "framework/ui/UISubView.h"

namespace Orlenta {

class UIScrollView;

// The base of the items of a UIScrollView. The view places an item at the
// cell of its data index and tells it the data (OnUpdateData) and the
// selection (CheckSelect).
class UIScrollItem : public UISubView {
public:
    int Index() const { return m_Index; }
    // The owning view.
    UIScrollView* GetScrollView() const { return m_UIScrollView.Get(); }
    void SetScrollView(UIScrollView* view);
    engine::RectTransform* Rect() const { return m_RectTransform.Get(); }

    // Called by the view: shows data index `index` of `dataList` at its cell.
    void UpdateData(const ScrollDataListPtr& dataList, int index, const std::any& userData);

    // Caches the rectangle.
    void OnInit() override;
    // The selected data index changed (or the item was filled anew).
    virtual void CheckSelect(int index);
    // The rectangle's size times the local scale.
    virtual engine::Vec2 GetRect();
    virtual void OnUpdateData(const ScrollDataListPtr& dataList, int index, const std::any& userData);

protected:
    int m_Index = 0;
    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Ref<UIScrollView> m_UIScrollView;
};

}  // namespace Orlenta
