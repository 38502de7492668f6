/*
 * Gives list items empty data and selection hooks for subclasses to override, and passes a tap
 * with the item's index to the owning list, if there is one.
 */
#include "framework/ui/LoopScrollItem.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/ui/LoopScrollList.h"

namespace Orlenta {

void LoopScrollItem::UpdateData(const std::any&) {}

void LoopScrollItem::Clear() {
    list.Reset();
    index = -1;
}

void LoopScrollItem::OnSelect(int) {}

void LoopScrollItem::OnPointerClick(engine::PointerEvent&) {
    if (LoopScrollList* owner = list.Get()) owner->SelectItem(index);
}

void LoopScrollItem::Describe(engine::FieldVisitor& v) {
    v.Field("canSelected", canSelected);
}

}  // namespace Orlenta
