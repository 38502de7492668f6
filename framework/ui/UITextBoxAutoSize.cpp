/*
 * Fits a target frame to a label's preferred size. Creation hooks the label's before-draw event,
 * each event starts a routine while the component is active, and the routine resizes one frame
 * later.
 */
#include "framework/ui/UITextBoxAutoSize.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orlenta {

void UITextBoxAutoSize::OnCreate() {
    if (engine::Label* label = _Text.Get()) {
        // Keeps the label that was really subscribed to, so that OnDestroy removes the listener
        // from it even if _Text has been reassigned since.
        _listened = _Text;
        _listener = label->onBeforeDraw.AddListener(this, [this] { OnTextRendered(); });
    }
}

void UITextBoxAutoSize::OnDestroy() {
    if (engine::Label* label = _listened.Get()) label->onBeforeDraw.RemoveListener(_listener);
    _listened.Reset();
    _listener = 0;
}

void UITextBoxAutoSize::OnTextRendered() {
    if (IsActiveAndEnabled()) StartRoutine(ReSizeTarget());
}

engine::Routine UITextBoxAutoSize::ReSizeTarget() {
    // Moves the measuring and resizing out of the label's before-draw callback; the label may be
    // gone afterwards, hence the lookup after the wait.
    co_await engine::NextFrame{};
    engine::Label* label = _Text.Get();
    if (!label) co_return;
    // The minimum is applied first, so the maximum wins if the two conflict. Preferred 50 with
    // padding 10 gives 70, which a minimum of 100 raises to 100.
    const float width =
        std::min(std::max(label->GetPreferredWidth() + 2.0f * _padding, float(_minWidth)), float(_maxWidth));
    const float height = std::min(std::max(label->GetPreferredHeight() + 2.0f * _padding, float(_minHeight)),
                                  float(_maxHeight));
    if (engine::RectTransform* target = _target.Get()) {
        target->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, width);
        target->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
    }
    if (width <= _minWidth) {
        label->horizontalAlignment = engine::HAlign::Center;
        label->verticalAlignment = engine::VAlign::Middle;
    } else {
        label->horizontalAlignment = engine::HAlign::Justified;
        label->verticalAlignment = engine::VAlign::Middle;
    }
}

void UITextBoxAutoSize::Describe(engine::FieldVisitor& v) {
    v.Field("_target", _target);
    v.Field("_Text", _Text);
    v.Field("_padding", _padding);
    v.Field("_minWidth", _minWidth);
    v.Field("_maxWidth", _maxWidth);
    v.Field("_minHeight", _minHeight);
    v.Field("_maxHeight", _maxHeight);
}

}  // namespace Orlenta
