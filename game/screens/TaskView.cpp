/*
 * Draws the tasks screen and lets the player claim rewards. TaskView picks a page, asks
 * TaskManager for its tasks, puts the claimable ones first and hands them to a scrolling list,
 * whose rows receive one task each. Rows and bars keep ids or nothing at all and look the task up
 * again whenever they draw, combining its progress with the config row of the same id. A
 * TaskUpdate event makes each listening row or bar redraw itself, while the order of the rows
 * changes only when TaskView fills the list again.
 */
#include "game/screens/TaskView.h"

#include <algorithm>
#include <string>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "engine/platform/Clock.h"
#include "engine/render/ClipAnimation.h"
#include "engine/ui/RecyclingList.h"
#include "framework/GameEvent.h"
#include "framework/LanguageUtility.h"
#include "framework/TimerManager.h"
#include "framework/ui/OnClick.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UITextLocalize.h"
#include "game/data/DateManager.h"
#include "game/data/GameConstant.h"
#include "game/manage/ManageSupport.h"
#include "game/manage/TaskManager.h"
#include "game/screens/ComPropCount.h"
#include "game/screens/CountText.h"
#include "game/screens/ViewRefs.h"

namespace Chaatara::Game {

namespace {

using Orlenta::GameEvent;
using Orlenta::GameEventType;
using ETaskStatus = TaskManager::ETaskStatus;
using ETaskType = TaskManager::ETaskType;

// The maximum is set first so that the value meets the new range, not the one left by the task
// drawn before. Setting it without notifying keeps a redraw from looking like player input.
void SetSlider(const engine::Ref<engine::Slider>& slider, float max, float value) {
    if (engine::Slider* s = slider.Get()) {
        s->maxValue = max;
        s->SetValueWithoutNotify(value);
    }
}

// Null both when the config tables are not available and when no row has this id, so callers need
// a single test.
const cfg::Task* TaskRow(int32_t id) {
    const auto tables = Chaatara::Manage::CurrentTables();
    return tables ? tables->TbTask().GetOrDefault(id) : nullptr;
}

::TaskItemData* FindTask(int32_t id) {
    return TaskManager::HasInstance() ? TaskManager::Instance()->GetTask(id) : nullptr;
}

// A reward shows each of its items: the first in `first`, the next ones in
// `more`; a slot without an item hides.
void ShowRewards(const engine::Ref<ComItemCount>& first, const std::vector<engine::Ref<ComItemCount>>& more,
                 int32_t taskID, bool visible) {
    const std::vector<cfg::prop::PropExchange> items = TaskRewards(taskID);
    // Runs once more than `more` has slots, because index 0 is `first`: with two extra slots i
    // goes 0, 1, 2 and reads more[0] and more[1] for the last two. Items beyond the slots are not
    // shown.
    for (size_t i = 0; i <= more.size(); ++i) {
        ComItemCount* w = (i == 0 ? first : more[i - 1]).Get();
        // An unset slot still uses up its index. If more[0] is unset, the second item is left out
        // and the third still goes to more[1].
        if (!w) continue;
        w->GetNode()->SetActive(visible && i < items.size());
        // The item is filled in even when `visible` is false, so a hidden slot already holds the
        // right content; only slots past the end of the reward keep their old one.
        if (i < items.size()) w->ShowItem(items[i].Id, items[i].Count);
    }
}

// The world position of a button, for the fly effect's start.
engine::Vec3 WorldPosition(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.Get();
    return b ? b->GetNode()->Position() : engine::Vec3{};
}

// The node is activated before its clip is triggered, so that the animation starts on an active
// node. A node without a clip is just shown.
void PlayFinish(const engine::Ref<engine::Node>& effect) {
    engine::Node* n = effect.Get();
    if (!n) return;
    n->SetActive(true);
    if (auto* clip = n->GetComponent<engine::ClipAnimation>()) clip->SetTrigger("Play");
}

// Raises the fly effect of every prop of the task's reward, from the claim
// button, before the reward is paid: each counter then counts its part up as
// the props land on it.
void FlyReward(int32_t taskID, const engine::Ref<engine::Button>& from) {
    const ::TaskItemData* task = FindTask(taskID);
    // The status must still be WaitReward here, which is why the claim handlers call this before
    // GetTaskReward. Called for any other status, it raises nothing.
    if (!task || task->status() != ::TaskItemData::WaitReward) return;  // nothing to pay
    for (const auto& item : TaskRewards(taskID))
        GameEvent::Instance()->Raise<GameEventType::ShowPropFly>(item.Id, WorldPosition(from));
}

// Puts the text of `key` on `label`; a label with its own localizer keeps
// following the language.
void ShowLocalized(const engine::Ref<engine::Label>& label, const std::string& key) {
    engine::Label* l = label.Get();
    if (!l) return;
    if (auto* localize = l->GetNode()->GetComponent<Orlenta::UITextLocalize>()) {
        localize->key = key;
        localize->OnChangeLanguage();
    } else {
        // An empty key clears the label instead of being looked up as a text. Text set on this
        // path is fixed in the current language until the next call.
        l->SetText(key.empty() ? std::string() : Orlenta::LanguageUtility::GetLocalText(key));
    }
}

std::string ProgressText(int32_t progress, int32_t num) {
    return FormatProgress(progress, num);
}

}  // namespace

// A Reward of 0 in the task row means no reward group, so it is never looked up. A group id
// without a row gives the same empty result as a group without items.
std::optional<cfg::prop::PropExchange> FirstTaskReward(int32_t taskID) {
    const cfg::Task* row = TaskRow(taskID);
    if (!row || row->Reward == 0) return std::nullopt;
    const auto tables = Chaatara::Manage::CurrentTables();
    const cfg::DropGroup* group = tables ? tables->TbDropGroup().GetOrDefault(row->Reward) : nullptr;
    if (!group || group->Items.empty()) return std::nullopt;
    return group->Items.front();
}

// Returns a copy of the group's items, so the caller can keep the list without depending on the
// config tables.
std::vector<cfg::prop::PropExchange> TaskRewards(int32_t taskID) {
    const cfg::Task* row = TaskRow(taskID);
    if (!row || row->Reward == 0) return {};
    const auto tables = Chaatara::Manage::CurrentTables();
    const cfg::DropGroup* group = tables ? tables->TbDropGroup().GetOrDefault(row->Reward) : nullptr;
    return group ? group->Items : std::vector<cfg::prop::PropExchange>{};
}

// Rows whose reward waits come first, the others keep their order.
std::vector<::TaskItemData*> ClaimableFirst(std::vector<::TaskItemData*> list) {
    // A stable partition keeps the order inside both halves: for A running, B waiting, C
    // completed, D waiting the result is B, D, A, C. The list is taken by value, so the caller's
    // own vector is not reordered. A null entry counts as not claimable.
    std::stable_partition(list.begin(), list.end(), [](const ::TaskItemData* t) {
        return t && t->status() == ::TaskItemData::WaitReward;
    });
    return list;
}

std::vector<::TaskItemData*> TaskPageList() {
    if (!TaskManager::HasInstance()) return {};
    TaskManager* tm = TaskManager::Instance();
    std::vector<::TaskItemData*> list;
    // Daily tasks still in WaitStart were not drawn for today and are left out; the daily progress
    // tasks that follow are taken whatever their status.
    for (::TaskItemData* task : tm->GetTaskList(ETaskType::Daily))
        if (task->status() != ::TaskItemData::WaitStart) list.push_back(task);
    for (::TaskItemData* task : tm->GetTaskList(ETaskType::DailyProgress)) list.push_back(task);
    return list;
}

int64_t MinutesToMidnight() {
    // The countdown is in clock ticks, and the division drops the started minute: 90 seconds left
    // give 1, and 59 seconds give 0. A countdown of zero or below also gives 0, never a negative
    // number.
    const int64_t left = DateManager::NextDayCountdown();
    return left > 0 ? left / engine::Clock::kTicksPerMinute : 0;
}

// ---- ComTaskItem

void ComTaskItem::OnCreate() {
    LoopScrollItem::OnCreate();
    // The handler reads _taskID at the moment of the tap, so one subscription keeps working when
    // the row is given another task.
    Orlenta::OnClick(_btnClaim, this, [this] { OnClaimTask(); });
}

void ComTaskItem::OnEnable() {
    LoopScrollItem::OnEnable();
    // Listens only while enabled, so a disabled row does no redrawing. OnDisable ends the
    // subscription before the base class runs.
    _listening.Listen<GameEventType::TaskUpdate>(this, &ComTaskItem::OnTaskUpdate);
}

void ComTaskItem::OnDisable() {
    _listening.EndAll();
    LoopScrollItem::OnDisable();
}

void ComTaskItem::UpdateData(const std::any& data) {
    LoopScrollItem::UpdateData(data);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type
    // must match exactly: the lists have to hand over a non-const TaskItemData pointer, as
    // TaskPageList and GetTaskList do.
    const auto* task = std::any_cast<::TaskItemData*>(&data);
    // Only the id is kept. Later redraws find the task through TaskManager, so the row never holds
    // a pointer to task data that may have been replaced. Id 0 stands for no task.
    _taskID = task && *task ? (*task)->id() : 0;
    ShowTask(_taskID);
}

void ComTaskItem::OnTaskUpdate() {
    ShowTask(_taskID);
}

// Redraws the whole row from the config row and the live task, so it serves both new data and
// TaskUpdate. If either is absent it returns before touching any widget.
void ComTaskItem::ShowTask(int32_t taskID) {
    const cfg::Task* row = TaskRow(taskID);
    const ::TaskItemData* task = taskID != 0 ? FindTask(taskID) : nullptr;
    if (!row || !task) return;
    const auto status = task->status();
    SetActive(_btnClaim, status == ::TaskItemData::WaitReward);
    SetActive(_finishEffect, status == ::TaskItemData::Compeleted);
    // A finished row keeps its icon beside the done stamp.
    if (engine::Image* icon = _icon.Get()) GetIconToImage(icon, row->Icon);
    SetText(_txtDesc, Orlenta::LanguageUtility::GetLocalText(row->Desc));
    // Despite its name, this image shows while there is no progress yet and goes away with the
    // first step.
    if (engine::Image* started = _started.Get()) started->SetEnabled(task->progress() <= 0);
    SetSlider(_progress, static_cast<float>(row->Num), static_cast<float>(task->progress()));
    SetText(_txtProgress, ProgressText(task->progress(), row->Num));
    // The reward shows in every status except WaitReward, when the claim button is active instead.
    // The comparison relies on the statuses before WaitReward having smaller enum values.
    ShowRewards(_rewards, _moreRewards, taskID,
                status == ::TaskItemData::Compeleted || status < ::TaskItemData::WaitReward);
}

// The order matters: FlyReward has to see the task still waiting for its reward, and only then is
// the reward paid. PlayFinish comes last and activates the effect node itself, so it doesn't
// depend on a redraw having done so.
void ComTaskItem::OnClaimTask() {
    if (_taskID == 0) return;
    FlyReward(_taskID, _btnClaim);
    TaskManager::Instance()->GetTaskReward(_taskID);
    PlayFinish(_finishEffect);
}

void ComTaskItem::Describe(engine::FieldVisitor& v) {
    LoopScrollItem::Describe(v);
    v.Field("_icon", _icon);
    v.Field("_txtDesc", _txtDesc);
    v.Field("_started", _started);
    v.Field("_progress", _progress);
    v.Field("_txtProgress", _txtProgress);
    v.Field("_btnClaim", _btnClaim);
    v.Field("_rewards", _rewards);
    v.Field("_finishEffect", _finishEffect);
    v.Field("_moreRewards", _moreRewards);
}

// ---- ComAchievementItem

void ComAchievementItem::OnCreate() {
    LoopScrollItem::OnCreate();
    Orlenta::OnClick(_btnClaim, this, [this] { OnClaim(); });
}

void ComAchievementItem::OnEnable() {
    LoopScrollItem::OnEnable();
    _listening.Listen<GameEventType::TaskUpdate>(this, &ComAchievementItem::OnTaskUpdate);
}

void ComAchievementItem::OnDisable() {
    _listening.EndAll();
    LoopScrollItem::OnDisable();
}

// Works like ComTaskItem::UpdateData: a wrong type or a null task gives id 0, and only the id is
// kept for later redraws.
void ComAchievementItem::UpdateData(const std::any& data) {
    LoopScrollItem::UpdateData(data);
    const auto* task = std::any_cast<::TaskItemData*>(&data);
    _achievementID = task && *task ? (*task)->id() : 0;
    ShowAhcievement(_achievementID);
}

void ComAchievementItem::OnTaskUpdate() {
    ShowAhcievement(_achievementID);
}

void ComAchievementItem::ShowAhcievement(int32_t achievementID) {
    const cfg::Task* row = TaskRow(achievementID);
    const ::TaskItemData* task = achievementID != 0 ? FindTask(achievementID) : nullptr;
    if (!row || !task) return;
    const auto status = task->status();
    SetText(_txtDesc, Orlenta::LanguageUtility::GetLocalText(row->Desc));
    SetSlider(_sliderProgress, static_cast<float>(row->Num), static_cast<float>(task->progress()));
    SetText(_txtProgress, ProgressText(task->progress(), row->Num));
    // Unlike a row of the tasks page, the reward stays hidden once the achievement is completed;
    // it shows only before WaitReward.
    ShowRewards(_reward, _moreRewards, achievementID, status < ::TaskItemData::WaitReward);
    SetActive(_btnClaim, status == ::TaskItemData::WaitReward);
    SetActive(_finishedEffect, status == ::TaskItemData::Compeleted);
}

void ComAchievementItem::OnClaim() {
    if (_achievementID == 0) return;
    // Raised before GetTaskReward for the same reason as in ComTaskItem::OnClaimTask: afterwards
    // the task may no longer be waiting.
    FlyReward(_achievementID, _btnClaim);
    TaskManager::Instance()->GetTaskReward(_achievementID);
    PlayFinish(_finishedEffect);
}

void ComAchievementItem::Describe(engine::FieldVisitor& v) {
    LoopScrollItem::Describe(v);
    v.Field("_txtDesc", _txtDesc);
    v.Field("_txtProgress", _txtProgress);
    v.Field("_sliderProgress", _sliderProgress);
    v.Field("_reward", _reward);
    v.Field("_btnClaim", _btnClaim);
    v.Field("_finishedEffect", _finishedEffect);
    v.Field("_moreRewards", _moreRewards);
}

// ---- ComWeeklyTaskBar

void ComWeeklyTaskBar::OnInit() {
    UISubView::OnInit();
    Orlenta::OnClick(_claimBtn, this, [this] { GetWeeklyTaskReward(); });
}

void ComWeeklyTaskBar::OnAddListener() {
    UISubView::OnAddListener();
    _listening.Listen<GameEventType::TaskUpdate>(this, &ComWeeklyTaskBar::OnTaskUpdate);
}

void ComWeeklyTaskBar::OnOpen() {
    UISubView::OnOpen();
    ShowWeeklyTaskProgress();
    // A timer id of 0 means none is running. The test keeps a second OnOpen without an OnClose
    // between them from starting another timer and losing the id of the first.
    if (_timerID == 0 && Orlenta::TimerManager::HasInstance()) {
        engine::Ref<ComWeeklyTaskBar> self(this);
        _timerID = Orlenta::TimerManager::Instance()->StartTimer(
            0, 0, 60,
            [self](float dt) {
                // The callback goes through a reference and tests it, so a tick that arrives after
                // the bar is gone does nothing.
                if (ComWeeklyTaskBar* bar = self.Get()) bar->ShowCountDown(dt);
            },
            nullptr, nullptr, engine::Ref<engine::Object>(this));
    }
}

void ComWeeklyTaskBar::OnClose() {
    UISubView::OnClose();
    if (_timerID != 0 && Orlenta::TimerManager::HasInstance())
        Orlenta::TimerManager::Instance()->StopTimer(_timerID);
    // Cleared even when the timer manager no longer exists, because OnOpen starts a timer only if
    // the id is 0.
    _timerID = 0;
}

void ComWeeklyTaskBar::OnTaskUpdate() {
    ShowWeeklyTaskProgress();
}

// Redraws everything on the bar, the countdown included. Without a task the slider is left alone,
// but the goal, rewards and button are still set.
void ComWeeklyTaskBar::ShowWeeklyTaskProgress() {
    const int32_t id = GameConstant::Task::WeeklyProgressID;
    const ::TaskItemData* task = FindTask(id);
    // The empty test also protects the back() calls below, which need at least one position.
    if (task && !_progressValues.empty()) {
        // Done (due or claimed) the bar is full whatever the positions say.
        const bool done = task->status() >= ::TaskItemData::WaitReward;
        // A negative progress is raised to 0 before the cast; cast directly it would become a huge
        // index and fill the bar.
        const size_t at = task->progress() < 0 ? 0 : static_cast<size_t>(task->progress());
        // Progress is an index into the positions, not the position itself. With positions 0, 20,
        // 50, 100 the maximum is 100: progress 1 puts the slider at 20, progress 2 at 50, and
        // progress 3 or more at 100.
        const int32_t value =
            done || at >= _progressValues.size() ? _progressValues.back() : _progressValues[at];
        SetSlider(_weeklyProgress, static_cast<float>(_progressValues.back()), static_cast<float>(value));
    }
    const cfg::Task* row = TaskRow(id);
    ShowLocalized(_txtGoal, row ? row->Desc : std::string());
    // A missing task is treated as not started: the reward shows, the claim button can't be
    // pressed and the finish flag is hidden.
    const auto status = task ? task->status() : ::TaskItemData::WaitStart;
    ShowRewards(_rewardItem, _moreRewards, id, status < ::TaskItemData::WaitReward);
    // This second set is asked to show in every status, while the first one hides from WaitReward
    // on.
    ShowRewards(_rewardItemCompleted, _moreRewardsCompleted, id, true);
    SetActive(_completedParent, status == ::TaskItemData::WaitReward);
    if (engine::Button* b = _claimBtn.Get()) b->SetInteractable(status == ::TaskItemData::WaitReward);
    SetActive(_finishFlag, status == ::TaskItemData::Compeleted);
    ShowCountDown(0);
}

// The elapsed time is ignored. Each call works from the current time to midnight, so late or
// skipped ticks add up to no error, and ShowWeeklyTaskProgress can pass 0.
void ComWeeklyTaskBar::ShowCountDown(float) {
    const int64_t minutes = MinutesToMidnight();
    // Hours and minutes go to separate labels without leading zeros: 125 minutes show as "2" and
    // "5".
    SetText(_txtCountDownHour, std::to_string(minutes / 60));
    SetText(_txtCountDownMin, std::to_string(minutes % 60));
}

void ComWeeklyTaskBar::GetWeeklyTaskReward() {
    const int32_t id = GameConstant::Task::WeeklyProgressID;
    const ::TaskItemData* task = FindTask(id);
    // Tests the status itself instead of relying on the button being disabled, so a call at any
    // other time neither raises the effect nor asks for payment.
    if (!task || task->status() != ::TaskItemData::WaitReward) return;
    FlyReward(id, _claimBtn);
    TaskManager::Instance()->GetTaskReward(id);
}

void ComWeeklyTaskBar::Describe(engine::FieldVisitor& v) {
    v.Field("_weeklyProgress", _weeklyProgress);
    v.Field("_completedParent", _completedParent);
    v.Field("_claimBtn", _claimBtn);
    v.Field("_rewardItem", _rewardItem);
    v.Field("_rewardItemCompleted", _rewardItemCompleted);
    v.Field("_finishFlag", _finishFlag);
    v.Field("_txtCountDownHour", _txtCountDownHour);
    v.Field("_txtCountDownMin", _txtCountDownMin);
    v.Field("_progressValues", _progressValues);
    v.Field("_txtGoal", _txtGoal);
    v.Field("_moreRewards", _moreRewards);
    v.Field("_moreRewardsCompleted", _moreRewardsCompleted);
}

// ---- ComAchievementBar

void ComAchievementBar::OnOpen() {
    UISubView::OnOpen();
    ShowAchievementProgress();
}

void ComAchievementBar::OnClose() {
    UISubView::OnClose();
}

void ComAchievementBar::OnAddListener() {
    UISubView::OnAddListener();
    _listening.Listen<GameEventType::TaskUpdate>(this, &ComAchievementBar::OnTaskUpdate);
}

void ComAchievementBar::OnTaskUpdate() {
    ShowAchievementProgress();
}

// Counts from the current list on every call, so there is no running total to keep in step. An
// achievement whose reward still waits is not counted as done; it joins the count once its status
// is Compeleted. Without a TaskManager the bar shows 0 of 0.
void ComAchievementBar::ShowAchievementProgress() {
    std::vector<::TaskItemData*> list;
    if (TaskManager::HasInstance()) list = TaskManager::Instance()->GetTaskList(ETaskType::Achievement);
    size_t done = 0;
    for (const ::TaskItemData* task : list)
        if (task->status() == ::TaskItemData::Compeleted) ++done;
    SetText(_txtProgressMax, "/" + FormatNumber(static_cast<int64_t>(list.size())));
    SetText(_txtProgressValue, FormatNumber(static_cast<int64_t>(done)));
}

void ComAchievementBar::Describe(engine::FieldVisitor& v) {
    v.Field("_txtProgressValue", _txtProgressValue);
    v.Field("_txtProgressMax", _txtProgressMax);
}

// ---- TaskView

void TaskView::OnLoad() {
    UIView::OnLoad();
    for (size_t i = 0; i < _tagList.size(); ++i) {
        engine::Toggle* t = _tagList[i].Get();
        if (!t) continue;
        // Captures the index by value, making a toggle's place in _tagList its page number: the
        // first opens tasks, the second achievements. An unset entry is skipped but keeps its
        // number.
        t->onValueChanged.AddListener(this, [this, i](bool on) {
            // Only the toggle that goes on selects a page; the one going off would otherwise bring
            // its own page back.
            if (on) OnPageChanged(static_cast<int32_t>(i));
        });
    }
    Orlenta::OnClick(_btnClose, this, [this] { CloseSelf(); });
}

void TaskView::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
    // The first toggle is set silently and the page is then filled by a direct call. Relying on
    // the event would leave the page unfilled if the toggle was already on, and notifying as well
    // as calling would fill it twice.
    if (!_tagList.empty())
        if (engine::Toggle* t = _tagList.front().Get()) t->SetIsOnWithoutNotify(true);
    OnPageChanged(0);
}

