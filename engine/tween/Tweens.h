#pragma once
#include <concepts>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Colorable.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Node;
class Object;
class RectTransform;

// Making tweens. Each function starts a tween of the current engine and
// returns its handle; the tween is linked to its target (it goes when the
// target is destroyed). The ease is OutQuad unless set, the time is scaled
// unless set. A null target or no engine gives an invalid handle (logged).
//
//   Tweens::MoveLocalX(node, 3, 0.5f).SetEase(Ease::Linear).OnComplete([] { ... });
//   Tweens::MakeSequence().Append(Tweens::MoveX(n, 2, 1)).Append(Tweens::Scale(n, 1, 0.2f)).SetId(id);
//   Tweens::Complete(id);
class Tweens {
public:
    // Any value through a getter and a setter; `link` (optional) is the
    // object the value belongs to.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                    Object* link = nullptr);
    static Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration,
                    Object* link = nullptr);
    static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration,
                    Object* link = nullptr);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration,
                    Object* link = nullptr);

    // Position: local (relative to the parent) or in world space.
    static Tween MoveLocal(Node* node, Vec3 to, float duration);
    static Tween MoveLocalX(Node* node, float x, float duration);
    static Tween MoveLocalY(Node* node, float y, float duration);
    static Tween Move(Node* node, Vec3 to, float duration);
    static Tween MoveX(Node* node, float x, float duration);
    static Tween MoveY(Node* node, float y, float duration);
    // Local scale: all three axes, or one.
    static Tween Scale(Node* node, Vec3 to, float duration);
    static Tween Scale(Node* node, float to, float duration);
    static Tween ScaleX(Node* node, float x, float duration);
    static Tween ScaleY(Node* node, float y, float duration);
    // Local z rotation in degrees.
    static Tween RotateLocal(Node* node, float degrees, float duration);

    // A rectangle's anchored position.
    static Tween AnchorPos(RectTransform* rect, Vec2 to, float duration);
    static Tween AnchorPosX(RectTransform* rect, float x, float duration);
    static Tween AnchorPosY(RectTransform* rect, float y, float duration);

    // The colour or the alpha of a graphic or a sprite renderer.
    template <class T>
    requires std::derived_from<T, Component> && std::derived_from<T, Colorable>
    static Tween ColorTo(T* target, Color to, float duration) {
        return ColorOf(target, target, to, duration);
    }
    template <class T>
    requires std::derived_from<T, Component> && std::derived_from<T, Colorable>
    static Tween Fade(T* target, float alpha, float duration) {
        return AlphaOf(target, target, alpha, duration);
    }
    // The alpha of a canvas group.
    static Tween Fade(CanvasGroup* group, float alpha, float duration);

    // An empty sequence to fill.
    static Sequence MakeSequence();
    // Runs `callback` after `seconds`.
    static Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaledTime = false);

    // Control of running tweens; counts of the tweens affected.
    static int Kill(TweenId id, bool complete = false);
    static int Complete(TweenId id);
    static int KillLinked(Object* object, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(TweenId id);
    static size_t ActiveCount();

private:
    static Tween ColorOf(Component* owner, Colorable* target, Color to, float duration);
    static Tween AlphaOf(Component* owner, Colorable* target, float alpha, float duration);
};

}  // namespace engine
