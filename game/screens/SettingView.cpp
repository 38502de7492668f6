/*
 * Connects the widgets of the settings screen to the stored settings, the player id and a few web
 * pages. OnLoad wires the buttons and toggles to methods, and OnOpen copies the current values
 * into the widgets. From then on control runs the other way: a switched toggle goes straight to
 * its setter in SettingManager, and the page buttons read their addresses from AppSettings when
 * tapped. The view keeps no copy of the settings itself, so OnOpen has to run before the widgets
 * can be believed.
 */
#include "game/screens/SettingView.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/platform/Services.h"
#include "framework/GameLogger.h"
#include "framework/ui/OnClick.h"
#include "framework/ui/UIManager.h"
#include "game/data/SettingManager.h"
#include "game/data/StorageManager.h"
#include "game/screens/AppSettings.h"

namespace Chaatara::Game {

namespace {

// An empty address is logged and never reaches the platform call; an address the platform fails to
// open is logged together with its text. The player sees no message in either case.
void OpenPage(const std::string& url) {
    if (url.empty()) {
        Orlenta::GameLogger::LogError("网页地址为空!");
        return;
    }
    if (!engine::Services::OpenUrl(url)) Orlenta::GameLogger::LogError("打开网页失败 ---> " + url);
}

}  // namespace

void SettingView::OnLoad() {
    UIView::OnLoad();
    // An unset toggle is skipped. The inner lambda takes `this` and `method` by value, because
    // `change` and its parameters are gone by the time a toggle fires.
    auto change = [this](const engine::Ref<engine::Toggle>& toggle, void (SettingView::*method)(bool)) {
        if (engine::Toggle* t = toggle.Get())
            t->onValueChanged.AddListener(this, [this, method](bool on) { (this->*method)(on); });
    };
    Orlenta::OnClick(_closeBtn, this, &SettingView::CloseSelf);
    change(_toggleSound, &SettingView::OnSoundChange);
    change(_toggleBGM, &SettingView::OnBGMChange);
    change(_toggleVibration, &SettingView::OnVibrationChange);
    change(_toggleTapToMove, &SettingView::OnTapToMoveChange);
    Orlenta::OnClick(_btnLanguage, this, &SettingView::OnClickLanguage);
    Orlenta::OnClick(_btnContact, this, &SettingView::OnClickContact);
    Orlenta::OnClick(_btnTerm, this, &SettingView::OnClickTerm);
    Orlenta::OnClick(_btnPrivacy, this, &SettingView::OnClickPrivacy);
    Orlenta::OnClick(_btnUID, this, &SettingView::OnClickUID);
    Orlenta::OnClick(_btnFavourite, this, &SettingView::OnFavourite);
}

namespace {
// The key has to be in place before OnChangeLanguage, which is called here to bring the text in
// line with the new key without any change of language.
void SetHintKey(const engine::Ref<Orlenta::UITextLocalize>& hint, const char* key) {
    if (Orlenta::UITextLocalize* text = hint.Get()) {
        text->key = key;
        text->OnChangeLanguage();
    }
}
}  // namespace

void SettingView::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
    SettingManager* settings = SettingManager::Instance();
    // The toggles are set without notifying. A notifying set would run the handlers wired in
    // OnLoad and write the values just read back into SettingManager.
    if (engine::Toggle* t = _toggleSound.Get()) t->SetIsOnWithoutNotify(settings->EffectSound());
    if (engine::Toggle* t = _toggleBGM.Get()) t->SetIsOnWithoutNotify(settings->BGM());
    if (engine::Toggle* t = _toggleVibration.Get()) t->SetIsOnWithoutNotify(settings->Vibration());
    if (engine::Toggle* t = _toggleTapToMove.Get()) t->SetIsOnWithoutNotify(settings->TapToMove());
    // Stays empty when there is no storage, no game data or no user data in it; the label is then
    // cleared instead of keeping an older id.
    std::string uid;
    if (StorageManager::HasInstance())
        if (const ::GameData* data = StorageManager::Instance()->GameData(); data && data->has_userdata())
            uid = data->userdata().uid();
    if (engine::Label* l = _txtUID.Get()) l->SetText(uid);
    // Puts the first hint back, since OnClickUID leaves the label on the "copied" text.
    SetHintKey(_txtCopyHint, "ui_setting_copy_hint");
    // "Rate us" shows only where there is a store page to open.
    const auto app = AppSettings::Load();
    if (engine::Button* b = _btnFavourite.Get()) b->GetNode()->SetActive(app && !app->storePageUrl.empty());
}

