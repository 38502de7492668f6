// The main screen, the settings screen, the language window and the tasks screen over the real
// content, after a real boot: every label is localized in each of the six
// languages, in that language's font, and a language picked in the language
// window re-texts the open views at once, the rows of the tasks screen included.
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "../data/SaveTestSupport.h"
#include "LabelChecks.h"
#include "engine/core/Node.h"
#include "engine/platform/Services.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameBoot.h"
#include "framework/GameEvent.h"
#include "framework/GameManager.h"
#include "framework/LanguageUtility.h"
#include "framework/ProcedureManager.h"
#include "framework/ui/LoopScrollItem.h"
#include "framework/ui/LoopScrollList.h"
#include "framework/ui/UIFontLocalize.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITextLocalize.h"
#include "game/GameRegistration.h"
#include "game/data/SettingManager.h"
#include "game/flow/ProcedureMain.h"
#include "game/manage/TaskManager.h"
#include "game/screens/ConfirmWindow.h"
#include "game/screens/LanguageWindow.h"
#include "game/screens/LoadingView.h"
#include "game/screens/MainView.h"
#include "game/screens/SettingView.h"
#include "game/screens/TaskView.h"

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
    // With `shownOnly`, labels never shown yet are left out: they take the
    // language's text and font when they are first shown.
    std::vector<std::string> LabelFaults(const std::string& view, ELanguage lang, bool shownOnly = false) {
        std::vector<std::string> faults;
        engine::Node* root = Root(view);
        if (!root) return {view + ": not loaded"};
        std::vector<engine::Label*> labels;
        root->GetComponentsInChildren<engine::Label>(labels, true);
        if (labels.empty()) faults.push_back(view + ": no labels");
        const auto font = Orlenta::GameManager::Instance()->GetFontAsset(lang);
        for (engine::Label* label : labels) {
            if (shownOnly && !label->GetNode()->ActiveInHierarchy()) continue;
            const std::string where = view + "/" + label->GetNode()->Name() + " \"" + label->Text() + "\"";
            if (label->Text().find("ERROR_STRING") != std::string::npos)
                faults.push_back(where + ": no text");
            engine::Node* node = label->GetNode();
            if (auto* loc = node->GetComponent<Orlenta::UITextLocalize>()) {
                if (label->Text() != Orlenta::LanguageUtility::GetLocalText(loc->key, lang))
                    faults.push_back(where + ": not in the language");
                if (label->Text().empty()) faults.push_back(where + ": empty");
            }
            // Wrapped at its width, the text fits its height (a little slack for rounding).
            if (auto* rect = node->GetComponent<engine::RectTransform>()) {
                const float need = label->GetPreferredHeight(), have = rect->Size().y;
                if (need > have + 2)
                    faults.push_back(where + ": needs " + std::to_string(need) + " of " +
                                     std::to_string(have));
            }
            if (node->GetComponent<Orlenta::UIFontLocalize>() && label->Font() != font)
                faults.push_back(where + ": not in the language's font");
            if (!shownOnly || node->ActiveInHierarchy())
                for (std::string& f : screentest::LayoutFaults(where, *label)) faults.push_back(std::move(f));
        }
        return faults;
    }
    void SetLanguage(ELanguage lang) {
        SettingManager::Instance()->SetLanguage(static_cast<int32_t>(lang));
        for (int i = 0; i < 3; ++i) eng->RunFrame();
    }
};

