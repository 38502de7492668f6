/*
 * Keeps a label's font matched to the current language, once at start and again on each language
 * change event.
 */
#include "framework/ui/UIFontLocalize.h"

#include "engine/core/Node.h"
#include "framework/GameEvent.h"
#include "framework/GameManager.h"
#include "framework/LanguageUtility.h"

namespace Orlenta {

void UIFontLocalize::OnStart() {
    _text = engine::Ref<engine::Label>(GetNode()->GetComponent<engine::Label>());
    // Needs _text to be set already, since ChangeFont returns without a label; this call covers
    // the language in force before any event.
    ChangeFont();
    _languageChange =
        GameEvent::Instance()->Listen<GameEventType::ChangeLanguage>(this, &UIFontLocalize::ChangeFont);
}

void UIFontLocalize::OnDestroy() {
    // Ends the subscription so that later events do not reach a destroyed component.
    _languageChange.End();
}

void UIFontLocalize::ChangeFont() {
    engine::Label* label = _text.Get();
    if (!label) return;
    // A language without a font set keeps the label's current font.
    if (auto font = GameManager::Instance()->GetFontAsset(LanguageUtility::CurrentLanguage()))
        label->SetFont(std::move(font));
}

}  // namespace Orlenta
