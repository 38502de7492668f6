/*
 * Lets a finger drag a floating button and tells that drag from a tap. A press stores the distance
 * between finger and button and clears isDraging, the start of a drag sets it, and the click
 * listener opens the panel only while it is clear. Positions are measured inside the Canvas
 * rectangle.
 */
#ifndef NDEBUG
#include "game/devpanel/GMButton.h"

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/ui/Widgets.h"
#include "game/devpanel/GMManager.h"

namespace Chaatara::Game {

void GMButton::OnCreate() {
    if (auto* button = GetNode()->GetComponent<engine::Button>()) {
        engine::Ref<GMButton> self(this);
        button->onClick.AddListener(this, [self] {
            GMButton* b = self.Get();
            if (b && !b->isDraging)
                if (GMManager* gm = GMManager::Instance()) gm->ShowGMPanel();
        });
    }
}

bool GMButton::LocalPoint(const engine::PointerEvent& e, engine::Vec2& out) const {
    const engine::RectTransform* canvas = Canvas.Get();
    return canvas && canvas->ScreenToLocal(e.position, out);
}

void GMButton::OnPointerDown(engine::PointerEvent& e) {
    engine::Vec2 local;
    engine::RectTransform* rect = dragRect.Get();
    if (!rect || !LocalPoint(e, local)) return;
    const engine::Vec2 at = rect->AnchoredPosition();
    // Keeps the grabbed spot under the finger. A button at (100, 50) pressed at (90, 45) stores
    // (10, 5), and a finger at (190, 45) then puts it at (200, 50).
    offset = {at.x - local.x, at.y - local.y};
    isDraging = false;
}

void GMButton::OnBeginDrag(engine::PointerEvent& /*e*/) {
    isDraging = true;
}

void GMButton::OnDrag(engine::PointerEvent& e) {
    engine::Vec2 local;
    engine::RectTransform* rect = dragRect.Get();
    if (!rect || !LocalPoint(e, local)) return;
    rect->SetAnchoredPosition({local.x + offset.x, local.y + offset.y});
}

void GMButton::OnEndDrag(engine::PointerEvent& /*e*/) {
    // The release that ends a drag is no tap: the flag drops at the next press.
}

std::string GMButton::DebugState() const {
    const engine::RectTransform* rect = dragRect.Get();
    const engine::Vec2 at = rect ? rect->AnchoredPosition() : engine::Vec2{};
    return fmt::format("at={:.0f},{:.0f} dragging={}", at.x, at.y, isDraging ? "true" : "false");
}

}  // namespace Chaatara::Game
#endif
