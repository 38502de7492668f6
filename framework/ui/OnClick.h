#pragma once
#include <concepts>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Widgets.h"

namespace Orlenta {

// The one way a view, sub-view or screen component wires a button: a tap
// calls the owner's method (or `action`) for as long as the owner lives. A
// button that is not there wires nothing.
//
//   OnClick(_btnClose, this, &SettingView::CloseSelf);
//   OnClick(_btnNext, this, [this] { ShowPage(_page + 1); });
template <class Owner, class Base>
requires std::derived_from<Owner, Base>
void OnClick(const engine::Ref<engine::Button>& button, Owner* owner, void (Base::*method)()) {
    if (engine::Button* b = button.Get())
        b->onClick.AddListener(owner, [owner, method] { (owner->*method)(); });
}

template <class Owner, class Action>
requires std::invocable<Action&>
void OnClick(const engine::Ref<engine::Button>& button, Owner* owner, Action&& action) {
    if (engine::Button* b = button.Get()) b->onClick.AddListener(owner, std::forward<Action>(action));
}

}  // namespace Orlenta
