#pragma once
#include <any>
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/GameEvent.h"
#include "framework/ui/UILayer.h"

namespace engine {
class Canvas;
class FieldVisitor;
class Node;
}  // namespace engine

namespace Orlenta {

class UIViewLogic;

// The top bar that views with a top type carry. The bar's class is the
// game's: it implements this on a component of the template that
// UIManager::topBar names, and UIView::Init shows it with the view's top type.
class IUITopBar {
public:
    virtual ~IUITopBar() = default;
    // Shows the counters whose bits are set.
    virtual void Show(ETopType topType) = 0;
};

// The base of every screen's component, on the root of its view template.
// A screen derives its class from this one and fills in the hooks; the
// manager runs them in this order over one life of the view:
//   Init(logic) → OnLoad() → [OnOpen(userData) → OnPause()/OnResume()/
//   OnLanguageChange() while open → OnPause() → OnClose()]* → OnRelease()
// The base OnOpen adds the listeners (OnAddListener) and OnClose removes them
// (OnRemoveListener), so they are added at every open and removed at every
// close: what OnAddListener listens to through _listening ends at the close by itself.
// A derived hook calls the base first.
class UIView : public engine::Component {
public:
    // Selected in the pointer router when the view resumes; may be null.
    engine::Ref<engine::Node> DefaultSelect;
    // The owning record, set by Init.
    UIViewLogic* Logic = nullptr;
    // OnLoad has run on this instance; an instance back from the pool keeps it,
    // so its buttons are bound once.
    bool IsLoaded = false;

    // Keeps the logic, makes sure the root has a canvas, and makes the top bar
    // from UIManager::topBar when the view has a top type.
    virtual void Init(UIViewLogic* logic);
    virtual void OnAddListener() {}
    virtual void OnRemoveListener() {}
    // Once per instance, after Init, while it is still hidden: bind buttons here.
    virtual void OnLoad() {}
    // Sorts the nested canvases and renderers, puts the view's canvas at its
    // order, adds the listeners and remembers the selected node.
    virtual void OnOpen(const std::any& userData);
    // Selects DefaultSelect, if set.
    virtual void OnResume();
    virtual void OnPause() {}
    // Removes the listeners and selects again what was selected at the open.
    virtual void OnClose();
    virtual void OnRelease() {}
    virtual void OnLanguageChange() {}
    // SortOrder(root, order + 1).
    virtual void SortOrder();
    // What a tap on the window mask asks for (the message "CloseSelf"); views
    // that close themselves override it. Nothing by default.
    virtual void CloseSelf() {}
    // The platform's back key (Android back, Escape on desktop), offered to
    // the open views from the top down until one takes it (returns true).
    // A window takes it and closes itself (CloseSelf); other views pass it
    // on. A view that means something else by back overrides this: the main
    // screen asks before quitting, a working day's screen pauses it, a guide
    // skips as its skip button does.
    virtual bool OnBackKey();

    // Gives `target` and then its descendants, depth first, successive
    // sorting orders from `order`: nested canvases (own sorting order on),
    // particle emitters, puppets and sprite renderers, each put on the UI
    // layer. Returns the next free order.
    int32_t SortOrder(engine::Node* target, int32_t order);
    // The colour of every UI graphic under the view.
    void SetColor(engine::Color color);
    void ShowTopBar();
    void HideTopBar();
    IUITopBar* GetTopBar() const;
    engine::Canvas* GetCanvas() const { return _canvas.Get(); }

    void OnMessage(std::string_view name, const std::any& arg) override;
    void Describe(engine::FieldVisitor& v);

protected:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Node> _lastSelect;
    engine::Ref<engine::Component> _topBar;
    // What OnAddListener listens to here ends at the close.
    EventSubscriptions _listening;
};

}  // namespace Orlenta
