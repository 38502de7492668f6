// The start view and the upgrade window over the real content after a real
// boot: in each of the six languages every label they show is in the
// language, in its font, fits its rectangle and stands out from what lies
// under it, at the first level and at the top.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "ViewLabelTestSupport.h"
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

class OutsideScreensLabelTest : public screentest::ViewLabelFixture {};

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
        EXPECT_EQ(ContrastFaultsOf("StartView"), std::vector<std::string>{});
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
                EXPECT_EQ(ContrastFaultsOf("UpgradeWindow"), std::vector<std::string>{})
                    << "decoration " << id << " level " << level;
                CloseAndSettle("UpgradeWindow");
            }
            manage->GetAroundingsData(id)->set_level(0);
        }
    }
}

}  // namespace

namespace {

// The window's arrows lead from one decoration to every other, round the ends.
TEST_F(OutsideScreensLabelTest, TheArrowsLeadThroughEveryDecoration) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    ASSERT_TRUE(OpenAndSettle("UpgradeWindow", std::any(UpgradeInfo{EUpgradeItem::Aroundings, 1001})));
    auto* window = UIManager::Instance()->GetView<Chaatara::Game::UpgradeWindow>("UpgradeWindow");
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->_btnNextItem->GetNode()->ActiveInHierarchy());
    std::vector<int32_t> seen;
    for (int i = 0; i < 6; ++i) {
        seen.push_back(window->_curInfo.id);
        window->_btnNextItem->Press();
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1001, 1002, 1003, 1004, 1005, 1006}));
    EXPECT_EQ(window->_curInfo.id, 1001);
    window->_btnPrevItem->Press();
    EXPECT_EQ(window->_curInfo.id, 1006);
    EXPECT_EQ(window->_txtName->Text(), Orlenta::LanguageUtility::GetLocalText("aroundings_name_1006"));
}

}  // namespace
