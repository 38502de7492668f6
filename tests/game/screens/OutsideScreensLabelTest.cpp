// The start view and the upgrade window over the real content after a real
// boot: in each of the six languages every label they show is in the
// language, in its font, and fits its rectangle, at the first level and at the top.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "../data/SaveTestSupport.h"
#include "engine/core/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameBoot.h"
#include "framework/GameManager.h"
#include "framework/LanguageUtility.h"
#include "framework/ui/UIFontLocalize.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITextLocalize.h"
#include "game/GameRegistration.h"
#include "game/data/SettingManager.h"
#include "game/manage/ManageManager.h"
#include "game/screens/UpgradeWindow.h"

namespace {

using Chaatara::Game::EUpgradeItem;
using Chaatara::Game::UpgradeInfo;
using Orlenta::ELanguage;
using Orlenta::UIManager;

class OutsideScreensLabelTest : public ::testing::Test, public savetest::EngineFixture {
protected:
    void SetUp() override {
        Chaatara::RegisterGame();
        Chaatara::BootSettings boot;
        boot.logOutputFile = false;
        Chaatara::CreateBootScene(boot);
    }
    template <class F>
    bool RunUntil(F done, int limit = 1200) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            eng->RunFrame();
        }
        return done();
    }
    bool OpenAndSettle(const std::string& name, const std::any& userData = {}) {
        UIManager::Instance()->Open(name, userData);
        const bool open = RunUntil([&] {
            auto* logic = UIManager::Instance()->GetViewLogic(name);
            return logic && logic->uiView.Get() && !logic->isLoading;
        });
        for (int i = 0; i < 20; ++i) eng->RunFrame();
        return open;
    }
    void CloseAndSettle(const std::string& name) {
        UIManager::Instance()->Close(name);
        for (int i = 0; i < 30; ++i) eng->RunFrame();
    }
    std::vector<std::string> LabelFaults(const std::string& view, ELanguage lang) {
        std::vector<std::string> faults;
        auto* logic = UIManager::Instance()->GetViewLogic(view);
        engine::Node* root = logic && logic->uiView.Get() ? logic->uiView.Get()->GetNode() : nullptr;
        if (!root) return {view + ": not loaded"};
        std::vector<engine::Label*> labels;
        root->GetComponentsInChildren<engine::Label>(labels, true);
        const auto font = Orlenta::GameManager::Instance()->GetFontAsset(lang);
        for (engine::Label* label : labels) {
            engine::Node* node = label->GetNode();
            if (!node->ActiveInHierarchy()) continue;
            const std::string where = view + "/" + node->Name() + " \"" + label->Text() + "\"";
            if (label->Text().empty() || label->Text().find("ERROR_STRING") != std::string::npos)
                faults.push_back(where + ": no text");
            if (auto* loc = node->GetComponent<Orlenta::UITextLocalize>())
                if (label->Text() != Orlenta::LanguageUtility::GetLocalText(loc->key, lang))
                    faults.push_back(where + ": not in the language");
            if (auto* rect = node->GetComponent<engine::RectTransform>()) {
                const float need = label->GetPreferredHeight(), have = rect->Size().y;
                if (need > have + 2)
                    faults.push_back(where + ": needs " + std::to_string(need) + " of " +
                                     std::to_string(have));
            }
            if (node->GetComponent<Orlenta::UIFontLocalize>() && label->Font() != font)
                faults.push_back(where + ": not in the language's font");
        }
        return faults;
    }
};

TEST_F(OutsideScreensLabelTest, EveryShownLabelIsLocalizedAndFitsInEachLanguage) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    ASSERT_TRUE(OpenAndSettle("StartView"));
    auto* manage = Chaatara::Manage::ManageManager::Instance();
    for (int i = 0; i < Orlenta::ELanguageCount; ++i) {
        const auto lang = static_cast<ELanguage>(i);
        SCOPED_TRACE(std::string(Orlenta::LanguageName(lang)));
        SettingManager::Instance()->SetLanguage(static_cast<int32_t>(lang));
        for (int f = 0; f < 3; ++f) eng->RunFrame();
        EXPECT_EQ(LabelFaults("StartView", lang), std::vector<std::string>{});
        // Every decoration at its first level and at its top (old and new
        // values, then the value reached and the completion label).
        for (int32_t id : {1001, 1002, 1003, 1004, 1005, 1006}) {
            const cfg::Aroundings* row = manage->GetAroundingsConfig(id);
            ASSERT_NE(row, nullptr) << id;
            for (int32_t level : {0, row->TopLevel()}) {
                manage->GetAroundingsData(id)->set_level(level);
                ASSERT_TRUE(
                    OpenAndSettle("UpgradeWindow", std::any(UpgradeInfo{EUpgradeItem::Aroundings, id})));
                EXPECT_EQ(LabelFaults("UpgradeWindow", lang), std::vector<std::string>{})
                    << "decoration " << id << " level " << level;
                CloseAndSettle("UpgradeWindow");
            }
            manage->GetAroundingsData(id)->set_level(0);
        }
    }
}

}  // namespace