// Each screen on top of the others, drawn: every text it shows stands out
// from what lies under it by 4.5:1, in each language, and every control it
// shows is big enough to tap.
TEST_F(ScreensBootTest, EveryShownTextStandsOutFromWhatLiesUnderIt) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    ASSERT_TRUE(OpenAndSettle("MainView"));
    // The contrast of every text, and the size of every control to tap.
    auto contrast = [&](const std::string& view) {
        std::vector<std::string> faults = screentest::ContrastFaults(*eng, Root(view), view);
        for (std::string& f : screentest::TouchTargetFaults(Root(view), view)) faults.push_back(std::move(f));
        return faults;
    };
    for (int i = 0; i < Orlenta::ELanguageCount; ++i) {
        const auto lang = static_cast<ELanguage>(i);
        SCOPED_TRACE(std::string(Orlenta::LanguageName(lang)));
        SetLanguage(lang);
        EXPECT_EQ(contrast("MainView"), std::vector<std::string>{});
        for (const char* view : {"SettingView", "LanguageWindow", "TaskView"}) {
            ASSERT_TRUE(OpenAndSettle(view));
            EXPECT_EQ(contrast(view), std::vector<std::string>{});
            if (std::string(view) == "TaskView") {
                UIManager::Instance()->GetView<Chaatara::Game::TaskView>("TaskView")->OnPageChanged(1);
                for (int f = 0; f < 3; ++f) eng->RunFrame();
                EXPECT_EQ(contrast(view), std::vector<std::string>{}) << "achievements";
            }
            UIManager::Instance()->Close(view);
            for (int f = 0; f < 30; ++f) eng->RunFrame();
        }
    }
}

TEST_F(ScreensBootTest, EveryLabelIsLocalizedInEachLanguage) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    ASSERT_TRUE(OpenAndSettle("MainView"));
    ASSERT_TRUE(OpenAndSettle("SettingView"));
    ASSERT_TRUE(OpenAndSettle("LanguageWindow"));
    ASSERT_TRUE(OpenAndSettle("TaskView"));
    for (int i = 0; i < Orlenta::ELanguageCount; ++i) {
        const auto lang = static_cast<ELanguage>(i);
        SCOPED_TRACE(std::string(Orlenta::LanguageName(lang)));
        SetLanguage(lang);
        // Labels of hidden controls ("Rate us" without a store page) take the language when shown.
        for (const char* view : {"MainView", "SettingView", "LanguageWindow"})
            EXPECT_EQ(LabelFaults(view, lang, true), std::vector<std::string>{});
        // Both pages of the tasks screen, with their rows.
        auto* tasks = UIManager::Instance()->GetView<Chaatara::Game::TaskView>("TaskView");
        ASSERT_NE(tasks, nullptr);
        for (int32_t page : {1, 0}) {
            tasks->OnPageChanged(page);
            for (int f = 0; f < 3; ++f) eng->RunFrame();
            EXPECT_EQ(LabelFaults("TaskView", lang, true), std::vector<std::string>{}) << "page " << page;
        }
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
        EXPECT_EQ(LabelFaults(view, ELanguage::th, true), std::vector<std::string>{});
    EXPECT_TRUE(window->_listLanguage[3]->_selectBg->ActiveSelf());
    EXPECT_FALSE(window->_listLanguage[0]->_selectBg->ActiveSelf());

    // And back to English.
    window->_listLanguage[0]->_button->Press();
    for (int i = 0; i < 3; ++i) eng->RunFrame();
    EXPECT_EQ(dayLabel->Text(), english);
    for (const char* view : {"MainView", "SettingView", "LanguageWindow"})
        EXPECT_EQ(LabelFaults(view, ELanguage::en, true), std::vector<std::string>{});
}

// The tasks screen open on either page while the language changes: the rows
// and bars shown are re-texted where they stand, as a refill of the page
// would show them.
// A new day comes while the tasks page is open: the page lists the daily
// tasks drawn for the new day, not those of the day before.
TEST_F(ScreensBootTest, ANewDayWhileTheTasksPageIsOpenListsTheNewDaysTasks) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    ASSERT_TRUE(OpenAndSettle("TaskView"));
    auto* tasks = UIManager::Instance()->GetView<Chaatara::Game::TaskView>("TaskView");
    ASSERT_NE(tasks, nullptr);
    Orlenta::LoopScrollList* list = tasks->_taskList.Get();
    ASSERT_NE(list, nullptr);
    auto pageIds = [] {
        std::vector<int32_t> ids;
        for (const ::TaskItemData* t : Chaatara::Game::TaskPageList()) ids.push_back(t->id());
        return ids;
    };
    const std::vector<int32_t> before = pageIds();
    // The draw is random: new days until it draws other tasks.
    for (int day = 0; day < 20 && pageIds() == before; ++day) {
        Orlenta::GameEvent::Instance()->TriggerEvent(Orlenta::GameEventType::DayRefresh, false);
        for (int f = 0; f < 3; ++f) eng->RunFrame();
    }
    const std::vector<int32_t> after = pageIds();
    ASSERT_NE(after, before);
    EXPECT_EQ(Orlenta::ScrollDataCount(list->DataList()), static_cast<int>(after.size()));
    const auto cells = list->DisplayedItems();
    ASSERT_FALSE(cells.empty());
    for (Orlenta::LoopScrollItem* cell : cells) {
        auto* row = dynamic_cast<Chaatara::Game::ComTaskItem*>(cell);
        ASSERT_NE(row, nullptr);
        ASSERT_GE(row->index, 0);
        ASSERT_LT(row->index, static_cast<int>(after.size()));
        EXPECT_EQ(row->_taskID, after[static_cast<size_t>(row->index)]) << "row " << row->index;
    }
}

