/*
 * Gives a view's root node its canvas, drawing order, input selection and optional top bar. Init
 * has to run first, because it stores the canvas and the Logic record that OnOpen reads. OnOpen
 * numbers everything drawable below the root upwards from the order in Logic, adds the listeners
 * and remembers the current selection; OnClose undoes the last two. The manager is looked up at
 * each use, and a missing one just leaves the selection alone.
 */
#include "framework/ui/UIView.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "framework/GameLogger.h"
#include "framework/ResourceManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewLogic.h"

namespace Orlenta {

void UIView::Init(UIViewLogic* logic) {
    Logic = logic;
    engine::Node* root = GetNode();
    if (!root) return;
    engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
    if (!canvas) canvas = root->AddComponent<engine::Canvas>();
    canvas->receivesPointer = true;
    _canvas = canvas;
    // A pooled instance keeps the bar it was given.
    if (!logic || logic->topType == ETopType::None || _topBar) return;
    UIManager* manager = UIManager::Instance();
    const std::string address = manager ? manager->topBar : std::string();
    engine::Node* bar =
        address.empty() ? nullptr : ResourceManager::Instance()->Instantiate(address, root, true);
    IUITopBar* topBar = nullptr;
    if (bar) {
        // The first component on the bar's root that implements IUITopBar wins; its children are
        // not searched. It is kept as a Component, and GetTopBar casts it back.
        for (const auto& c : bar->Components()) {
            if (auto* t = dynamic_cast<IUITopBar*>(c.get())) {
                topBar = t;
                _topBar = c.get();
                break;
            }
        }
    }
    if (!topBar) {
        GameLogger::LogError("顶栏创建失败 ---> 视图【" + logic->uiName + "】的顶栏模板【" + address +
                             "】没有顶栏组件!");
        return;
    }
    topBar->Show(logic->topType);
}

void UIView::OnOpen(const std::any&) {
    // The view's own canvas takes Logic->order itself and the nested ones start one higher, so
    // with order 20 the first nested drawable gets 21.
    SortOrder();
    if (engine::Canvas* canvas = _canvas.Get()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = Logic ? Logic->order : 0;
    }
    OnAddListener();
    UIManager* manager = UIManager::Instance();
    engine::UISystem* events = manager ? manager->EventSystem() : nullptr;
    _lastSelect = events ? events->Selected() : nullptr;
}

void UIView::OnResume() {
    if (engine::Node* select = DefaultSelect.Get()) {
        UIManager* manager = UIManager::Instance();
        if (engine::UISystem* events = manager ? manager->EventSystem() : nullptr)
            events->SetSelected(select);
    }
}

void UIView::OnClose() {
    OnRemoveListener();
    _listening.EndAll();
    engine::Node* last = _lastSelect.Get();
    // A node that has gone or is hidden by now is not selected again; the selection then stays as
    // it is.
    if (!last || !last->ActiveInHierarchy()) return;
    UIManager* manager = UIManager::Instance();
    if (engine::UISystem* events = manager ? manager->EventSystem() : nullptr) events->SetSelected(last);
}

void UIView::SortOrder() {
    SortOrder(GetNode(), (Logic ? Logic->order : 0) + 1);
}

int32_t UIView::SortOrder(engine::Node* target, int32_t order) {
    if (!target) return order;
    // The view's own canvas is skipped because OnOpen sets its order.
    if (auto* canvas = target->GetComponent<engine::Canvas>(); canvas && canvas != _canvas.Get()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = order++;
        target->SetLayer(Layer::UI);
    }
    std::vector<engine::Drawable*> drawables;
    target->GetComponents(drawables);
    for (engine::Drawable* d : drawables) {
        // A canvas also turns up among the drawables; without this check it would be numbered
        // twice, or the view's own canvas would lose its place. From order 21, a node with a
        // nested canvas and one renderer uses 21 and 22, and its first child starts at 23.
        if (dynamic_cast<engine::Canvas*>(d)) continue;
        d->sortingOrder = order++;
        target->SetLayer(Layer::UI);
    }
    for (size_t i = 0; i < target->ChildCount(); ++i) order = SortOrder(target->Child(i), order);
    return order;
}

void UIView::SetColor(engine::Color color) {
    engine::Node* root = GetNode();
    if (!root) return;
    std::vector<engine::Graphic*> graphics;
    root->GetComponentsInChildren(graphics, true);
    for (engine::Graphic* g : graphics) g->SetColor(color);
}

void UIView::ShowTopBar() {
    if (engine::Component* bar = _topBar.Get()) bar->GetNode()->SetActive(true);
}

void UIView::HideTopBar() {
    if (engine::Component* bar = _topBar.Get()) bar->GetNode()->SetActive(false);
}

IUITopBar* UIView::GetTopBar() const {
    return dynamic_cast<IUITopBar*>(_topBar.Get());
}

void UIView::OnMessage(std::string_view name, const std::any&) {
    if (name == "CloseSelf") CloseSelf();
}

void UIView::Describe(engine::FieldVisitor& v) {
    v.Field("DefaultSelect", DefaultSelect);
}

bool UIView::OnBackKey() {
    // A window uses up the key even if its CloseSelf does nothing, so no view below it is asked.
    if (!Logic || !Logic->isWindow) return false;
    CloseSelf();
    return true;
}

}  // namespace Orlenta
