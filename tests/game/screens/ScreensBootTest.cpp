// The main screen, the settings screen and the language window over the real
// content, after a real boot: every label is localized in each of the six
// languages, in that language's font, and a language picked in the language
// window re-texts the open views at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../data/SaveTestSupport.h"
#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "framework/GameBoot.h"
#include "framework/GameManager.h"
#include "framework/LanguageUtility.h"
#include "framework/ProcedureManager.h"
#include "framework/ui/UIFontLocalize.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITextLocalize.h"
#include "game/GameRegistration.h"
#include "game/data/SettingManager.h"
#include "game/flow/ProcedureMain.h"
#include "game/screens/LanguageWindow.h"
#include "game/screens/MainView.h"
#include "game/screens/SettingView.h"

namespace {

using Orlenta::ELanguage;
using Orlenta::UIManager;

class ScreensBootTest : public ::testing::Test, public savetest::EngineFixture {
protected:
    void SetUp() override {
        Chaatara::RegisterGame();
        Chaatara::BootSettings boot;
        boot.logOutputFile = false;
        Chaatara::CreateBootScene(boot);
    }
    // Runs frames until `done` holds (at most `limit` frames); whether it held.
    template <class F>
    bool RunUntil(F done, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            eng->RunFrame();
        }
        return done();
    }
    bool OpenAndSettle(const std::string& name) {
        if (!UIManager::Instance()->IsOpen(name)) UIManager::Instance()->Open(name);
        const bool open = RunUntil([&] {
            auto* logic = UIManager::Instance()->GetViewLogic(name);
            return logic && logic->uiView.Get() && !logic->isLoading;
        });
        for (int i = 0; i < 20; ++i) eng->RunFrame();  // the opening transition
        return open;
    }
    engine::Node* Root(const std::string& name) {
        auto* logic = UIManager::Instance()->GetViewLogic(name);
        return logic && logic->uiView.Get() ? logic->uiView.Get()->GetNode() : nullptr;
    }
    // Every problem of the labels under a view, one line each.
    std::vector<std::string> LabelFaults(const std::string& view, ELanguage lang) {
        std::vector<std::string> faults;
        engine::Node* root = Root(view);
        if (!root) return {view + ": not loaded"};
        std::vector<engine::Label*> labels;
        root->GetComponentsInChildren<engine::Label>(labels, true);
        if (labels.empty()) faults.push_back(view + ": no labels");
        const auto font = Orlenta::GameManager::Instance()->GetFontAsset(lang);
        for (engine::Label* label : labels) {
            const std::string where = view + "/" + label->GetNode()->Name() + " \"" + label->Text() + "\"";
            if (label->Text().find("ERROR_STRING") != std::string::npos)
                faults.push_back(where + ": no text");
            engine::Node* node = label->GetNode();
            if (auto* loc = node->GetComponent<Orlenta::UITextLocalize>()) {
                if (label->Text() != Orlenta::LanguageUtility::GetLocalText(loc->key, lang))
                    faults.push_back(where + ": not in the language");
                if (label->Text().empty()) faults.push_back(where + ": empty");
            }
            if (node->GetComponent<Orlenta::UIFontLocalize>() && label->Font() != font)
                faults.push_back(where + ": not in the language's font");
        }
        return faults;
    }
    void SetLanguage(ELanguage lang) {
        SettingManager::Instance()->SetLanguage(static_cast<int32_t>(lang));
        for (int i = 0; i < 3; ++i) eng->RunFrame();
    }
};

TEST_F(ScreensBootTest, EveryLabelIsLocalizedInEachLanguage) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    ASSERT_TRUE(OpenAndSettle("MainView"));
    ASSERT_TRUE(OpenAndSettle("SettingView"));
    ASSERT_TRUE(OpenAndSettle("LanguageWindow"));
    for (int i = 0; i < Orlenta::ELanguageCount; ++i) {
        const auto lang = static_cast<ELanguage>(i);
        SCOPED_TRACE(std::string(Orlenta::LanguageName(lang)));
        SetLanguage(lang);
        for (const char* view : {"MainView", "SettingView", "LanguageWindow"})
            EXPECT_EQ(LabelFaults(view, lang), std::vector<std::string>{});
    }
    // The language list writes each language's name in that language's font.
    auto* window = UIManager::Instance()->GetView<Chaatara::Game::LanguageWindow>("LanguageWindow");
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->_listLanguage.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const auto lang = static_cast<ELanguage>(i);
        auto* item = window->_listLanguage[i].Get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->_txtName->Text(), Orlenta::LanguageUtility::GetLocalText(
                                              "language_" + std::string(Orlenta::LanguageName(lang))));
        EXPECT_EQ(item->_txtName->Font(), Orlenta::GameManager::Instance()->GetFontAsset(lang));
    }
}

TEST_F(ScreensBootTest, PickingALanguageReTextsTheOpenViews) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    ASSERT_TRUE(OpenAndSettle("MainView"));
    ASSERT_TRUE(OpenAndSettle("SettingView"));
    ASSERT_TRUE(OpenAndSettle("LanguageWindow"));
    auto* window = UIManager::Instance()->GetView<Chaatara::Game::LanguageWindow>("LanguageWindow");
    ASSERT_NE(window, nullptr);
    engine::Node* day = Root("MainView")->Find("Day/Name");
    ASSERT_NE(day, nullptr);
    auto* dayLabel = day->GetComponent<engine::Label>();
    SetLanguage(ELanguage::en);  // the settings store outlives a test
    const std::string english = Orlenta::LanguageUtility::GetLocalText("ui_main_day", ELanguage::en);
    ASSERT_EQ(dayLabel->Text(), english);

    // A tap on the Thai item: stored, every open view in Thai with the Thai font.
    window->_listLanguage[3]->_button->Press();
    for (int i = 0; i < 3; ++i) eng->RunFrame();
    EXPECT_EQ(SettingManager::Instance()->Language(), static_cast<int32_t>(ELanguage::th));
    EXPECT_EQ(dayLabel->Text(), Orlenta::LanguageUtility::GetLocalText("ui_main_day", ELanguage::th));
    EXPECT_NE(dayLabel->Text(), english);
    for (const char* view : {"MainView", "SettingView", "LanguageWindow"})
        EXPECT_EQ(LabelFaults(view, ELanguage::th), std::vector<std::string>{});
    EXPECT_TRUE(window->_listLanguage[3]->_selectBg->ActiveSelf());
    EXPECT_FALSE(window->_listLanguage[0]->_selectBg->ActiveSelf());

    // And back to English.
    window->_listLanguage[0]->_button->Press();
    for (int i = 0; i < 3; ++i) eng->RunFrame();
    EXPECT_EQ(dayLabel->Text(), english);
    for (const char* view : {"MainView", "SettingView", "LanguageWindow"})
        EXPECT_EQ(LabelFaults(view, ELanguage::en), std::vector<std::string>{});
}

}  // namespace