TEST_F(ScreensBootTest, ALanguagePickedWhileTheTasksScreenIsOpenReTextsItsRows) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    ASSERT_TRUE(OpenAndSettle("TaskView"));
    auto* tasks = UIManager::Instance()->GetView<Chaatara::Game::TaskView>("TaskView");
    ASSERT_NE(tasks, nullptr);
    // Each shown label under the tasks screen, by its path, with its text.
    auto shownTexts = [this] {
        std::vector<std::string> out;
        engine::Node* root = Root("TaskView");
        std::vector<engine::Label*> labels;
        if (root) root->GetComponentsInChildren<engine::Label>(labels, false);
        for (engine::Label* label : labels) {
            std::string path;
            for (engine::Node* n = label->GetNode(); n && n != root; n = n->Parent())
                path = "/" + n->Name() + path;
            out.push_back(path + " \"" + label->Text() + "\"");
        }
        return out;
    };
    for (int32_t page : {0, 1}) {
        SCOPED_TRACE("page " + std::to_string(page));
        SetLanguage(ELanguage::en);
        tasks->OnPageChanged(page);
        for (int f = 0; f < 3; ++f) eng->RunFrame();
        Orlenta::LoopScrollList* list = (page == 0 ? tasks->_taskList : tasks->_achievementList).Get();
        ASSERT_NE(list, nullptr);
        ASSERT_FALSE(list->DisplayedItems().empty());
        const std::vector<std::string> english = shownTexts();
        SetLanguage(ELanguage::hi);
        const std::vector<std::string> changed = shownTexts();
        tasks->OnPageChanged(page);
        for (int f = 0; f < 3; ++f) eng->RunFrame();
        const std::vector<std::string> filled = shownTexts();
        EXPECT_NE(filled, english);
        EXPECT_EQ(changed, filled);
    }
    SetLanguage(ELanguage::en);
}

}  // namespace

namespace {

TEST_F(ScreensBootTest, MainViewShowsTheRecordAndFollowsItsChanges) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    ASSERT_TRUE(OpenAndSettle("MainView"));
    auto* view = UIManager::Instance()->GetView<Chaatara::Game::MainView>("MainView");
    ASSERT_NE(view, nullptr);
    // Nothing best yet: the all-time blocks are faded, their badges off, their texts blank.
    EXPECT_EQ(view->_txtTotalBestRevenue->Text(), " ");
    EXPECT_FLOAT_EQ(view->_canvasGroupTotalBestRevenue->alpha, 0.51f);
    EXPECT_FALSE(view->_imgGroupTotalBestRevenue->Enabled());

