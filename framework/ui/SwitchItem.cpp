/*
 * Flips between two nodes by activating one and deactivating the other, and records the state in
 * isOn; either node may be unset. Show and Hide touch only the component's own node, so a hidden
 * switch keeps its state.
 */
#include "framework/ui/SwitchItem.h"

#include "engine/reflect/TypeRegistry.h"

namespace Orlenta {

void SwitchItem::SetOn() {
    if (engine::Node* n = on.Get()) n->SetActive(true);
    if (engine::Node* n = off.Get()) n->SetActive(false);
    isOn = true;
}

void SwitchItem::SetOff() {
    if (engine::Node* n = on.Get()) n->SetActive(false);
    if (engine::Node* n = off.Get()) n->SetActive(true);
    isOn = false;
}

void SwitchItem::Show() {
    if (GetNode()) GetNode()->SetActive(true);
}

void SwitchItem::Hide() {
    if (GetNode()) GetNode()->SetActive(false);
}

void SwitchItem::Describe(engine::FieldVisitor& v) {
    v.Field("on", on);
    v.Field("off", off);
    v.Field("isOn", isOn);
}

}  // namespace Orlenta