void TaskView::OnClose() {
    UIView::OnClose();
}

void TaskView::OnAddListener() {
    UIView::OnAddListener();
    _listening.Listen<GameEventType::DayRefresh>(this, &TaskView::OnDayRefresh);
}

void TaskView::OnDayRefresh(bool) {
    // The task system, subscribed since the start, has drawn the new day's tasks.
    if (_page == 0) OnPageChanged(0);
}

void TaskView::OnLanguageChange() {
    UIView::OnLanguageChange();
    // Both lists are refreshed, whichever page is showing. The cells are filled again without a
    // new UpdateList, so the order of the rows stays as it was.
    for (const auto& ref : {_taskList, _achievementList})
        if (Orlenta::LoopScrollList* list = ref.Get())
            if (engine::RecyclingList* scroll = list->ScrollRect()) scroll->RefreshCells();
}

// Records the page for OnDayRefresh, switches the two headers and fills the list of the chosen
// page from the current tasks. Calling it again with the same page is how that page is refreshed
// and sorted anew; the other page's list is left untouched.
void TaskView::OnPageChanged(int32_t page) {
    _page = page;
    SetActive(weeklyTask, page == 0);
    SetActive(achievement, page == 1);
    if (page == 0) {
        if (Orlenta::LoopScrollList* list = _taskList.Get()) list->UpdateList(ClaimableFirst(TaskPageList()));
    } else if (page == 1) {
        std::vector<::TaskItemData*> achievements;
        if (TaskManager::HasInstance())
            achievements = TaskManager::Instance()->GetTaskList(ETaskType::Achievement);
        // The local list is moved into ClaimableFirst, which takes its argument by value, so the
        // pointers are not copied. Without a TaskManager an empty list is passed on, which
        // replaces what was listed before.
        if (Orlenta::LoopScrollList* list = _achievementList.Get())
            list->UpdateList(ClaimableFirst(std::move(achievements)));
    }
}

void TaskView::CloseSelf() {
    Orlenta::UIManager::Instance()->Close("TaskView");
}

void TaskView::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_taskList", _taskList);
    v.Field("_achievementList", _achievementList);
    v.Field("weeklyTask", weeklyTask);
    v.Field("achievement", achievement);
    v.Field("_tagList", _tagList);
    v.Field("_btnClose", _btnClose);
}

}  // namespace Chaatara::Game
