/*
 * Shows a long list with few item nodes by reusing them as the content scrolls. UpdateList
 * measures the template, sizes the content for the whole data list and sets its position;
 * GetCurrentItemIndex turns that position into the first index of the first visible line, and
 * UpdateContent binds the item slots from that index on. Scrolling and MoveTo go through the same
 * two steps, so the content position decides what is shown. The index, the content size and the
 * move targets rest on the same step, item size plus gap, and must change together.
 */
#include "framework/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widgets.h"

namespace Orlenta {

const engine::EnumInfo& EnumInfoOf(AlignType) {
    static constexpr engine::EnumEntry names[] = {
        {"Left", 0}, {"Right", 1}, {"Top", 2}, {"Bottom", 3}, {"Center", 4}};
    static constexpr engine::EnumInfo info{names};
    return info;
}

const engine::EnumInfo& EnumInfoOf(ScrollAxis) {
    static constexpr engine::EnumEntry names[] = {{"Horizontal", 0}, {"Vertical", 1}};
    static constexpr engine::EnumInfo info{names};
    return info;
}

namespace {
// How many steps of `step` cover `length`, rounded up or down; a step of no
// length (an item of zero size without gaps) covers one.
int Steps(float length, float step, bool roundUp) {
    if (step <= 0) return 1;
    // A length of 500 and a step of 110 give 5 rounded up, which counts the partly visible line,
    // and 4 rounded down, which counts whole ones. A negative length, left when the start space
    // exceeds the rectangle, gives 0.
    const float n = roundUp ? std::ceil(length / step) : std::floor(length / step);
    return static_cast<int>(std::max(0.0f, n));
}

// The anchor preset of an item with the given pivot (a centred pivot anchors at the left).
AnchorPresets AnchorOfPivot(PivotPresets pivot) {
    switch (pivot) {
        case PivotPresets::TopLeft:
        case PivotPresets::TopCenter:
            return AnchorPresets::TopLeft;
        case PivotPresets::TopRight:
            return AnchorPresets::TopRight;
        case PivotPresets::MiddleLeft:
        case PivotPresets::MiddleCenter:
            return AnchorPresets::MiddleLeft;
        case PivotPresets::MiddleRight:
            return AnchorPresets::MiddleRight;
        case PivotPresets::BottomLeft:
        case PivotPresets::BottomCenter:
            return AnchorPresets::BottomLeft;
        case PivotPresets::BottomRight:
            return AnchorPresets::BottomRight;
    }
    return AnchorPresets::TopLeft;
}
}  // namespace

void UIScrollView::FindScrollRect() {
    if (!m_ScrollRect)
        m_ScrollRect = engine::Ref<engine::ScrollView>(GetNode()->GetComponent<engine::ScrollView>());
    if (!m_Content)
        if (engine::ScrollView* scroll = m_ScrollRect.Get()) m_Content = scroll->content;
}

void UIScrollView::OnCreate() {
    // Items laid out before the view was created (its node still hidden) stay in use.
    FindScrollRect();
    engine::ScrollView* scroll = m_ScrollRect.Get();
    if (!scroll) return;
    _valueListener = scroll->onValueChanged.AddListener(this, [this](engine::Vec2 p) { OnValueChanged(p); });
    _dragListener = scroll->onDragEnd.AddListener(this, [this] { OnDragEnd(); });
    if (Vertical())
        scroll->horizontal = false;
    else
        scroll->vertical = false;
}

void UIScrollView::OnDestroy() {
    StopTween();
    if (engine::ScrollView* scroll = m_ScrollRect.Get()) {
        scroll->onValueChanged.RemoveListener(_valueListener);
        scroll->onDragEnd.RemoveListener(_dragListener);
    }
    // The pool is this view's own; its instances are under the content.
    if (m_PrefabPool) m_PrefabPool->Destroy();
    m_PrefabPool.reset();
    m_LoopItems.clear();
}

engine::RectTransform* UIScrollView::ScrollRectTransform() const {
    engine::ScrollView* scroll = m_ScrollRect.Get();
    return scroll ? scroll->GetNode()->GetComponent<engine::RectTransform>() : nullptr;
}

engine::RectTransform* UIScrollView::Viewport() const {
    engine::RectTransform* content = m_Content.Get();
    engine::Node* parent = content ? content->GetNode()->Parent() : nullptr;
    return parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
}

// a is the place inside a line, b the line. With 3 items per line, index 7 gives a = 1 and b = 2:
// x 1, y 2 when vertical, x 2, y 1 when horizontal.
void UIScrollView::GetPos(int index, int& x, int& y) const {
    const int n = std::max(1, m_CountOfOtherAxis);
    const int a = index % n, b = index / n;
    if (Vertical()) {
        x = a;
        y = b;
    } else {
        x = b;
        y = a;
    }
}

// The inverse of GetPos: with 3 per line, vertical, (1, 2) gives 1 + 2 * 3 = 7. A cell outside the
// line gives -1, but the result is not compared with the data count, so a caller must check the
// upper end.
int UIScrollView::GetIndex(int x, int y) const {
    if (x < 0 || y < 0) return -1;
    const int n = std::max(1, m_CountOfOtherAxis);
    if (Vertical()) return x < n ? x + y * n : -1;
    return y < n ? y + x * n : -1;
}

engine::Vec3 UIScrollView::GetLocalPositionByIndex(int index) const {
    const int n = std::max(1, m_CountOfOtherAxis);
    const float a = static_cast<float>(index % n), b = static_cast<float>(index / n);
    const float columnStep = m_ChildWidth + m_HorizontalSpace;
    const float rowStep = m_ChildHeight + m_VerticalSpace;
    const bool fromEnd = m_AlignType == AlignType::Right || m_AlignType == AlignType::Bottom;
    float x, y;
    // With 3 per line, items of 100 by 100, gaps of 10 and start spaces of 20, index 7 of a
    // top-aligned vertical list lies at x = 110 * 1 + 20 = 130 and y = -20 - 110 * 2 = -240.
    // Bottom alignment stacks the lines upward instead, giving y = 240.
    if (Vertical()) {
        x = columnStep * a + m_HorizontalStartSpace;
        y = fromEnd ? rowStep * b + m_VerticalStartSpace : -m_VerticalStartSpace - rowStep * b;
    } else {
        y = -m_VerticalStartSpace - rowStep * a;
        x = fromEnd ? m_HorizontalStartSpace - columnStep * b : columnStep * b + m_HorizontalStartSpace;
    }
    return {x, y, 0};
}

int UIScrollView::GetCurrentItemIndex() const {
    engine::RectTransform* content = m_Content.Get();
    if (!content) return 0;
    const engine::Vec2 pos = content->AnchoredPosition();
    float p, size, start, gap;
    if (Vertical()) {
        if ((m_AlignType == AlignType::Bottom && pos.y >= 0) || (m_AlignType == AlignType::Top && pos.y <= 0))
            return 0;
        p = std::abs(pos.y), size = m_ChildHeight, start = static_cast<float>(m_VerticalStartSpace),
        gap = static_cast<float>(m_VerticalSpace);
    } else {
        if ((m_AlignType == AlignType::Left && pos.x >= 0) || (m_AlignType == AlignType::Right && pos.x <= 0))
            return 0;
        p = std::abs(pos.x), size = m_ChildWidth, start = static_cast<float>(m_HorizontalStartSpace),
        gap = static_cast<float>(m_HorizontalSpace);
    }
    // An item of no extent has no lines to count.
    if (size + gap <= 0) return 0;
    const int line = static_cast<int>(std::floor((p - start) / (size + gap)));
    return std::max(0, std::max(1, m_CountOfOtherAxis) * line);
}

int UIScrollView::SlotCount() const {
    const int visible = Vertical() ? m_VerticalCount : m_HorizontalCount;
    // Two lines beyond those that fit: the first line may be partly scrolled off, which lets one
    // more show at the far end, and the other is spare. Five visible rows of 3 need 3 * 7 = 21
    // slots.
    return std::max(1, m_CountOfOtherAxis) * (std::max(0, visible) + 2);
}

// The steps build on each other: item size gives the counts, the counts give the content size, and
// the size limits the position that picks the first item. A further call with the same template
// reuses pooled instances; a missing argument, content or rectangle puts the shown items back and
// shows nothing.
void UIScrollView::UpdateList(ScrollDataListPtr dataList, engine::Node* itemTemplate, ScrollItemType type,
                              bool isKeepPos, std::any userData) {
    if (!dataList || !itemTemplate || !type) {
        Release();
        return;
    }
    FindScrollRect();
    engine::RectTransform* content = m_Content.Get();
    engine::RectTransform* scrollRect = ScrollRectTransform();
    if (!content || !scrollRect) {
        Release();
        return;
    }

    // 1. The pool of this template; every item back in it.
    if (m_PrefabPool && m_Template.Get() != itemTemplate) {
        m_PrefabPool->Destroy();
        m_PrefabPool.reset();
        m_LoopItems.clear();
    }
    if (!m_PrefabPool) {
        m_PrefabPool = PrefabPool::Create(itemTemplate);
        m_Template = engine::Ref<engine::Node>(itemTemplate);
    }
    itemTemplate->SetActive(false);
    if (m_PrefabPool) m_PrefabPool->RecycleUseList();
    m_LoopItems.clear();
    // Cleared so that selecting the same index in the new data is not ignored as a repeat.
    m_SelectIndex = -1;

    // 2. Item size and what fits in the viewport.
    engine::RectTransform* templateRect = engine::EnsureRect(itemTemplate);
    const engine::Vec2 templateSize = templateRect->Size();
    const engine::Vec3 templateScale = itemTemplate->LocalScale();
    m_ChildWidth = templateSize.x * templateScale.x;
    m_ChildHeight = templateSize.y * templateScale.y;
    // Remembered so that OnUpdate can tell when the rectangle changes and lay the list out again.
    parentRect = scrollRect->Rect();
    const float columnStep = m_ChildWidth + m_HorizontalSpace;
    const float rowStep = m_ChildHeight + m_VerticalSpace;
    const float spanX = parentRect.width - m_HorizontalStartSpace;
    const float spanY = parentRect.height - m_VerticalStartSpace;
    m_HorizontalCount = Steps(spanX, columnStep, true);
    m_VerticalCount = Steps(spanY, rowStep, true);

    // 3. What is shown; the content takes the items' pivot.
    m_ItemType = type;
    m_Datas = std::move(dataList);
    m_UserData = std::move(userData);
    UIExtension::SetPivot(content, m_ItemPivot);
    const engine::Vec2 keptPosition = content->AnchoredPosition();
    // A running tween would overwrite the position set in step 5.
    StopTween();

    // 4. Items per line: as many as fit when not set; kept for later layouts.
    if (m_CountOfOtherAxis <= 0)
        m_CountOfOtherAxis =
            std::max(1, Vertical() ? Steps(spanX, columnStep, false) : Steps(spanY, rowStep, false));
    if (Vertical())
        m_HorizontalCount = m_CountOfOtherAxis;
    else
        m_VerticalCount = m_CountOfOtherAxis;

    const int count = ScrollDataCount(m_Datas);
    // Rounds up: 10 items at 3 per line take (10 + 2) / 3 = 4 lines, and no items take 0.
    const int lines = (count + m_CountOfOtherAxis - 1) / m_CountOfOtherAxis;
    engine::RectTransform* viewport = Viewport();
    engine::Vec2 contentSize;
    if (Vertical()) {
        // Bottom-aligned content grows up from the bottom edge.
        UIExtension::SetAnchor(content, m_AlignType == AlignType::Bottom ? AnchorPresets::HorStretchBottom
                                                                         : AnchorPresets::HorStretchTop);
        // Five rows of 100 with gap 10 and start space 20 at both ends make 500 + 40 + 40 = 580.
        // With no rows the gap term is negative, hence the max with 0.
        const float height =
            m_ChildHeight * lines + (lines - 1) * m_VerticalSpace + 2.0f * m_VerticalStartSpace;
        contentSize = {0, std::max(0.0f, height)};
        content->SetSizeDelta(contentSize);
        if (m_AlignType == AlignType::Center && viewport) {
            float width = parentRect.width;
            // Fewer items than fit shrink the viewport to them: 3 of 100 with gap 10 and start 20
            // take 330 - 10 + 40 = 360, and centring the viewport then centres the items.
            if (count < Steps(spanX, columnStep, true))
                width = columnStep * count - m_HorizontalSpace + 2.0f * m_HorizontalStartSpace;
            viewport->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            viewport->SetPivot({0.5f, 0.5f});
            viewport->SetAnchoredPosition({0, 0});
            viewport->SetSizeDelta({width, contentSize.y});
        }
    } else {
        UIExtension::SetAnchor(content, m_AlignType == AlignType::Right ? AnchorPresets::VertStretchRight
                                                                        : AnchorPresets::VertStretchLeft);
        const float width =
            m_ChildWidth * lines + m_HorizontalSpace * (lines - 1) + 2.0f * m_HorizontalStartSpace;
        contentSize = {std::max(0.0f, width), 0};
        content->SetSizeDelta(contentSize);
        if (m_AlignType == AlignType::Center && viewport) {
            float height = parentRect.height;
            if (count < Steps(spanY, rowStep, false))
                height = rowStep * count - m_VerticalSpace + 2.0f * m_VerticalStartSpace;
            viewport->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            viewport->SetPivot({0.5f, 0.5f});
            viewport->SetAnchoredPosition({0, 0});
            viewport->SetSizeDelta({contentSize.x, height});
        }
    }

    // 5. The scroll position, then the items.
    content->SetAnchoredPosition(isKeepPos ? engine::Vec2{std::min(keptPosition.x, contentSize.x),
                                                          std::min(keptPosition.y, contentSize.y)}
                                           : engine::Vec2{0, 0});
    m_CurrentIndex = GetCurrentItemIndex();
    UpdateContent(m_CurrentIndex);
}

// Slot s shows data index + s, so moving by one line rebinds existing nodes instead of making new
// ones. Slots are filled in ascending order, which makes an appended item land at place s. With no
// data it returns early and leaves the items alone; UpdateList has already recycled them.
void UIScrollView::UpdateContent(int index) {
    const int count = ScrollDataCount(m_Datas);
    if (count == 0 || !m_PrefabPool || !m_ItemType) return;
    engine::RectTransform* content = m_Content.Get();
    engine::Node* prefab = m_Template.Get();
    if (!content || !prefab) return;
    const int slots = SlotCount();
    for (int s = 0; s < slots; ++s) {
        const int d = index + s;
        const bool inUse = s < static_cast<int>(m_LoopItems.size());
        if (d < count) {
            UIScrollItem* item = inUse ? m_LoopItems[s].Get() : nullptr;
            if (!item) {
                engine::Node* node = m_PrefabPool->Get(content->GetNode());
                if (!node) return;
                engine::RectTransform* rt = engine::EnsureRect(node);
                UIExtension::SetPivot(rt, m_ItemPivot);
                UIExtension::SetAnchor(rt, AnchorOfPivot(m_ItemPivot));
                // The cell size was computed with the template's scale, so the instance must have
                // the same.
                node->SetLocalScale(prefab->LocalScale());
                item = m_ItemType.getOrAdd(node);
                item->SetScrollView(this);
                if (inUse)
                    m_LoopItems[s] = engine::Ref<UIScrollItem>(item);
                else
                    m_LoopItems.emplace_back(item);
            }
            item->UpdateData(m_Datas, d, m_UserData);
        } else if (inUse) {
            // Past the end of the data the item is parked far away, still holding its slot, and is
            // placed again when the index falls.
            if (UIScrollItem* item = m_LoopItems[s].Get())
                item->GetNode()->SetLocalPosition({-10000, -10000, 0});
        }
    }
    while (static_cast<int>(m_LoopItems.size()) > slots) {
        if (UIScrollItem* item = m_LoopItems.back().Get()) m_PrefabPool->Recycle(item->GetNode());
        m_LoopItems.pop_back();
    }
}

void UIScrollView::OnValueChanged(engine::Vec2) {
    // The index is a multiple of the items per line, so items are rebound only when the first line
    // changes, not on each small movement.
    const int i = GetCurrentItemIndex();
    if (i != m_CurrentIndex) {
        m_CurrentIndex = i;
        UpdateContent(i);
    }
    SetFixedScrollHandle();
}

void UIScrollView::OnDragEnd() {
    if (m_IsPaging) MoveTo(GetCurrentItemIndex(), 0.3f);
}

void UIScrollView::OnUpdate(float) {
    engine::RectTransform* scrollRect = ScrollRectTransform();
    if (ScrollDataCount(m_Datas) > 0 && m_PrefabPool && m_ItemType && scrollRect &&
        !(scrollRect->Rect() == parentRect))
        UpdateList(m_Datas, m_Template.Get(), m_ItemType, true, m_UserData);
    SetFixedScrollHandle();
}

void UIScrollView::SetFixedScrollHandle() {
    if (!_isFixedBar) return;
    engine::ScrollView* scroll = m_ScrollRect.Get();
    if (!scroll) return;
    if (engine::Scrollbar* bar = scroll->horizontalScrollbar.Get()) bar->SetSize(0);
    if (engine::Scrollbar* bar = scroll->verticalScrollbar.Get()) bar->SetSize(0);
}

void UIScrollView::Select(int index) {
    if (ScrollDataCount(m_Datas) == 0 || index == m_SelectIndex) return;
    // Stored before the items and the listener are told, so that a nested call with the same index
    // stops at the check above. A negative index deselects: both are still told, but nothing
    // scrolls.
    m_SelectIndex = index;
    for (auto& ref : m_LoopItems)
        if (UIScrollItem* item = ref.Get()) item->CheckSelect(index);
    if (index >= 0) {
        // Integer division toward zero, as the centring of the selected line asks.
        const int k = Vertical() ? (m_HorizontalCount * (m_VerticalCount - 1)) / 2
                                 : (m_VerticalCount * (m_HorizontalCount - 1)) / 2;
        // With 3 per line and 5 rows, k is 3 * 4 / 2 = 6: selecting 15, in row 5, moves to 9, in
        // row 3, which leaves two rows above it. A negative result is clamped in MoveTo.
        MoveTo(index - k, 0.3f);
    }
    if (OnSelectChanged) OnSelectChanged(index);
}

void UIScrollView::StopTween() {
    if (m_Tweener.IsActive()) m_Tweener.Kill();
    m_Tweener = {};
}

void UIScrollView::MoveTo(int index, float duration) {
    // Leftover scroll speed would pull the content away from the target.
    if (engine::ScrollView* scroll = m_ScrollRect.Get()) scroll->StopMovement();
    engine::RectTransform* content = m_Content.Get();
    const int count = ScrollDataCount(m_Datas);
    // An empty list has no index to move to.
    if (!content || count == 0) return;
    index = std::clamp(index, 0, count - 1);
    const int n = std::max(1, m_CountOfOtherAxis);
    const int a = index % n, b = index / n;
    const float cx = (m_ChildWidth + m_HorizontalSpace) * (Vertical() ? a : b) + m_HorizontalStartSpace;
    const float cy = (m_ChildHeight + m_VerticalSpace) * (Vertical() ? b : a) + m_VerticalStartSpace;

    const engine::Vec2 contentSize = content->Size();
    engine::RectTransform* viewport = Viewport();
    const engine::Vec2 viewSize = viewport ? viewport->Size() : engine::Vec2{};
    // The farthest the content can move before its end meets the viewport's; 0 when it fits. With
    // content 1350 and view 500, row 9 at 110 * 9 + 20 = 1010 is held to 850. The target's sign
    // follows the alignment, so the clamp covers both directions.
    const float maxX = contentSize.x > viewSize.x ? contentSize.x - viewSize.x : 0;
    const float maxY = contentSize.y > viewSize.y ? contentSize.y - viewSize.y : 0;
    const engine::Vec2 target{
        std::clamp(m_AlignType == AlignType::Left ? -cx : cx, -maxX, maxX),
        std::clamp(m_AlignType == AlignType::Top ? cy : -cy, -maxY, maxY),
    };

    if (m_Tweener.IsActive()) {
        // Items are bound for where the interrupted move stands before the new one starts from
        // there.
        UpdateContent(GetCurrentItemIndex());
        StopTween();
    }
    if (duration > 0 && (target - content->AnchoredPosition()).Length() > 1) {
        engine::Ref<UIScrollView> self(this);
        // On unscaled time, like the scroll view's own motion: lists move while the game is paused.
        m_Tweener = engine::Tweens::AnchorPos(content, target, duration)
                        .SetUnscaledTime()
                        .SetLink(this)
                        .OnComplete([self] {
                            if (UIScrollView* view = self.Get())
                                view->UpdateContent(view->GetCurrentItemIndex());
                        });
    } else {
        content->SetAnchoredPosition(target);
        UpdateContent(GetCurrentItemIndex());
    }
}

void UIScrollView::Release() {
    // The instances go back to the pool rather than being destroyed, so the next UpdateList with
    // the same template can reuse them.
    m_LoopItems.clear();
    if (m_PrefabPool) m_PrefabPool->RecycleUseList();
}

void UIScrollView::Describe(engine::FieldVisitor& v) {
    v.Field("m_ScrollRect", m_ScrollRect);
    v.Field("m_Content", m_Content);
    v.Field("m_AxisType", m_AxisType);
    v.Field("m_AlignType", m_AlignType);
    v.Field("m_ItemPivot", m_ItemPivot);
    v.Field("m_HorizontalStartSpace", m_HorizontalStartSpace);
    v.Field("m_VerticalStartSpace", m_VerticalStartSpace);
    v.Field("m_HorizontalSpace", m_HorizontalSpace);
    v.Field("m_VerticalSpace", m_VerticalSpace);
    // Zero or less stands for as many as fit; UpdateList then stores the number it found.
    v.Field("m_CountOfOtherAxis", m_CountOfOtherAxis);
    v.Field("m_IsPaging", m_IsPaging);
    v.Field("_isFixedBar", _isFixedBar);
}

}  // namespace Orlenta
