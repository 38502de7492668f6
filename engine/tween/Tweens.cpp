/*
 * Builds tween cores from getter and setter pairs and hands them to the current engine's
 * TweenSystem, which plays them. The functions for a particular target first reject a null one,
 * then go through Make for a whole value or Field for one float inside a compound value. Sequences
 * and delayed calls build their own cores and add them the same way. The control functions at the
 * end forward to the system, and without one they do nothing and report zero or false. No state is
 * kept here: a running tween lives in the system.
 */
#include "engine/tween/Tweens.h"

#include <string>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Used by the functions that make tweens, which turn a null result into an empty handle. The
// control functions ask TweenSystem::Current() themselves, so calling those without an engine logs
// nothing.
TweenSystem* System(const char* what) {
    TweenSystem* sys = TweenSystem::Current();
    if (!sys) Log::Error(std::string("Tweens.") + what + ": no engine is running; no tween made");
    return sys;
}

// Callers spell out T, because the compiler can't deduce it by matching a lambda against
// std::function<T()>.
template <class T>
Tween Make(const char* what, std::function<T()> get, std::function<void(T)> set, T end, float duration,
           Object* link) {
    TweenSystem* sys = System(what);
    if (!sys) return {};
    auto core = std::make_shared<detail::Tweener<T>>(std::move(get), std::move(set), end);
    // Negative durations become 0, and so does NaN, since NaN > 0 is false.
    core->duration = duration > 0 ? duration : 0;
    // Only To can arrive here with a null link; such a tween starts with no object tied to its
    // lifetime.
    if (link) core->links.emplace_back(link);
    return sys->Add(std::move(core));
}

// Takes a void pointer so that nodes, rectangles and components share one check. True means the
// caller must return before it builds lambdas around the pointer.
bool Missing(const void* target, const char* what) {
    if (target) return false;
    Log::Error(std::string("Tweens.") + what + ": no target; no tween made");
    return true;
}

// Tweens one field of a compound value: each step reads the whole value fresh, so tweens of the
// other fields can run beside it.
template <class Get, class Set, class V = std::invoke_result_t<Get>>
Tween Field(const char* what, Get get, Set set, float V::*field, float end, float duration, Object* link) {
    // The tween itself runs on a plain float; the compound type appears only inside the two
    // lambdas.
    return Make<float>(
        what, [get, field] { return get().*field; },
        [get, set, field](float v) {
            // If the position is (1, 2, 0) and an x tween delivers 3, the setter receives (3, 2,
            // 0). Caching the value when the tween starts would undo what a y tween wrote in
            // between.
            V value = get();
            value.*field = v;
            set(value);
        },
        end, duration, link);
}

}  // namespace

// The four overloads differ only in the value type they pass to Make. The target is hidden inside
// the functions, so there is no Missing check, and whatever they capture must outlive the tween
// unless link covers it.
Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                 Object* link) {
    return Make<float>("To", std::move(get), std::move(set), end, duration, link);
}
Tween Tweens::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration,
                 Object* link) {
    return Make<Vec2>("To", std::move(get), std::move(set), end, duration, link);
}
Tween Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration,
                 Object* link) {
    return Make<Vec3>("To", std::move(get), std::move(set), end, duration, link);
}
Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration,
                 Object* link) {
    return Make<Color>("To", std::move(get), std::move(set), end, duration, link);
}

// The lambdas hold a bare node pointer, so the node is also passed as the link. Without it the
// tween could go on calling into a destroyed node; the other node functions rely on the same
// pairing.
Tween Tweens::MoveLocal(Node* node, Vec3 to, float duration) {
    if (Missing(node, "MoveLocal")) return {};
    return Make<Vec3>(
        "MoveLocal", [node] { return node->LocalPosition(); }, [node](Vec3 v) { node->SetLocalPosition(v); },
        to, duration, node);
}

// Goes through Field, so it can run beside MoveLocalY on the same node. MoveLocal writes all three
// axes and would overwrite it.
Tween Tweens::MoveLocalX(Node* node, float x, float duration) {
    if (Missing(node, "MoveLocalX")) return {};
    return Field(
        "MoveLocalX", [node] { return node->LocalPosition(); }, [node](Vec3 p) { node->SetLocalPosition(p); },
        &Vec3::x, x, duration, node);
}

Tween Tweens::MoveLocalY(Node* node, float y, float duration) {
    if (Missing(node, "MoveLocalY")) return {};
    return Field(
        "MoveLocalY", [node] { return node->LocalPosition(); }, [node](Vec3 p) { node->SetLocalPosition(p); },
        &Vec3::y, y, duration, node);
}

Tween Tweens::Move(Node* node, Vec3 to, float duration) {
    if (Missing(node, "Move")) return {};
    return Make<Vec3>(
        "Move", [node] { return node->Position(); }, [node](Vec3 v) { node->SetPosition(v); }, to, duration,
        node);
}

Tween Tweens::MoveX(Node* node, float x, float duration) {
    if (Missing(node, "MoveX")) return {};
    return Field(
        "MoveX", [node] { return node->Position(); }, [node](Vec3 p) { node->SetPosition(p); }, &Vec3::x, x,
        duration, node);
}

Tween Tweens::MoveY(Node* node, float y, float duration) {
    if (Missing(node, "MoveY")) return {};
    return Field(
        "MoveY", [node] { return node->Position(); }, [node](Vec3 p) { node->SetPosition(p); }, &Vec3::y, y,
        duration, node);
}