    ::RecordData* r = RecordManager::Instance()->RecordData();
    ASSERT_NE(r, nullptr);
    r->set_curday(7);
    r->set_todaybestrevenue(320);
    r->set_todaycustomer(12);
    r->set_totalcustomer(40);
    r->set_totalbestrevenue(1234567);
    r->set_todayplaytime(3600 + 125);             // an hour, 2:05
    r->set_totalplaytime(86400 + 3600 + 60 + 1);  // a day, an hour, a minute and a second
    RecordManager::Instance()->RefreshRecordData();
    EXPECT_EQ(view->_txtToday->Text(), "7");
    EXPECT_EQ(view->_txtTodayBestRevenue->Text(), "320");
    EXPECT_EQ(view->_txtTodayCustomer->Text(), "12");
    EXPECT_EQ(view->_txtTotalCustomer->Text(), "40");
    // Numbers are written out whole and grouped.
    EXPECT_EQ(view->_txtTotalBestRevenue->Text(), "1,234,567");
    EXPECT_FLOAT_EQ(view->_canvasGroupTotalBestRevenue->alpha, 1.0f);
    EXPECT_TRUE(view->_imgGroupTotalBestRevenue->Enabled());
    EXPECT_EQ(view->_txtTotalBestFavorable->Text(), " ");
    // Play times keep their hours: today in minutes, the total in hours.
    EXPECT_EQ(view->_txtTodayTimeMin->Text(), "62");
    EXPECT_EQ(view->_txtTodayTimeSec->Text(), "05");
    EXPECT_EQ(view->_txtTotalTimeHour->Text(), "25");
    EXPECT_EQ(view->_txtTotalTimeMin->Text(), "01");
    EXPECT_EQ(view->_txtTotalTimeSec->Text(), "01");

    // Progress shares are kept by the managers and shown: claimed over all achievements.
    const auto achievements = TaskManager::Instance()->GetTaskList(TaskManager::ETaskType::Achievement);
    ASSERT_GE(achievements.size(), 2u);
    // The tasks button carries a red dot exactly while a reward waits.
    ASSERT_NE(view->_taskBadge.Get(), nullptr);
    EXPECT_FALSE(view->_taskBadge->ActiveSelf());
    achievements[0]->set_status(::TaskItemData::WaitReward);
    Orlenta::GameEvent::Instance()->TriggerEvent(Orlenta::GameEventType::TaskUpdate);
    EXPECT_TRUE(view->_taskBadge->ActiveSelf());
    TaskManager::Instance()->GetTaskReward(achievements[0]->id());
    EXPECT_FALSE(view->_taskBadge->ActiveSelf());
    EXPECT_EQ(view->_txtAchievementProgress->Text(), "1/" + std::to_string(achievements.size()));
    EXPECT_EQ(view->_txtManageProgress->Text(), "0%");

    // The reset button asks first: cancelling, a tap beside the window and
    // the back key keep the record; confirming starts it afresh and the screen follows.
    const std::string day = view->_txtToday->Text();
    ASSERT_NE(day, "0");
    using Chaatara::Game::ConfirmWindow;
    auto ask = [&] {
        view->_btnRecordReset->Press();
        EXPECT_TRUE(OpenAndSettle(ConfirmWindow::kName));
        return UIManager::Instance()->GetView<ConfirmWindow>(ConfirmWindow::kName);
    };
    const std::vector<std::function<void(ConfirmWindow*)>> keeps = {
        [](ConfirmWindow* w) { w->_btnCancel->Press(); },
        [](ConfirmWindow* w) { w->GetNode()->SendMessage("CloseSelf"); },
        [](ConfirmWindow*) { UIManager::Instance()->HandleBackKey(); },
    };
    for (const auto& keep : keeps) {
        ConfirmWindow* window = ask();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->_txtMessage->Text(),
                  Orlenta::LanguageUtility::GetLocalText("ui_confirm_reset_message"));
        keep(window);
        for (int i = 0; i < 30; ++i) eng->RunFrame();
        EXPECT_FALSE(UIManager::Instance()->IsOpen(ConfirmWindow::kName));
        EXPECT_EQ(view->_txtToday->Text(), day);
        // The action went with the window: pressing its button now does nothing.
        window->_btnConfirm->Press();
        EXPECT_EQ(view->_txtToday->Text(), day);
    }
    ConfirmWindow* window = ask();
    ASSERT_NE(window, nullptr);
    window->_btnConfirm->Press();
    EXPECT_EQ(view->_txtToday->Text(), "0");
    EXPECT_EQ(view->_txtTotalBestRevenue->Text(), " ");
    EXPECT_EQ(view->_txtAchievementProgress->Text(), "1/" + std::to_string(achievements.size()));
}

