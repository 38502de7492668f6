#pragma once
#include <any>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class FieldVisitor;
}

namespace Orlenta {

class LoopScrollList;

// The base of the items of a LoopScrollList: the list tells an item which
// element it shows (UpdateData), the selection (OnSelect), and takes it back
// (Clear). A tap on the item selects it.
class LoopScrollItem : public engine::Component, public engine::IPointerClickHandler {
public:
    // The data index shown; -1 while cleared.
    int index = -1;
    // The owning list; null while cleared.
    engine::Ref<LoopScrollList> list;
    bool canSelected = true;

    // `data` is the element of the list's data at `index`.
    virtual void UpdateData(const std::any& data);
    virtual void Clear();
    // Called on every displayed item when the selection changes, with the selected index.
    virtual void OnSelect(int selectedIndex);
    void OnPointerClick(engine::PointerEvent& eventData) override;

    void Describe(engine::FieldVisitor& v);
};

}  // namespace Orlenta
