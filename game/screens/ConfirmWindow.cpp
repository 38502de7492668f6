/*
 * Asks the player a question and runs an action if the answer is yes. Ask passes the ConfirmInfo
 * through the UI manager to OnOpen, which copies it into _info; ShowTexts draws from that copy and
 * can redraw it when the language changes. The action lives in _info.onConfirm until it is taken
 * by OnConfirm or dropped on cancel or close.
 */
#include "game/screens/ConfirmWindow.h"

#include <utility>

#include "engine/assets/TypeRegistry.h"
#include "framework/LanguageUtility.h"
#include "framework/ui/OnClick.h"
#include "framework/ui/UIManager.h"
#include "game/screens/ViewRefs.h"

namespace Chaatara::Game {

void ConfirmWindow::Ask(ConfirmInfo info) {
    Orlenta::UIManager::Instance()->Open(kName, std::any(std::move(info)));
}

void ConfirmWindow::OnLoad() {
    UIView::OnLoad();
    Orlenta::OnClick(_btnConfirm, this, [this] { OnConfirm(); });
    Orlenta::OnClick(_btnCancel, this, [this] { CloseSelf(); });
}

void ConfirmWindow::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
    // The pointer form of any_cast gives null for other or missing data. The window then has no
    // action, and its confirm button does nothing.
    if (const auto* info = std::any_cast<ConfirmInfo>(&userData))
        _info = *info;
    else
        _info = {};
    ShowTexts();
}

void ConfirmWindow::OnLanguageChange() {
    UIView::OnLanguageChange();
    ShowTexts();
}

void ConfirmWindow::OnClose() {
    UIView::OnClose();
    // Lets go of the callback and whatever it captured while the window is closed.
    _info.onConfirm = nullptr;
}

void ConfirmWindow::ShowTexts() {
    using Orlenta::LanguageUtility;
    SetText(_txtTitle,
            _info.titleKey.empty() ? std::string(" ") : LanguageUtility::GetLocalText(_info.titleKey));
    SetText(_txtMessage, LanguageUtility::GetLocalText(_info.messageKey, _info.messageArgs));
    if (Orlenta::UITextLocalize* text = _txtConfirm.Get()) {
        text->key = _info.confirmKey.empty() ? "ui_confirm_ok" : _info.confirmKey;
        text->OnChangeLanguage();
    }
}

void ConfirmWindow::CloseSelf() {
    _info.onConfirm = nullptr;
    Orlenta::UIManager::Instance()->Close(kName);
}

void ConfirmWindow::OnConfirm() {
    // Taken before the close, so a second tap while the window fades does nothing.
    std::function<void()> action = std::exchange(_info.onConfirm, nullptr);
    // Empty after the first tap, or when the window was opened without an action.
    if (!action) return;
    Orlenta::UIManager::Instance()->Close(kName);
    // Runs from the local copy, so clearing _info.onConfirm during the close does not affect it.
    action();
}

void ConfirmWindow::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_txtTitle", _txtTitle);
    v.Field("_txtMessage", _txtMessage);
    v.Field("_txtConfirm", _txtConfirm);
    v.Field("_btnConfirm", _btnConfirm);
    v.Field("_btnCancel", _btnCancel);
}

}  // namespace Chaatara::Game
