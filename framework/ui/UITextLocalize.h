#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "framework/GameEvent.h"

namespace Orlenta {

// The label of its node shows the localized text of `key` in the current
// language, and follows every language change.
class UITextLocalize : public engine::Component {
public:
    std::string key;

    void OnChangeLanguage();

    void OnCreate() override;
    void OnDestroy() override;
    void Describe(engine::FieldVisitor& v);

private:
    engine::Ref<engine::Label> _text;
    EventSubscription _languageChange;
};

}  // namespace Orlenta
