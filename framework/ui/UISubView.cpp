/*
 * Maps the engine's component hooks onto the sub-view's own; isInit is set before OnInit runs, so
 * a nested InitOnce returns at once.
 */
#include "framework/ui/UISubView.h"

namespace Orlenta {

void UISubView::InitOnce() {
    if (isInit) return;
    isInit = true;
    OnInit();
}

void UISubView::OnCreate() {
    InitOnce();
    OnAddListener();
}

void UISubView::OnEnable() {
    OnOpen();
}

void UISubView::OnDisable() {
    OnClose();
}

void UISubView::OnDestroy() {
    OnRelease();
    OnRemoveListener();
    _listening.EndAll();
}

}  // namespace Orlenta
