#include "game/screens/LoadingView.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/GameEvent.h"
#include "framework/GameManager.h"
#include "framework/LanguageUtility.h"
#include "game/data/GameConstant.h"
#include "game/data/SettingManager.h"

using Orlenta::ELanguage;
using Orlenta::GameEvent;
using Orlenta::GameEventType;

namespace {

// The loading view also shows while the preload runs, before the settings
// store has started: until then its texts are in the language the player
// stored last, read without starting the store, and on a first run in the
// configured start language.
ELanguage DisplayLanguage() {
    if (SettingManager::HasInstance() && SettingManager::Instance()->Initialized())
        return Orlenta::LanguageUtility::CurrentLanguage();
    engine::Preferences& store =
        SettingManager::HasInstance() ? SettingManager::Instance()->Store() : engine::Preferences::Shared();
    const int32_t stored = store.GetInt(GameConstant::Setting::Lanuage, -1);
    if (Orlenta::IsValidLanguage(stored)) return static_cast<ELanguage>(stored);
    if (Orlenta::GameManager::HasInstance())
        if (const auto& config = Orlenta::GameManager::Instance()->Config) return config->language;
    return ELanguage::en;
}

void SetLabel(engine::Label* label, const std::string& key, ELanguage language) {
    if (!label) return;
    // The text is set even when no font is found for the language; the label then keeps the font
    // it has.
    label->SetText(Orlenta::LanguageUtility::GetLocalText(key, language));
    if (Orlenta::GameManager::HasInstance())
        if (auto font = Orlenta::GameManager::Instance()->GetFontAsset(language))
            label->SetFont(std::move(font));
}

}  // namespace

void LoadingView::OnLoad() {
    UIView::OnLoad();
    if (engine::Button* retry = _btnRetry.Get()) {
        retry->onClick.AddListener(this, [this] {
            // Taken out before the button goes: the retry may show it again.
            auto onRetry = std::move(_onRetry);
            // HideRetry must come before the callback: run afterwards, it would clear the callback
            // and hide the button that a ShowRetry call inside onRetry had just set.
            HideRetry();
            if (onRetry) onRetry();
        });
    }
}

void LoadingView::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
    if (engine::Slider* bar = _progress.Get()) {
        // The slider's range ends at 1, so event values go in unscaled: 0.4 fills two fifths of a
        // bar that starts at 0.
        bar->maxValue = 1;
        bar->SetValue(0);
    }
    HideRetry();
    SetTexts(DisplayLanguage());
}

void LoadingView::OnAddListener() {
    UIView::OnAddListener();
    _listening.Listen<GameEventType::UpdateLoadingViewProgress>(this, &LoadingView::OnUpdateProgress);
}

void LoadingView::OnClose() {
    UIView::OnClose();
    HideRetry();
}

void LoadingView::OnLanguageChange() {
    UIView::OnLanguageChange();
    SetTexts(DisplayLanguage());
}

void LoadingView::OnUpdateProgress(float value) {
    // While shown the bar fills once: the preload and the scene load that
    // follows it behind the same screen never send it back.
    if (engine::Slider* bar = _progress.Get()) bar->SetValue(std::max(bar->Value(), value));
}

void LoadingView::ShowRetry(ELanguage language, std::function<void()> onRetry) {
    _onRetry = std::move(onRetry);
    SetLabel(_retryLabel.Get(), RetryKey, language);
    if (engine::Button* retry = _btnRetry.Get()) retry->GetNode()->SetActive(true);
}

void LoadingView::HideRetry() {
    _onRetry = nullptr;
    if (engine::Button* retry = _btnRetry.Get()) retry->GetNode()->SetActive(false);
}

bool LoadingView::RetryShown() const {
    const engine::Button* retry = _btnRetry.Get();
    return retry && retry->GetNode()->ActiveSelf();
}

float LoadingView::Progress() const {
    const engine::Slider* bar = _progress.Get();
    return bar ? bar->Value() : 0.0f;
}

// Only the title is redone here, so a language change leaves a retry label already shown in the
// language given to ShowRetry.
void LoadingView::SetTexts(ELanguage language) {
    SetLabel(_title.Get(), TitleKey, language);
}

void LoadingView::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_progress", _progress);
    v.Field("_title", _title);
    v.Field("_btnRetry", _btnRetry);
    v.Field("_retryLabel", _retryLabel);
}
