#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"

namespace engine {
class FieldVisitor;
}

namespace Orlenta {

// The dimmed backdrop of a window: a tap closes the view `closeUIName`
// (needClose) and/or sends "OnCloseUIMask" up through its parents
// (needSendMessage). With needTips, a hint text fades in a second after the
// mask appears.
class UIBackMask : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> tipsText;
    std::string closeUIName;
    bool needSendMessage = false;
    bool needClose = false;
    bool needTips = false;

    void OnClick();

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v);

private:
    void SetTipsShown(bool shown);
    int _clickListener = 0;
    float _tipsAlpha = 1;
};

}  // namespace Orlenta
