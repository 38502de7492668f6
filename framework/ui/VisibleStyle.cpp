/*
 * Switches a list of scene nodes on or off to match the flag stored beside each, passing over
 * entries whose reference gives no node.
 */
#include "framework/ui/VisibleStyle.h"

#include "engine/reflect/TypeRegistry.h"

namespace Orlenta {

void VisibleItem::Describe(engine::FieldVisitor& v) {
    v.Field("Item", Item);
    v.Field("IsVisible", IsVisible);
}

void VisibleStyle::Apply() const {
    for (const VisibleItem& item : items)
        if (engine::Node* n = item.Item.Get()) n->SetActive(item.IsVisible);
}

void VisibleStyle::Describe(engine::FieldVisitor& v) {
    v.Field("items", items);
}

}  // namespace Orlenta
