#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEvents.h"

namespace Orlenta {

// Opens the web page of a <link="https://..."> of its node's label when the
// link is tapped. Only https addresses are opened; taps beside the links do nothing.
class UITextLink : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEvent& eventData) override;

    void OnCreate() override;

private:
    engine::Ref<engine::Label> _text;
};

}  // namespace Orlenta
