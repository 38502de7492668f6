/*
 * Fills the language list and applies the player's choice. A position in the list doubles as the
 * ELanguage value: OnLoad numbers the items, OnOpen gives each its language, and Select tells the
 * active items which number is chosen. The item that finds its own number there stores the
 * language through SettingManager, so marking and switching happen in one step.
 */
#include "game/screens/LanguageWindow.h"

#include <string>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/GameManager.h"
#include "framework/LanguageUtility.h"
#include "framework/ui/OnClick.h"
#include "framework/ui/UIManager.h"
#include "game/data/SettingManager.h"
#include "game/screens/ComPropCount.h"

namespace Chaatara::Game {

// ---- ComLanguageItem

void ComLanguageItem::UpdateData(Orlenta::ELanguage language) {
    _curLanguage = language;
    const std::string key = "language_" + std::string(Orlenta::LanguageName(language));
    const std::string text = Orlenta::LanguageUtility::GetLocalText(key);
    auto font = Orlenta::GameManager::Instance()->GetFontAsset(language);
    // Both labels get the same text and font, since OnSelect only swaps which one is visible.
    // Without a font for the language a label keeps the one it has.
    for (engine::Label* label : {_txtName.Get(), _txtNameSelected.Get()}) {
        if (!label) continue;
        if (font) label->SetFont(font);
        label->SetText(text);
    }
    // The icon id is the language's value added to the base, so value 3 gives 200003.
    GetIconToImage(_icon.Get(), 200000 + static_cast<int32_t>(language));
}

void ComLanguageItem::OnSelect(int32_t selected) {
    const bool mine = selected == index;
    if (engine::Node* bg = _selectBg.Get()) bg->SetActive(mine);
    if (engine::Label* l = _txtName.Get()) l->GetNode()->SetActive(!mine);
    if (engine::Label* l = _txtNameSelected.Get()) l->GetNode()->SetActive(mine);
    // Runs on opening too, when the current language is selected, so SetLanguage is then called
    // with the value already in use.
    if (mine) SettingManager::Instance()->SetLanguage(static_cast<int32_t>(_curLanguage));
}

void ComLanguageItem::Describe(engine::FieldVisitor& v) {
    v.Field("_txtName", _txtName);
    v.Field("_txtNameSelected", _txtNameSelected);
    v.Field("_selectBg", _selectBg);
    v.Field("_icon", _icon);
    v.Field("_button", _button);
}

// ---- LanguageWindow

void LanguageWindow::OnLoad() {
    UIView::OnLoad();
    Orlenta::OnClick(_btnClose, this, [this] { CloseSelf(); });
    for (size_t i = 0; i < _listLanguage.size(); ++i) {
        ComLanguageItem* item = _listLanguage[i].Get();
        if (!item) continue;
        item->index = static_cast<int32_t>(i);
        Orlenta::OnClick(item->_button, this, [this, i] { Select(static_cast<int32_t>(i)); });
    }
}

void LanguageWindow::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
    for (size_t i = 0; i < _listLanguage.size(); ++i) {
        ComLanguageItem* item = _listLanguage[i].Get();
        if (!item) continue;
        // Items beyond the number of languages are hidden and get no data.
        const bool used = static_cast<int32_t>(i) < Orlenta::ELanguageCount;
        item->GetNode()->SetActive(used);
        if (used) item->UpdateData(static_cast<Orlenta::ELanguage>(i));
    }
    // Must follow the loop: OnSelect stores _curLanguage, which before UpdateData could still be
    // the default `en` and would replace the player's language.
    Select(SettingManager::Instance()->Language());
}

void LanguageWindow::Select(int32_t index) {
    // Every active item hears the index, so the old choice loses its mark as the new one gains it.
    // An index that no active item has clears all the marks and leaves the language as it is.
    for (const auto& ref : _listLanguage)
        if (ComLanguageItem* item = ref.Get(); item && item->GetNode()->ActiveSelf()) item->OnSelect(index);
}

void LanguageWindow::OnAddListener() {
    UIView::OnAddListener();
}
void LanguageWindow::OnRemoveListener() {
    UIView::OnRemoveListener();
}
void LanguageWindow::OnClose() {
    UIView::OnClose();
}

void LanguageWindow::CloseSelf() {
    Orlenta::UIManager::Instance()->Close("LanguageWindow");
}

void LanguageWindow::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_btnClose", _btnClose);
    v.Field("_listLanguage", _listLanguage);
}

}  // namespace Chaatara::Game
