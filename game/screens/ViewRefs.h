#pragma once
// Setters over a view's weak references: a reference to a node or component
// that is gone (or was never set in the template) is passed over.
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

namespace Chaatara::Game {

inline void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

// Shows or hides the node of a component.
template <class T>
void SetActive(const engine::Ref<T>& ref, bool on) {
    if (T* c = ref.Get()) c->GetNode()->SetActive(on);
}
inline void SetActive(const engine::Ref<engine::Node>& ref, bool on) {
    if (engine::Node* n = ref.Get()) n->SetActive(on);
}

}  // namespace Chaatara::Game