Tween Tweens::Scale(Node* node, Vec3 to, float duration) {
    if (Missing(node, "Scale")) return {};
    return Make<Vec3>(
        "Scale", [node] { return node->LocalScale(); }, [node](Vec3 v) { node->SetLocalScale(v); }, to,
        duration, node);
}

// Relies on the overload above for the null check and the log. A value of 2 becomes {2, 2, 2}, so
// z is scaled too.
Tween Tweens::Scale(Node* node, float to, float duration) {
    return Scale(node, Vec3{to, to, to}, duration);
}

Tween Tweens::ScaleX(Node* node, float x, float duration) {
    if (Missing(node, "ScaleX")) return {};
    return Field(
        "ScaleX", [node] { return node->LocalScale(); }, [node](Vec3 s) { node->SetLocalScale(s); }, &Vec3::x,
        x, duration, node);
}

Tween Tweens::ScaleY(Node* node, float y, float duration) {
    if (Missing(node, "ScaleY")) return {};
    return Field(
        "ScaleY", [node] { return node->LocalScale(); }, [node](Vec3 s) { node->SetLocalScale(s); }, &Vec3::y,
        y, duration, node);
}

// The angle is passed on as given; nothing here wraps it into a range.
Tween Tweens::RotateLocal(Node* node, float degrees, float duration) {
    if (Missing(node, "RotateLocal")) return {};
    return Make<float>(
        "RotateLocal", [node] { return node->LocalRotation(); },
        [node](float v) { node->SetLocalRotation(v); }, degrees, duration, node);
}

// The link is the RectTransform component itself, not its node.
Tween Tweens::AnchorPos(RectTransform* rect, Vec2 to, float duration) {
    if (Missing(rect, "AnchorPos")) return {};
    return Make<Vec2>(
        "AnchorPos", [rect] { return rect->AnchoredPosition(); },
        [rect](Vec2 v) { rect->SetAnchoredPosition(v); }, to, duration, rect);
}

Tween Tweens::AnchorPosX(RectTransform* rect, float x, float duration) {
    if (Missing(rect, "AnchorPosX")) return {};
    return Field(
        "AnchorPosX", [rect] { return rect->AnchoredPosition(); },
        [rect](Vec2 p) { rect->SetAnchoredPosition(p); }, &Vec2::x, x, duration, rect);
}

Tween Tweens::AnchorPosY(RectTransform* rect, float y, float duration) {
    if (Missing(rect, "AnchorPosY")) return {};
    return Field(
        "AnchorPosY", [rect] { return rect->AnchoredPosition(); },
        [rect](Vec2 p) { rect->SetAnchoredPosition(p); }, &Vec2::y, y, duration, rect);
}

// ColorTo passes one object as both pointers: owner supplies the link, target the colour access.
// That is why checking owner alone is enough. The log uses the public name, ColorTo.
Tween Tweens::ColorOf(Component* owner, Colorable* target, Color to, float duration) {
    if (Missing(owner, "ColorTo")) return {};
    return Make<Color>(
        "ColorTo", [target] { return target->GetColor(); }, [target](Color c) { target->SetColor(c); }, to,
        duration, owner);
}

Tween Tweens::AlphaOf(Component* owner, Colorable* target, float alpha, float duration) {
    if (Missing(owner, "Fade")) return {};
    // Only the alpha moves: a colour tween of the same graphic can run beside it.
    return Field(
        "Fade", [target] { return target->GetColor(); }, [target](Color c) { target->SetColor(c); },
        &Color::a, alpha, duration, owner);
}

// CanvasGroup is not a Colorable, so the Fade template rejects it and this overload is chosen. Its
// alpha is a plain field that canvases read while drawing.
Tween Tweens::Fade(CanvasGroup* group, float alpha, float duration) {
    if (Missing(group, "Fade")) return {};
    return Make<float>(
        "Fade", [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration,
        group);
}

// The empty sequence is already in the system before the caller appends anything. Add returns a
// general Tween, so its core is wrapped again to give the Sequence interface.
Sequence Tweens::MakeSequence() {
    TweenSystem* sys = System("MakeSequence");
    if (!sys) return {};
    return Sequence(sys->Add(std::make_shared<detail::SequenceCore>()).Core());
}

// The interval writes no value; the callback travels as its onComplete. No link is set, so the
// caller must kill the handle if something the callback captures may go away first.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback, bool unscaledTime) {
    TweenSystem* sys = System("DelayedCall");
    if (!sys) return {};
    auto core = std::make_shared<detail::IntervalCore>();
    core->duration = seconds > 0 ? seconds : 0;
    core->ease = Ease::Linear;
    core->unscaled = unscaledTime;
    core->onComplete = std::move(callback);
    return sys->Add(std::move(core));
}

int Tweens::Kill(TweenId id, bool complete) {
    TweenSystem* sys = TweenSystem::Current();
    return sys ? sys->Kill(id, complete) : 0;
}
// Uses Kill above, and so shares its check for a missing system.
int Tweens::Complete(TweenId id) {
    return Kill(id, true);
}
int Tweens::KillLinked(Object* object, bool complete) {
    TweenSystem* sys = TweenSystem::Current();
    return sys ? sys->KillLinked(object, complete) : 0;
}
void Tweens::KillAll(bool complete) {
    if (TweenSystem* sys = TweenSystem::Current()) sys->KillAll(complete);
}
bool Tweens::IsTweening(TweenId id) {
    TweenSystem* sys = TweenSystem::Current();
    return sys && sys->IsTweening(id);
}
size_t Tweens::ActiveCount() {
    TweenSystem* sys = TweenSystem::Current();
    return sys ? sys->ActiveCount() : 0;
}

}  // namespace engine
