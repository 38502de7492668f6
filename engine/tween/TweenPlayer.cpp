/*
 * Plays one tween on the component's node, built from its fields. Play stores the property's
 * current value in _start and tweens from there to the target; Stop kills a tween that is still
 * active and writes _start back. Rotation and alpha are single numbers and use only the x of both
 * vectors. Alpha has no fixed home: GetAlpha and SetAlpha look for it at each call.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Colorable.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const EnumInfo& EnumInfoOf(TweenProperty) {
    static constexpr EnumEntry names[] = {
        {"LocalPosition", 0}, {"AnchoredPosition", 1}, {"Scale", 2}, {"Rotation", 3}, {"Alpha", 4}};
    static constexpr EnumInfo info{names};
    return info;
}

const EnumInfo& EnumInfoOf(LoopType) {
    static constexpr EnumEntry names[] = {{"Restart", 0}, {"Yoyo", 1}};
    static constexpr EnumInfo info{names};
    return info;
}

namespace {

// Component order decides: on a node with two Colorables, only the first one fades.
Colorable* FirstColorable(Node* node) {
    for (const auto& c : node->Components())
        if (auto* k = dynamic_cast<Colorable*>(c.get())) return k;
    return nullptr;
}

}  // namespace

float TweenPlayer::GetAlpha() const {
    Node* n = GetNode();
    // A CanvasGroup wins over a Colorable. SetAlpha must keep the same order, or a fade would read
    // one and write the other.
    if (auto* g = n->GetComponent<CanvasGroup>()) return g->alpha;
    Colorable* k = FirstColorable(n);
    return k ? k->GetColor().a : 1.0f;
}

void TweenPlayer::SetAlpha(float a) {
    Node* n = GetNode();
    if (auto* g = n->GetComponent<CanvasGroup>()) {
        g->alpha = a;
    } else if (Colorable* k = FirstColorable(n)) {
        // Reading the colour again at each step changes only its alpha, so a tint set by other
        // code during a fade survives.
        Color c = k->GetColor();
        c.a = a;
        k->SetColor(c);
    }
}

void TweenPlayer::Play() {
    // Restarting halfway first restores the old start: a move from 0 to 100 restarted at 40 begins
    // at 0 again. After a finished tween nothing is restored, so it begins at 100.
    if (_tween.IsActive()) Stop();
    Node* n = GetNode();
    if (!n) return;
    RectTransform* rt = n->GetComponent<RectTransform>();
    switch (property) {
        case TweenProperty::LocalPosition:
            _start = n->LocalPosition();
            // From pins the start to the value Stop will restore; otherwise the tween would read
            // the position only once its delay has passed.
            _tween = Tweens::MoveLocal(n, to, duration).From(_start);
            break;
        case TweenProperty::AnchoredPosition:
            if (!rt) break;
            _start = {rt->AnchoredPosition().x, rt->AnchoredPosition().y, 0};
            _tween = Tweens::AnchorPos(rt, to.XY(), duration).From(_start.XY());
            break;
        case TweenProperty::Scale:
            _start = n->LocalScale();
            _tween = Tweens::Scale(n, to, duration).From(_start);
            break;
        case TweenProperty::Rotation:
            _start = {n->LocalRotation(), 0, 0};
            _tween = Tweens::RotateLocal(n, to.x, duration).From(_start.x);
            break;
        case TweenProperty::Alpha:
            if (!n->GetComponent<CanvasGroup>() && !FirstColorable(n)) break;
            _start = {GetAlpha(), 0, 0};
            _tween = Tweens::To([this] { return GetAlpha(); }, [this](float a) { SetAlpha(a); }, to.x,
                                duration, this)
                         .From(_start.x);
            break;
    }
    if (!_tween) {
        Log::Warning("TweenPlayer on " + n->Name() + ": nothing to tween for " +
                     EnumInfoOf(property).NameOf(static_cast<int64_t>(property)).value_or("?"));
        return;
    }
    // These must be set before the tween's first advance, as delay, loops and ease have no effect
    // later. The link ends the tween with this component, which the alpha callbacks capture by
    // pointer.
    _tween.SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetUnscaledTime(unscaledTime)
        .SetLink(this);
}

void TweenPlayer::Stop() {
    if (!_tween.IsActive()) return;
    // A plain Kill leaves the value where it was, so the switch below has to put the start back.
    _tween.Kill();
    _tween = {};
    Node* n = GetNode();
    if (!n) return;
    switch (property) {
        case TweenProperty::LocalPosition:
            n->SetLocalPosition(_start);
            break;
        case TweenProperty::AnchoredPosition:
            if (auto* rt = n->GetComponent<RectTransform>()) rt->SetAnchoredPosition(_start.XY());
            break;
        case TweenProperty::Scale:
            n->SetLocalScale(_start);
            break;
        case TweenProperty::Rotation:
            n->SetLocalRotation(_start.x);
            break;
        case TweenProperty::Alpha:
            SetAlpha(_start.x);
            break;
    }
}

// Only the settings are described; _start and _tween are playback state that Play fills in.
void TweenPlayer::Describe(FieldVisitor& v) {
    v.Field("property", property);
    v.Field("to", to);
    v.Field("duration", duration);
    v.Field("delay", delay);
    v.Field("ease", ease);
    v.Field("loops", loops);
    v.Field("loopType", loopType);
    v.Field("unscaledTime", unscaledTime);
}

}  // namespace engine
