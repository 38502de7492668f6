/*
 * Puts one reused item at the cell of its data index and hands it the data. UpdateData places the
 * item and passes on the selection first, then calls the hook OnUpdateData. SetScrollView has to
 * come before it, or the item stays at the origin and hears of no selection.
 */
#include "framework/ui/UIScrollItem.h"

#include "engine/core/Node.h"
#include "framework/ui/UIScrollView.h"

namespace Orlenta {

void UIScrollItem::OnInit() {
    UISubView::OnInit();
    m_RectTransform = engine::Ref<engine::RectTransform>(engine::EnsureRect(GetNode()));
}

void UIScrollItem::SetScrollView(UIScrollView* view) {
    m_UIScrollView = engine::Ref<UIScrollView>(view);
}

void UIScrollItem::CheckSelect(int) {}

engine::Vec2 UIScrollItem::GetRect() {
    engine::RectTransform* rt = m_RectTransform.Get();
    if (!rt) return {};
    const engine::Vec2 size = rt->Size();
    const engine::Vec3 scale = GetNode()->LocalScale();
    return {size.x * scale.x, size.y * scale.y};
}

void UIScrollItem::OnUpdateData(const ScrollDataListPtr&, int, const std::any&) {}

void UIScrollItem::UpdateData(const ScrollDataListPtr& dataList, int index, const std::any& userData) {
    // InitOnce comes first because the rectangle used below is cached in OnInit.
    InitOnce();
    m_Index = index;
    UIScrollView* view = m_UIScrollView.Get();
    GetNode()->SetLocalPosition({0, 0, 0});
    if (view) {
        const engine::Vec3 p = view->GetLocalPositionByIndex(index);
        if (engine::RectTransform* rt = m_RectTransform.Get()) rt->SetAnchoredPosition({p.x, p.y});
        CheckSelect(view->SelectIndex());
    }
    OnUpdateData(dataList, index, userData);
}

}  // namespace Orlenta
