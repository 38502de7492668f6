/*
 * Keeps a label's text in step with the current language: it is filled once on creation, then
 * again on each ChangeLanguage event until destruction ends the subscription.
 */
#include "framework/ui/UITextLocalize.h"

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/GameEvent.h"
#include "framework/LanguageUtility.h"

namespace Orlenta {

void UITextLocalize::OnCreate() {
    _text = engine::Ref<engine::Label>(GetNode()->GetComponent<engine::Label>());
    // The event only reports later changes, so the first text is set here.
    OnChangeLanguage();
    _languageChange =
        GameEvent::Instance()->Listen<GameEventType::ChangeLanguage>(this, &UITextLocalize::OnChangeLanguage);
}

void UITextLocalize::OnDestroy() {
    _languageChange.End();
}

void UITextLocalize::OnChangeLanguage() {
    if (engine::Label* label = _text.Get()) label->SetText(LanguageUtility::GetLocalText(key));
}

void UITextLocalize::Describe(engine::FieldVisitor& v) {
    v.Field("key", key);
}

}  // namespace Orlenta
