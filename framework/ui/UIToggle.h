#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widgets.h"

namespace Orlenta {

// A toggle that also shows an "unchecked" mark (the image of its child
// "Background/UnCheckmark") while it is off. Without that child it is a
// plain toggle.
class UIToggle : public engine::Toggle {
public:
    engine::Ref<engine::Image> uncheckMark;

    bool HasUncheckMark() const { return _hasUncheckMark; }
    bool UnCheckStatus() const { return _unCheckStatus; }
    // The mark's image is enabled exactly when the unchecked status is set.
    void SetUncheckMark();

    void OnStart() override;
    void OnUpdate(float dt) override;
    void Describe(engine::FieldVisitor& v);

private:
    bool _hasUncheckMark = false;
    bool _unCheckStatus = false;
};

}  // namespace Orlenta
