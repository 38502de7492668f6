/*
 * Shows the player's records on the main screen and leads on to the game scene, the outside scene,
 * the settings and the tasks. Opening the view fills in the figures and the task badge; later the
 * RecordUpadte and TaskUpdate events run the same refresh methods, which rebuild everything from
 * the managers and keep no copy in the view. Quitting and resetting the record go through
 * ConfirmWindow, with the work itself in the callback passed to it.
 */
#include "game/screens/MainView.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "framework/GameEvent.h"
#include "framework/ui/OnClick.h"
#include "framework/ui/UIManager.h"
#include "game/data/RecordManager.h"
#include "game/flow/SceneUtility.h"
#include "game/manage/TaskManager.h"
#include "game/screens/ConfirmWindow.h"
#include "game/screens/CountText.h"
#include "game/screens/ViewRefs.h"

namespace Chaatara::Game {

namespace {

using Orlenta::GameEvent;
using Orlenta::GameEventType;

void ShowBest(int32_t value, const engine::Ref<engine::Label>& text,
              const engine::Ref<engine::CanvasGroup>& group, const engine::Ref<engine::Image>& image) {
    // Zero counts as no best yet: the text becomes a single space, the group is dimmed and the
    // image is switched off.
    SetText(text, value != 0 ? FormatNumber(value) : std::string(" "));
    if (engine::CanvasGroup* g = group.Get()) g->alpha = value != 0 ? 1.0f : 0.51f;
    if (engine::Image* i = image.Get()) i->SetEnabled(value != 0);
}

}  // namespace

// Gives hours, minutes and seconds, with negative input treated as 0: 3725 becomes "01:02:05".
// Hours are padded to two digits but not capped, so 360005 becomes "100:00:05". The last six
// characters are therefore always ":MM:SS", which RefreshRecord relies on when it cuts the text
// apart.
std::string FormatPlayTime(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                  static_cast<int>((seconds / 60) % 60), static_cast<int>(seconds % 60));
    return buf;
}

void MainView::OnLoad() {
    UIView::OnLoad();
    Orlenta::OnClick(_btnReturn, this, &MainView::OnReturnOutSide);
    Orlenta::OnClick(_btnSetting, this, &MainView::OnClickSetting);
    Orlenta::OnClick(_btnRecordReset, this, &MainView::OnResetRecord);
    Orlenta::OnClick(_btnStartANewDay, this, &MainView::OnStartANewDay);
    Orlenta::OnClick(_btnGoToManage, this, &MainView::OnGoToManage);
    Orlenta::OnClick(_btnTask, this, &MainView::OnClickTask);
}

void MainView::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
    RefreshRecord();
    RefreshTaskBadge();
}

void MainView::RefreshTaskBadge() {
    // Without a TaskManager the badge is hidden, the same as when no task has a reward waiting.
    const bool waiting = TaskManager::HasInstance() &&
                         !TaskManager::Instance()->GetTaskList(::TaskItemData::WaitReward).empty();
    SetActive(_taskBadge, waiting);
}

void MainView::OnAddListener() {
    UIView::OnAddListener();
    // Neither handler takes an argument; each reads the current state from its manager again.
    _listening.Listen<GameEventType::RecordUpadte>(this, &MainView::OnRecordUpadte);
    _listening.Listen<GameEventType::TaskUpdate>(this, &MainView::RefreshTaskBadge);
}

void MainView::OnClose() {
    UIView::OnClose();
}

void MainView::OnRecordUpadte() {
    RefreshRecord();
}

void MainView::RefreshRecord() {
    ::RecordData empty;
    const ::RecordData* found =
        RecordManager::HasInstance() ? RecordManager::Instance()->RecordData() : nullptr;
    // `r` may refer to `empty`, so that object has to live as long as `r` does. With no manager or
    // no record, the view shows the message's default values.
    const ::RecordData& r = found ? *found : empty;
    SetText(_txtToday, std::to_string(r.curday()));
    SetText(_txtManageProgress, FormatPercent(r.manageprogress()));
    // The record keeps the share claimed; the place after the slash shows how
    // many achievements there are, the one before how many of them are claimed.
    size_t total = 0;
    if (TaskManager::HasInstance())
        total = TaskManager::Instance()->GetTaskList(TaskManager::ETaskType::Achievement).size();
    // Adding 0.5 before the cast rounds to the nearest whole number: a share of 0.333 of 30
    // achievements is 9.99, which becomes 10, where a plain cast would give 9. Without a
    // TaskManager the total is 0, and so is the claimed count.
    const auto claimed = static_cast<long long>(r.achievemetnprogress() * static_cast<float>(total) + 0.5f);
    SetText(_txtAchievementProgress, FormatProgress(claimed, static_cast<int64_t>(total)));
    SetText(_txtTodayBestRevenue, FormatNumber(r.todaybestrevenue()));
    SetText(_txtTodayBestFavorable, FormatNumber(r.todaybestfavorable()));
    SetText(_txtTodayCustomer, FormatNumber(r.todaycustomer()));
    SetText(_txtTotalCustomer, FormatNumber(r.totalcustomer()));
    ShowBest(r.totalbestrevenue(), _txtTotalBestRevenue, _canvasGroupTotalBestRevenue,
             _imgGroupTotalBestRevenue);
    ShowBest(r.totalbestfavorable(), _txtTotalBestFavorable, _canvasGroupTotalBestFavorable,
             _imgGroupTotalBestFavorable);
    // Today's time in minutes (an hour and more counts on), the total in
    // hours however many days it spans.
    const std::string today = FormatPlayTime(r.todayplaytime());
    const std::string totalTime = FormatPlayTime(r.totalplaytime());
    char minutes[24];
    // Minutes are computed directly because FormatPlayTime carries them over into hours: 3725
    // seconds must read 62 here, not 02. Negative time is raised to 0, as it is there.
    std::snprintf(minutes, sizeof minutes, "%02lld",
                  static_cast<long long>(std::max<int64_t>(0, r.todayplaytime()) / 60));
    SetText(_txtTodayTimeMin, minutes);
    // The seconds are the same in both forms, so the last two characters can be used: "05" for
    // 3725.
    SetText(_txtTodayTimeSec, today.substr(today.size() - 2));
    // Cut by distance from the end, because the hours can have more than two digits. "100:00:05"
    // has 9 characters: the first 9 - 6 = 3 are the hours, two from position 4 are the minutes,
    // and the last two are the seconds.
    SetText(_txtTotalTimeHour, totalTime.substr(0, totalTime.size() - 6));
    SetText(_txtTotalTimeMin, totalTime.substr(totalTime.size() - 5, 2));
    SetText(_txtTotalTimeSec, totalTime.substr(totalTime.size() - 2));
}

