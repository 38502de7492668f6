/*
 * Adds an off-state image to the engine toggle by polling: each update compares the stored status
 * with IsOn() and touches the image only when they disagree.
 */
#include "framework/ui/UIToggle.h"

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orlenta {

void UIToggle::OnStart() {
    engine::Toggle::OnStart();
    engine::Image* mark = nullptr;
    if (engine::Node* n = GetNode()->Find("Background/UnCheckmark")) mark = n->GetComponent<engine::Image>();
    uncheckMark = engine::Ref<engine::Image>(mark);
    _hasUncheckMark = mark != nullptr;
    // The status starts false, so the mark stays hidden until an update finds the toggle off.
    SetUncheckMark();
}

void UIToggle::OnUpdate(float dt) {
    engine::Toggle::OnUpdate(dt);
    // The mark follows the toggle one frame late: it shows while the toggle is off.
    if (_hasUncheckMark && _unCheckStatus == IsOn()) {
        // Equal values mean out of step: off with status false flips to true.
        _unCheckStatus = !_unCheckStatus;
        SetUncheckMark();
    }
}

void UIToggle::SetUncheckMark() {
    if (engine::Image* mark = uncheckMark.Get()) mark->SetEnabled(_unCheckStatus);
}

void UIToggle::Describe(engine::FieldVisitor& v) {
    engine::Toggle::Describe(v);
    v.Field("uncheckMark", uncheckMark);
}

}  // namespace Orlenta
