/*
 * Keeps the stack of open views of one layer, together with their drawing orders and the single
 * mask they share. OpenUI assigns an order, pauses the views below and, for a full view, counts
 * itself as covering them; CloseUI undoes this and resumes the new top. The view pointers are not
 * owned here, so a view must be closed before its logic goes away.
 */
#include "framework/ui/UILayerLogic.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UIView.h"
#include "framework/ui/UIViewLogic.h"

namespace Orlenta {

UILayerLogic::UILayerLogic(UILayer layer_, engine::Canvas* canvas_, engine::Color maskColor)
    : layer(layer_), canvas(canvas_), _maxOrder(static_cast<int32_t>(layer_)) {
    if (canvas_ && canvas_->GetNode())
        _windowMask = CreateWindowMask(layer_, canvas_->GetNode(), canvas_->GetNode()->Layer(), maskColor);
}

// In NormalLayer the first views get 3010 and 3020. The gap of ten leaves room for the mask one
// below each view.
int32_t UILayerLogic::PushOrder(UIViewLogic* viewLogic) {
    _maxOrder += 10;
    _orders.insert(_maxOrder);
    _openedViews.push_back(viewLogic);
    return _maxOrder;
}

void UILayerLogic::PopOrder(UIViewLogic* closeUI) {
    // A view without an order from this layer, such as one already closed with order 0, leaves the
    // stack untouched.
    if (_orders.erase(closeUI->order) == 0) return;
    _maxOrder = static_cast<int32_t>(layer);
    // With 3010, 3020 and 3030 held, giving back 3020 keeps the maximum at 3030, while giving back
    // 3030 lowers it to 3020 and the next view gets 3030 again.
    if (!_orders.empty()) _maxOrder = std::max(_maxOrder, *_orders.rbegin());
    // Through the scratch stack, so the others keep their relative order.
    _tempViews.clear();
    while (!_openedViews.empty()) {
        UIViewLogic* v = _openedViews.back();
        _openedViews.pop_back();
        if (v != closeUI) _tempViews.push_back(v);
    }
    while (!_tempViews.empty()) {
        _openedViews.push_back(_tempViews.back());
        _tempViews.pop_back();
    }
}

void UILayerLogic::OpenUI(UIViewLogic* openUI) {
    // A view that still holds an order keeps it and its place in the stack.
    if (openUI->order == 0) openUI->order = PushOrder(openUI);
    if (openUI->closeBackMask) LayMaskUnder(openUI);
    // A copy: a pause hook may open or close views.
    const std::vector<UIViewLogic*> views = _openedViews;
    for (UIViewLogic* v : views) {
        if (v == openUI || !v->isOpen || !v->uiView || v->order >= openUI->order) continue;
        if (!v->isPause) {
            v->isPause = true;
            v->uiView->OnPause();
        }
        // Pausing happens once, but covering is counted for each full view above, and CloseUI
        // takes the same count back.
        if (!openUI->isWindow) v->AddTopViewNum(1);
    }
}

void UILayerLogic::CloseUI(UIViewLogic* closeUI) {
    // Remembered before the reset to 0, because the views below are found by comparing with it.
    const int32_t closedOrder = closeUI->order;
    PopOrder(closeUI);
    closeUI->order = 0;
    // The mask is taken away only from the view it lies under: closing a view
    // lower in the stack leaves the top view's mask alone.
    if (closeUI->closeBackMask && _maskOwner == closeUI) HideMask();
    if (!closeUI->isWindow) {
        const std::vector<UIViewLogic*> views = _openedViews;
        for (UIViewLogic* v : views)
            if (v != closeUI && v->isOpen && v->order < closedOrder) v->AddTopViewNum(-1);
    }
    if (_openedViews.empty()) return;
    UIViewLogic* top = _openedViews.back();
    // When a lower view was closed, the top was never paused and needs no resume.
    if (!top->isPause) return;
    top->isPause = false;
    if (top->uiView) top->uiView->OnResume();
    if (top->closeBackMask && top->uiView) LayMaskUnder(top);
}

void UILayerLogic::LayMaskUnder(UIViewLogic* view) {
    engine::Canvas* mask = _windowMask.Get();
    engine::Node* viewNode = view->Instance();
    if (!mask || !viewNode) return;
    engine::Node* maskNode = mask->GetNode();
    if (maskNode->Parent() == viewNode->Parent()) {
        // Right before the view, whichever side of it the mask was on.
        const int viewIndex = viewNode->SiblingIndex();
        const int maskIndex = maskNode->SiblingIndex();
        // Taking the mask out shifts later siblings down by one: with the mask at 0 and the view
        // at 3, index 2 is right before the view; with the mask at 5, it is index 3.
        maskNode->SetSiblingIndex(maskIndex < viewIndex ? viewIndex - 1 : viewIndex);
    }
    mask->sortingOrder = view->order - 1;
    mask->SetEnabled(true);
    if (auto* button = maskNode->GetComponent<engine::Button>()) {
        // Without this, a tap would also close the view the mask served before.
        button->onClick.RemoveAllListeners();
        engine::Ref<engine::Node> target(viewNode);
        button->onClick.AddListener([target] {
            if (engine::Node* n = target.Get()) n->SendMessage("CloseSelf");
        });
    }
    _maskOwner = view;
}

void UILayerLogic::HideMask() {
    _maskOwner = nullptr;
    engine::Canvas* mask = _windowMask.Get();
    if (!mask) return;
    engine::Node* maskNode = mask->GetNode();
    maskNode->SetAsFirstSibling();
    if (engine::Canvas* c = canvas.Get()) mask->sortingOrder = c->sortingOrder;
    if (auto* button = maskNode->GetComponent<engine::Button>()) button->onClick.RemoveAllListeners();
    mask->SetEnabled(false);
}

}  // namespace Orlenta
