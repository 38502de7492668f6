/*
 * Turns a tap on the backdrop's button into a close request, an upward message or both, and runs
 * the delayed hint. OnCreate hooks the button and records the hint's alpha, which OnEnable later
 * uses as the fade target each time the mask appears. The tween carries the instance id, so
 * OnDestroy can kill it.
 */
#include "framework/ui/UIBackMask.h"

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UIManager.h"

namespace Orlenta {

void UIBackMask::OnCreate() {
    if (engine::Button* b = button.Get())
        _clickListener = b->onClick.AddListener(this, [this] { OnClick(); });
    // Read before any fade has changed the colour, so this is the alpha set in the template.
    if (engine::Label* tips = tipsText.Get()) _tipsAlpha = tips->color.a;
    if (!needTips) SetTipsShown(false);
}

void UIBackMask::OnDestroy() {
    if (engine::Button* b = button.Get()) b->onClick.RemoveListener(_clickListener);
    engine::Tweens::Kill(GetInstanceId());
}

void UIBackMask::SetTipsShown(bool shown) {
    if (engine::Label* tips = tipsText.Get()) tips->GetNode()->SetActive(shown);
}

void UIBackMask::OnEnable() {
    if (!needTips) return;
    SetTipsShown(false);
    engine::Tweens::Complete(GetInstanceId());
    engine::Label* tips = tipsText.Get();
    if (!tips) return;
    // The hint is activated after 1 second and then fades from 0 to _tipsAlpha over 1 more, so it
    // is fully visible 2 seconds after enabling. The callback checks a Ref because it runs later,
    // when the mask may be gone.
    engine::Ref<UIBackMask> self(this);
    // Unscaled: the mask shows over paused screens too.
    engine::Tweens::MakeSequence()
        .AppendInterval(1)
        .AppendCallback([self] {
            if (UIBackMask* mask = self.Get()) mask->SetTipsShown(true);
        })
        .Append(engine::Tweens::Fade(tips, _tipsAlpha, 1).From(0.0f).SetEase(engine::Ease::Linear))
        .SetId(GetInstanceId())
        .SetUnscaledTime()
        .SetLink(this);
}

void UIBackMask::OnClick() {
    if (needClose) UIManager::Instance()->Close(closeUIName);
    if (needSendMessage) GetNode()->SendMessageUpwards("OnCloseUIMask");
}

void UIBackMask::Describe(engine::FieldVisitor& v) {
    v.Field("button", button);
    v.Field("tipsText", tipsText);
    v.Field("closeUIName", closeUIName);
    v.Field("needSendMessage", needSendMessage);
    v.Field("needClose", needClose);
    v.Field("needTips", needTips);
}

}  // namespace Orlenta
