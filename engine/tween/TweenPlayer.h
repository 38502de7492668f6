#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class FieldVisitor;
struct EnumInfo;

// What a TweenPlayer moves on its node.
enum class TweenProperty : uint8_t {
    LocalPosition,     // to: x, y, z
    AnchoredPosition,  // to: x, y (the node's RectTransform)
    Scale,             // to: x, y, z (local scale)
    Rotation,          // to.x: local degrees
    Alpha,             // to.x: the node's canvas group, or else its first coloured component
};
const EnumInfo& EnumInfoOf(TweenProperty);
const EnumInfo& EnumInfoOf(LoopType);

// A tween of its own node described in a document: it starts each time the
// component is enabled, from the value the node has then, and stops when it
// is disabled, putting that value back (a looping pulse does not leave the
// node half-way).
class TweenPlayer : public Component {
public:
    TweenProperty property = TweenProperty::Scale;
    Vec3 to{1, 1, 1};
    float duration = 1;
    float delay = 0;
    Ease ease = kDefaultEase;
    int loops = -1;  // -1: forever
    LoopType loopType = LoopType::Yoyo;
    bool unscaledTime = false;

    // Starts (again) from the node's current value.
    void Play();
    // Stops and puts the value the tween started from back.
    void Stop();
    const Tween& Playing() const { return _tween; }

    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }
    void Describe(FieldVisitor& v);

private:
    float GetAlpha() const;
    void SetAlpha(float a);
    Tween _tween;
    Vec3 _start{};
};

}  // namespace engine
