#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Widgets.h"

namespace Orlenta {

// A button whose colour tint reaches every graphic under it, not only its
// target graphic: icons and labels on the button darken with it when pressed.
class UIButton : public engine::Button {
public:
    bool transChildImageColor = true;

    // The graphics under the button (inactive ones included), collected when created.
    const std::vector<engine::Ref<engine::Graphic>>& TargetGraphics() const { return _targetGraphics; }

    void OnCreate() override;
    void Describe(engine::FieldVisitor& v);

protected:
    void OnStateTransition(engine::SelectionState state, bool instant) override;

private:
    std::vector<engine::Ref<engine::Graphic>> _targetGraphics;
};

}  // namespace Orlenta
