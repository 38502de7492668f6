#pragma once
#ifndef NDEBUG
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace Chaatara::Game {

// The developer canvas's floating button: a finger drags it anywhere over
// the canvas; a plain tap (no drag) opens the panel.
class GMButton : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    engine::Ref<engine::RectTransform> Canvas;    // the rectangle the button moves in
    engine::Ref<engine::RectTransform> dragRect;  // the rectangle that is moved
    bool isDraging = false;
    engine::Vec2 offset{};

    void OnCreate() override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    std::string DebugState() const override;

private:
    bool LocalPoint(const engine::PointerEvent& e, engine::Vec2& out) const;
};

}  // namespace Chaatara::Game
#endif
