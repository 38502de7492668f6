#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class FieldVisitor;
}

namespace Orlenta {

// Shrinks its scene object while it is pressed and springs it back on
// release, on unscaled time. Beside a button it replaces the colour tint
// (the button's colours turn white) unless NeedTransiton keeps the tint.
class ClickEffect : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    float Scale = 0.85f;
    bool NeedTransiton = false;

    // Remembers the current local scale as the rest scale.
    void SetScale();
    engine::Vec3 OriginScale() const { return originScale; }
    bool IsInit() const { return isInit; }

    void OnStart() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void Describe(engine::FieldVisitor& v);

private:
    // False beside a button that is not interactable.
    bool CanPress() const;
    void ScaleTo(float x, float y, float duration);

    engine::Vec3 originScale{1, 1, 1};
    float scaleX = 1;
    float scaleY = 1;
    bool isInit = false;
};

}  // namespace Orlenta
