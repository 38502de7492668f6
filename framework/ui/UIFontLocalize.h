#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "framework/GameEvent.h"

namespace Orlenta {

// The label of its node uses the game's font set of the current language,
// and follows every language change.
class UIFontLocalize : public engine::Component {
public:
    void ChangeFont();

    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Label> _text;
    EventSubscription _languageChange;
};

}  // namespace Orlenta
