#include <gtest/gtest.h>

#include "../data/SaveTestSupport.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/GameManager.h"
#include "framework/LanguageUtility.h"
#include "framework/ProcedureManager.h"
#include "framework/ui/UIManager.h"
#include "game/GameRegistration.h"
#include "game/data/SettingManager.h"
#include "game/flow/ProcedurePreload.h"
#include "game/flow/ProcedureStart.h"
#include "game/screens/LoadingView.h"

namespace {

using Orlenta::ProcedureManager;
using Orlenta::UIManager;

class PreloadRetryTest : public ::testing::Test, public savetest::EngineFixture {
protected:
    Orlenta::ProcedureBase* Current() const { return ProcedureManager::Instance()->CurrentProcedure(); }
    LoadingView* View() const { return UIManager::Instance()->GetView<LoadingView>(LoadingView::ViewName); }
    engine::Node* Retry() const { return View()->GetNode()->Find("BtnRetry"); }
};

// The preload shows the loading view from its start. A size query that fails
// keeps its error line and puts a retry button on the view, labelled in the
// configured start language (the settings store has not started); the retry
// runs the preload again, which then goes on to the start.
TEST_F(PreloadRetryTest, AFailedSizeQueryOffersARetryInTheStartLanguage) {
    Chaatara::RegisterGame();
    Chaatara::BootSettings boot;
    boot.logOutputFile = false;
    ASSERT_NE(Chaatara::CreateBootScene(boot), nullptr);
    // The framework is up once the game configuration is there; the preload
    // is entered on the next frame.
    for (int i = 0;
         i < 120 && !(Orlenta::GameManager::HasInstance() && Orlenta::GameManager::Instance()->Config); ++i)
        eng->RunFrame();
    auto& config = Orlenta::GameManager::Instance()->Config;
    ASSERT_TRUE(config);
    ASSERT_EQ(Current(), nullptr);
    const auto labels = config->preloadLabels;
    config->preloadLabels = {"NoSuchLabel"};
    config->language = Orlenta::ELanguage::th;

    for (int i = 0; i < 120 && !(View() && View()->RetryShown()); ++i) eng->RunFrame();
    auto* preload = ProcedureManager::Instance()->GetProcedure<ProcedurePreload>();
    EXPECT_EQ(Current(), preload);
    ASSERT_TRUE(UIManager::Instance()->IsOpen(LoadingView::ViewName));
    ASSERT_NE(View(), nullptr);
    ASSERT_TRUE(View()->RetryShown());
    EXPECT_EQ(Find("预加载资源失败 ---> ").size(), 1u);
    EXPECT_EQ(IndexOf("===加载配置表数据==="), -1);
    EXPECT_FALSE(SettingManager::Instance()->Initialized());
    auto* label = Retry()->GetComponentInChildren<engine::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(),
              Orlenta::LanguageUtility::GetLocalText(LoadingView::RetryKey, Orlenta::ELanguage::th));
    EXPECT_EQ(label->Text(), "ลองอีกครั้ง");
    EXPECT_EQ(label->Font(), Orlenta::GameManager::Instance()->GetFontAsset(Orlenta::ELanguage::th));
    // Nothing moves while the player has not answered.
    for (int i = 0; i < 120; ++i) eng->RunFrame();
    EXPECT_EQ(Current(), preload);
    EXPECT_EQ(Find("预加载资源失败 ---> ").size(), 1u);

    // A second failure offers the button again.
    Retry()->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(View()->RetryShown());
    for (int i = 0; i < 60 && !View()->RetryShown(); ++i) eng->RunFrame();
    EXPECT_TRUE(View()->RetryShown());
    EXPECT_EQ(Find("预加载资源失败 ---> ").size(), 2u);

    config->preloadLabels = labels;
    Retry()->GetComponent<engine::Button>()->Press();
    auto* start = ProcedureManager::Instance()->GetProcedure<ProcedureStart>();
    for (int i = 0; i < 400 && Current() != start; ++i) eng->RunFrame();
    EXPECT_EQ(Current(), start);
    EXPECT_EQ(Find("预加载资源失败 ---> ").size(), 2u);
    EXPECT_GE(IndexOf("预下载资源大小: 0"), 0);
}

}  // namespace