TEST_F(ScreensBootTest, SettingsShowTheStoreCopyTheIdAndOpenThePages) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    SettingManager::Instance()->SetBGM(false);
    SettingManager::Instance()->SetEffectSound(true);
    ASSERT_TRUE(OpenAndSettle("SettingView"));
    auto* view = UIManager::Instance()->GetView<Chaatara::Game::SettingView>("SettingView");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->_toggleBGM->IsOn());
    EXPECT_TRUE(view->_toggleSound->IsOn());
    EXPECT_FALSE(SettingManager::Instance()->BGM());  // showing it changed nothing

    view->_toggleBGM->SetIsOn(true);
    EXPECT_TRUE(SettingManager::Instance()->BGM());
    view->_toggleVibration->SetIsOn(false);
    EXPECT_FALSE(SettingManager::Instance()->Vibration());
    view->_toggleVibration->SetIsOn(true);
    // "Tap to move" is off until the player turns it on here.
    EXPECT_FALSE(view->_toggleTapToMove->IsOn());
    view->_toggleTapToMove->SetIsOn(true);
    EXPECT_TRUE(SettingManager::Instance()->TapToMove());
    view->_toggleTapToMove->SetIsOn(false);

    const std::string uid = view->_txtUID->Text();
    EXPECT_EQ(uid.size(), 10u);
    engine::Services::SetClipboardText("");
    auto hint = [&] { return view->_txtCopyHint->GetNode()->GetComponent<engine::Label>()->Text(); };
    EXPECT_EQ(hint(), Orlenta::LanguageUtility::GetLocalText("ui_setting_copy_hint"));
    view->_btnUID->Press();
    EXPECT_EQ(engine::Services::GetClipboardText(), uid);
    // The copy is confirmed under the id, until the screen opens again.
    EXPECT_EQ(hint(), Orlenta::LanguageUtility::GetLocalText("ui_setting_copied"));
    // No store page is set: "Rate us" is not offered.
    EXPECT_FALSE(view->_btnFavourite->GetNode()->ActiveSelf());

    std::vector<std::string> opened;
    engine::Services::SetOpenUrlHandler([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    view->_btnTerm->Press();
    view->_btnPrivacy->Press();
    view->_btnContact->Press();  // no feedback form yet: nothing opens, nothing fails
    engine::Services::SetOpenUrlHandler({});
    ASSERT_EQ(opened.size(), 2u);
    for (const std::string& url : opened) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_NE(opened[0], opened[1]);
    EXPECT_TRUE(Find("打开网页失败").empty());

    view->_closeBtn->Press();
    EXPECT_TRUE(RunUntil([] { return !UIManager::Instance()->IsOpen("SettingView"); }, 120));
}

}  // namespace

namespace {

// The loading bar follows the progress and fills once while shown: a later,
// smaller progress (the scene load after the preload) never sends it back;
// a new open starts again at 0.
TEST_F(ScreensBootTest, TheLoadingBarFillsOnceWhileShown) {
    ASSERT_TRUE(
        RunUntil([] { return UIManager::HasInstance() && UIManager::Instance()->IsOpen("MainView"); }));
    ASSERT_TRUE(OpenAndSettle("LoadingView"));
    auto* view = UIManager::Instance()->GetView<LoadingView>("LoadingView");
    ASSERT_NE(view, nullptr);
    auto progress = [&](float v) {
        Orlenta::GameEvent::Instance()->TriggerEvent(Orlenta::GameEventType::UpdateLoadingViewProgress, v);
        return view->Progress();
    };
    EXPECT_FLOAT_EQ(progress(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(progress(0.6f), 0.6f);
    EXPECT_FLOAT_EQ(progress(0.2f), 0.6f);
    EXPECT_FLOAT_EQ(progress(1.0f), 1.0f);
    UIManager::Instance()->Close("LoadingView");
    for (int i = 0; i < 30; ++i) eng->RunFrame();
    ASSERT_TRUE(OpenAndSettle("LoadingView"));
    EXPECT_FLOAT_EQ(view->Progress(), 0.0f);
}

}  // namespace
