#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/ui/UILayer.h"

namespace engine {
class Canvas;
}

namespace Orlenta {

class UIViewLogic;

// One UI layer: hands out drawing orders to its views, pauses and hides the
// views a newly shown view covers, resumes the top view when the one above
// it closes, and lays the layer's one window mask under the top view when
// that view wants to be closed by a tap outside it.
class UILayerLogic {
public:
    UILayerLogic(UILayer layer, engine::Canvas* canvas, engine::Color maskColor);
    UILayerLogic(const UILayerLogic&) = delete;
    UILayerLogic& operator=(const UILayerLogic&) = delete;

    UILayer layer;
    engine::Ref<engine::Canvas> canvas;

    // The view is about to be shown: its order, the mask, the views it pauses and covers.
    void OpenUI(UIViewLogic* openUI);
    // The view has just been closed: its order back, the mask, the views it uncovers and resumes.
    void CloseUI(UIViewLogic* closeUI);
    // The next drawing order (10 above the highest held); the view goes on top of the stack.
    int32_t PushOrder(UIViewLogic* viewLogic);
    // Gives the view's order back and takes it out of the stack, the others keeping their order.
    void PopOrder(UIViewLogic* closeUI);

    // State, for tests and the developer panel.
    int32_t MaxOrder() const { return _maxOrder; }
    const std::set<int32_t>& Orders() const { return _orders; }
    // Bottom to top.
    const std::vector<UIViewLogic*>& OpenedViews() const { return _openedViews; }
    engine::Canvas* WindowMask() const { return _windowMask.Get(); }
    // The view the mask lies under; null while the mask is hidden.
    UIViewLogic* MaskOwner() const { return _maskOwner; }

private:
    void LayMaskUnder(UIViewLogic* view);
    void HideMask();

    int32_t _maxOrder;
    std::set<int32_t> _orders;
    std::vector<UIViewLogic*> _openedViews;
    std::vector<UIViewLogic*> _tempViews;
    engine::Ref<engine::Canvas> _windowMask;
    UIViewLogic* _maskOwner = nullptr;
};

}  // namespace Orlenta
