#pragma once
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace engine {
class FieldVisitor;
}

namespace Orlenta {

// Two scene objects of which one shows: `on` while on, `off` while off.
class SwitchItem : public engine::Component {
public:
    engine::Ref<engine::Node> on;
    engine::Ref<engine::Node> off;
    bool isOn = false;

    bool IsOn() const { return isOn; }
    void SetOn();
    void SetOff();
    // Activates / deactivates the item's own scene object.
    void Show();
    void Hide();

    void Describe(engine::FieldVisitor& v);
};

}  // namespace Orlenta
