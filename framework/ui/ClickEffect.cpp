/*
 * Animates a press by tweening the node's local x and y scale: down to the rest scale times Scale
 * on pointer down, back to the rest scale on pointer up. Both directions go through ScaleTo, which
 * tags its sequence with the instance id so that the next call or OnDisable can finish it.
 */
#include "framework/ui/ClickEffect.h"

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widgets.h"

namespace Orlenta {

void ClickEffect::OnStart() {
    if (NeedTransiton) return;
    if (auto* button = GetNode()->GetComponent<engine::Button>()) {
        const engine::Color white{1, 1, 1, 1};
        button->colors.normalColor = white;
        button->colors.highlightedColor = white;
        button->colors.pressedColor = white;
        button->colors.selectedColor = white;
    }
}

void ClickEffect::OnDisable() {
    engine::Tweens::Complete(GetInstanceId());
}

void ClickEffect::SetScale() {
    originScale = GetNode()->LocalScale();
    scaleX = originScale.x;
    scaleY = originScale.y;
}

bool ClickEffect::CanPress() const {
    auto* button = GetNode()->GetComponent<engine::Button>();
    return !button || button->IsInteractable();
}

void ClickEffect::ScaleTo(float x, float y, float duration) {
    engine::Node* node = GetNode();
    // Finishing the running sequence first keeps two sequences from writing the same scale.
    engine::Tweens::Complete(GetInstanceId());
    engine::Tweens::MakeSequence()
        .Append(engine::Tweens::ScaleX(node, x, duration))
        .Join(engine::Tweens::ScaleY(node, y, duration))
        .SetId(GetInstanceId())
        .SetUnscaledTime()
        .SetLink(this);
}

void ClickEffect::OnPointerDown(engine::PointerEvent&) {
    // The rest scale is taken once, before the first shrink, so a press during a running tween
    // cannot record a half-shrunk scale.
    if (!isInit) {
        isInit = true;
        SetScale();
    }
    if (!CanPress()) return;
    // With a rest scale of 1 and the default Scale, both axes go to 0.85.
    ScaleTo(scaleX * Scale, scaleY * Scale, 0.2f);
}

void ClickEffect::OnPointerUp(engine::PointerEvent&) {
    if (!CanPress()) return;
    ScaleTo(scaleX, scaleY, 0.1f);
}

void ClickEffect::Describe(engine::FieldVisitor& v) {
    v.Field("Scale", Scale);
    v.Field("NeedTransiton", NeedTransiton);
}

}  // namespace Orlenta
