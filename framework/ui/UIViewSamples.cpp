/*
 * Drives a sample view whose title shows one localized text, and a sample top bar that switches
 * its counter nodes by flag bits. Opening the view picks the text key and refreshes the title; a
 * language change refreshes it again with the key picked at the open. The close button goes
 * through the UI manager, which closes views by name.
 */
#include "framework/ui/UIViewSamples.h"

#include "engine/core/Node.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/GameLogger.h"
#include "framework/GameManager.h"
#include "framework/LanguageUtility.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewLogic.h"

namespace Orlenta {

void TestView::OnLoad() {
    UIView::OnLoad();
    if (engine::Button* button = closeButton.Get())
        button->onClick.AddListener(this, [this] { CloseSelf(); });
}

void TestView::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
    // The pointer form of any_cast gives null instead of throwing when the data is empty or holds
    // another type, a const char* included, so such an open falls back to titleKey.
    const auto* key = std::any_cast<std::string>(&userData);
    _key = key && !key->empty() ? *key : titleKey;
    Refresh();
}

void TestView::OnLanguageChange() {
    UIView::OnLanguageChange();
    Refresh();
}

void TestView::OnClose() {
    UIView::OnClose();
    GameLogger::Log("测试视图关闭 ---> 【{0}】", Logic ? Logic->uiName : std::string());
}

void TestView::CloseSelf() {
    if (Logic && UIManager::HasInstance()) UIManager::Instance()->Close(Logic->uiName);
}

void TestView::Refresh() {
    const ELanguage language = LanguageUtility::CurrentLanguage();
    _shown = LanguageUtility::GetLocalText(_key, language);
    if (engine::Label* label = title.Get()) {
        if (GameManager::HasInstance())
            if (auto font = GameManager::Instance()->GetFontAsset(language)) label->SetFont(font);
        label->SetText(_shown);
    }
    GameLogger::Log("测试视图文本 ---> 【{0}】【{1}】", _key, _shown);
}

void TestView::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("title", title);
    v.Field("titleKey", titleKey);
    v.Field("closeButton", closeButton);
}

void TestTopBar::Show(ETopType topType) {
    // Each node is set either way, so a counter shown by an earlier call disappears when its bit
    // is absent.
    if (engine::Node* n = comCoin.Get()) n->SetActive(HasTopFlag(topType, ETopType::Coin));
    if (engine::Node* n = comDiamond.Get()) n->SetActive(HasTopFlag(topType, ETopType::Dimamond));
    if (engine::Node* n = comEnergy.Get()) n->SetActive(HasTopFlag(topType, ETopType::Energy));
}

void TestTopBar::Describe(engine::FieldVisitor& v) {
    v.Field("comCoin", comCoin);
    v.Field("comDiamond", comDiamond);
    v.Field("comEnergy", comEnergy);
}

}  // namespace Orlenta
