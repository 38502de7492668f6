/*
 * Moves playRate between 0 and 1 and writes it to a canvas group's alpha, a node's scale or both,
 * while a clip may play alongside. Open and Close store the callback, the direction and the time
 * left; OnUpdate then takes one step per frame until that time is used up. RunPending ends the
 * transition by clearing this state and calling back. Starting the opposite transition first runs
 * the callback of the one in progress.
 */
#include "framework/ui/UIViewAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ClipAnimation.h"
#include "engine/ui/Canvas.h"

namespace Orlenta {

// The numbers must match the enumerators of UIAppearType. The tables are static, so the returned
// reference stays valid.
const engine::EnumInfo& EnumInfoOf(UIViewAnimation::UIAppearType) {
    static constexpr engine::EnumEntry names[] = {{"None", 0},  {"Animation", 1},
                                                  {"Alpha", 2}, {"AlphaAndAnimation", 3},
                                                  {"Scale", 4}, {"ScaleAndAlpha", 5}};
    static constexpr engine::EnumInfo info{names};
    return info;
}

namespace {

using Type = UIViewAnimation::UIAppearType;

// These three tests split a type into its parts; a combined type passes two of them, so
// AlphaAndAnimation both fades and plays the clip.
bool Fades(Type t) {
    return t == Type::Alpha || t == Type::AlphaAndAnimation || t == Type::ScaleAndAlpha;
}
bool Scales(Type t) {
    return t == Type::Scale || t == Type::ScaleAndAlpha;
}
bool PlaysClip(Type t) {
    return t == Type::Animation || t == Type::AlphaAndAnimation;
}

}  // namespace

engine::Node* UIViewAnimation::Target() const {
    if (engine::Node* t = target.Get()) return t;
    return GetNode();
}

engine::CanvasGroup* UIViewAnimation::Group() {
    if (engine::CanvasGroup* g = _canvasGroup.Get()) return g;
    engine::Node* node = GetNode();
    if (!node) return nullptr;
    engine::CanvasGroup* g = node->GetComponent<engine::CanvasGroup>();
    if (!g) g = node->AddComponent<engine::CanvasGroup>();
    _canvasGroup = g;
    return g;
}

void UIViewAnimation::Apply(Type type) {
    // Clamped because the summed frame steps can drift slightly past either end.
    const float p = std::clamp(playRate, 0.0f, 1.0f);
    if (Fades(type))
        if (engine::CanvasGroup* g = Group()) g->alpha = p;
    if (Scales(type))
        if (engine::Node* t = Target()) t->SetLocalScale({p, p, p});
}

bool UIViewAnimation::PlayClip(float from, float direction) {
    engine::ClipAnimation* a = anim.Get();
    const engine::AnimationClip* clip = a ? a->Clip() : nullptr;
    engine::ClipState* state = a ? a->State() : nullptr;
    if (!clip || !state) return false;
    state->normalizedTime = from;
    // The speed makes the whole clip fit into animTime: a clip of 1 s with animTime 0.2 runs at 5,
    // or at -5 for a close. The lower bound prevents a division by zero.
    state->speed = direction * clip->length / std::max(animTime, 1e-4f);
    a->unscaledTime = true;
    a->Play();
    return true;
}

void UIViewAnimation::RunPending() {
    // Cleared before it runs: the callback may start the next transition.
    std::function<void()> callback = std::move(_callback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _callback = nullptr;
    _viewType = ViewType::None;
    if (callback) callback();
}

void UIViewAnimation::Finish() {
    RunPending();
}

void UIViewAnimation::FinishClose() {
    if (_viewType == ViewType::Close) RunPending();
}

void UIViewAnimation::Open(std::function<void()> callBack) {
    playRate = 0;
    if (_viewType == ViewType::Close) RunPending();
    engine::Node* node = GetNode();
    // Checked after the pending close has called back, since that callback may deactivate the
    // node.
    if (!node || !node->ActiveInHierarchy()) {
        if (callBack) callBack();
        return;
    }
    // What the open does not animate but the close did starts fully open.
    if (Fades(closeType) && !Fades(openType))
        if (engine::CanvasGroup* g = Group()) g->alpha = 1;
    if (Scales(closeType) && !Scales(openType))
        if (engine::Node* t = Target()) t->SetLocalScale({1, 1, 1});
    _callback = std::move(callBack);
    _viewType = ViewType::Open;
    _duration = (1 - playRate) * animTime;
    // Applied at once, so the view is not drawn fully open before the first step.
    Apply(openType);
    // Without a clip, a pure Animation has nothing to show and ends here, while AlphaAndAnimation
    // goes on with its fade. The type None still waits out animTime before calling back.
    if (PlaysClip(openType) && !PlayClip(playRate, 1) && openType == Type::Animation) {
        playRate = 1;
        Finish();
    }
}

void UIViewAnimation::Close(std::function<void()> callback) {
    if (_viewType == ViewType::Open) RunPending();
    engine::Node* node = GetNode();
    if (!node || !node->ActiveInHierarchy()) {
        if (callback) callback();
        return;
    }
    _callback = std::move(callback);
    _viewType = ViewType::Close;
    // playRate is kept from an interrupted open, so a close begun at 0.5 with animTime 0.2 takes
    // 0.1 s.
    _duration = playRate * animTime;
    if (PlaysClip(closeType) && !PlayClip(1, -1) && closeType == Type::Animation) {
        playRate = 0;
        Finish();
    }
}

void UIViewAnimation::PlayAlphaAndScale(Type type, bool back) {
    const float dt = engine::Time::UnscaledDeltaTime();
    _duration -= dt;
    if (_duration <= 0) {
        // Sets the exact end value before the callback runs, whatever the last frame's length was.
        playRate = back ? 0.0f : 1.0f;
        Apply(type);
        Finish();
        return;
    }
    // With animTime 0.2, a frame of 0.05 s moves playRate by 0.25, downwards for a close.
    if (animTime > 0) playRate += (back ? -1.0f : 1.0f) * dt / animTime;
    Apply(type);
}

void UIViewAnimation::OnStart() {
    Group();
    // Shows the current progress of a transition that was started before this component's own
    // start.
    if (_viewType == ViewType::Open) Apply(openType);
    if (_viewType == ViewType::Close) Apply(closeType);
}

void UIViewAnimation::OnUpdate(float) {
    // A transition in progress moves every frame.
    if (_viewType != ViewType::None) engine::KeepAwake();
    // Only one branch runs per frame, so an open started by the close's callback takes its first
    // step in the next update.
    if (_viewType == ViewType::Close)
        PlayAlphaAndScale(closeType, true);
    else if (_viewType == ViewType::Open)
        PlayAlphaAndScale(openType, false);
}

void UIViewAnimation::Describe(engine::FieldVisitor& v) {
    v.Field("openType", openType);
    v.Field("closeType", closeType);
    v.Field("anim", anim);
    v.Field("target", target);
    v.Field("animTime", animTime);
}

}  // namespace Orlenta