void MainView::OnReturnOutSide() {
    ConfirmWindow::Ask({"ui_confirm_quit_title", "ui_confirm_quit_message", {}, "ui_main_quit", [] {
                            // The engine is looked up when the callback runs, and without a
                            // current one nothing happens.
                            if (engine::Engine* e = engine::Engine::Current()) e->RequestQuit();
                        }});
}

// The back key asks the same question as the return button and is always reported as handled.
bool MainView::OnBackKey() {
    OnReturnOutSide();
    return true;
}

void MainView::OnClickSetting() {
    Orlenta::UIManager::Instance()->Open("SettingView");
}

void MainView::OnResetRecord() {
    ConfirmWindow::Ask({"ui_confirm_reset_title", "ui_confirm_reset_message", {}, "ui_confirm_reset_ok", [] {
                            // The callback captures nothing from the view and doesn't redraw it;
                            // the figures are read again on RecordUpadte or at the next opening.
                            if (RecordManager::HasInstance()) RecordManager::Instance()->ResetRecord();
                        }});
}

void MainView::OnGoToManage() {
    // Unlike OnStartANewDay, this doesn't close MainView itself before changing the scene.
    SceneUtility::EnterOutSideScene();
}

void MainView::OnStartANewDay() {
    // The view is closed first, so its close is already requested when the game scene is entered.
    Orlenta::UIManager::Instance()->Close("MainView");
    SceneUtility::EnterGameScene();
}

void MainView::OnClickTask() {
    Orlenta::UIManager::Instance()->Open("TaskView");
}

// Each reference is given to the visitor under its member name as a string, after the base class's
// fields; a renamed member needs its string looked at too.
void MainView::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_btnReturn", _btnReturn);
    v.Field("_btnSetting", _btnSetting);
    v.Field("_btnStartANewDay", _btnStartANewDay);
    v.Field("_btnGoToManage", _btnGoToManage);
    v.Field("_btnTask", _btnTask);
    v.Field("_txtToday", _txtToday);
    v.Field("_txtManageProgress", _txtManageProgress);
    v.Field("_txtAchievementProgress", _txtAchievementProgress);
    v.Field("_txtTodayBestRevenue", _txtTodayBestRevenue);
    v.Field("_txtTodayBestFavorable", _txtTodayBestFavorable);
    v.Field("_txtTodayCustomer", _txtTodayCustomer);
    v.Field("_txtTotalCustomer", _txtTotalCustomer);
    v.Field("_txtTotalBestRevenue", _txtTotalBestRevenue);
    v.Field("_canvasGroupTotalBestRevenue", _canvasGroupTotalBestRevenue);
    v.Field("_imgGroupTotalBestRevenue", _imgGroupTotalBestRevenue);
    v.Field("_txtTotalBestFavorable", _txtTotalBestFavorable);
    v.Field("_canvasGroupTotalBestFavorable", _canvasGroupTotalBestFavorable);
    v.Field("_imgGroupTotalBestFavorable", _imgGroupTotalBestFavorable);
    v.Field("_txtTodayTimeMin", _txtTodayTimeMin);
    v.Field("_txtTodayTimeSec", _txtTodayTimeSec);
    v.Field("_txtTotalTimeHour", _txtTotalTimeHour);
    v.Field("_txtTotalTimeMin", _txtTotalTimeMin);
    v.Field("_txtTotalTimeSec", _txtTotalTimeSec);
    v.Field("_btnRecordReset", _btnRecordReset);
    v.Field("_taskBadge", _taskBadge);
}

}  // namespace Chaatara::Game