void SettingView::OnAddListener() {
    UIView::OnAddListener();
}
void SettingView::OnRemoveListener() {
    UIView::OnRemoveListener();
}
void SettingView::OnClose() {
    UIView::OnClose();
}

void SettingView::CloseSelf() {
    Orlenta::UIManager::Instance()->Close("SettingView");
}

void SettingView::OnSoundChange(bool value) {
    SettingManager::Instance()->SetEffectSound(value);
}
void SettingView::OnBGMChange(bool value) {
    SettingManager::Instance()->SetBGM(value);
}
void SettingView::OnVibrationChange(bool value) {
    SettingManager::Instance()->SetVibration(value);
}

void SettingView::OnTapToMoveChange(bool value) {
    SettingManager::Instance()->SetTapToMove(value);
}

void SettingView::OnFavourite() {
    // The address is tested here as well, so a tap without a store page does nothing, whereas
    // OpenPage would log an error for it.
    if (auto settings = AppSettings::Load(); settings && !settings->storePageUrl.empty())
        OpenPage(settings->storePageUrl);
}

void SettingView::OnClickLanguage() {
    Orlenta::UIManager::Instance()->Open("LanguageWindow");
}

void SettingView::OnClickContact() {
    // The feedback form is configured only once it exists; until then the
    // button opens nothing.
    Orlenta::UIManager* ui = Orlenta::UIManager::Instance();
    if (ui->GetViewLogic("FeedbackView")) ui->Open("FeedbackView");
}

void SettingView::OnClickTerm() {
    // Without app settings the tap is ignored silently; with settings but an empty address,
    // OpenPage logs the error. OnClickPrivacy works the same way.
    if (auto settings = AppSettings::Load()) OpenPage(settings->termsOfServiceUrl);
}

void SettingView::OnClickPrivacy() {
    if (auto settings = AppSettings::Load()) OpenPage(settings->privacyPolicyUrl);
}

void SettingView::OnClickUID() {
    const engine::Label* l = _txtUID.Get();
    // Copies what the label shows, not the stored id, so the text is the one OnOpen put there. The
    // hint changes only after the clipboard call has succeeded.
    if (!engine::Services::SetClipboardText(l ? l->Text() : std::string())) {
        Orlenta::GameLogger::LogError("复制到剪贴板失败!");
        return;
    }
    SetHintKey(_txtCopyHint, "ui_setting_copied");
}

void SettingView::JumpMarketShop(const std::string&, const std::string&) {}

void SettingView::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_closeBtn", _closeBtn);
    v.Field("_toggleSound", _toggleSound);
    v.Field("_toggleBGM", _toggleBGM);
    v.Field("_toggleVibration", _toggleVibration);
    v.Field("_toggleTapToMove", _toggleTapToMove);
    v.Field("_btnFavourite", _btnFavourite);
    v.Field("_btnLanguage", _btnLanguage);
    v.Field("_btnContact", _btnContact);
    v.Field("_btnTerm", _btnTerm);
    v.Field("_btnPrivacy", _btnPrivacy);
    v.Field("_txtUID", _txtUID);
    v.Field("_btnUID", _btnUID);
    v.Field("_txtCopyHint", _txtCopyHint);
}

}  // namespace Chaatara::Game
