#include "framework/ui/UITextLink.h"

#include "engine/core/Node.h"
#include "engine/platform/Services.h"
#include "framework/GameLogger.h"

namespace Orlenta {

void UITextLink::OnCreate() {
    _text = engine::Ref<engine::Label>(GetNode()->GetComponent<engine::Label>());
    // Labels let taps through by default; this one has to take them.
    if (engine::Label* label = _text.Get()) label->raycastTarget = true;
}

void UITextLink::OnPointerClick(engine::PointerEvent& eventData) {
    engine::Label* label = _text.Get();
    if (!label) return;
    // The label maps the screen point through the camera its canvas is seen by.
    const engine::TextLink* link = label->LinkAtScreenPoint(eventData.position);
    if (!link) return;
    GameLogger::Log("OpenURL: " + link->text);
    // Anything but an https address is refused there, with its error line.
    engine::Services::OpenUrl(link->id);
}

}  // namespace Orlenta
