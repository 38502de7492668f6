#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "GameModel.pb.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/LoopScrollItem.h"
#include "framework/ui/LoopScrollList.h"
#include "framework/ui/UISubView.h"
#include "framework/ui/UIView.h"
#include "game/config/PropExchange.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

class ComItemCount;

// The first item of a task's reward group; none when the task has no row,
// no group, or a group without items.
std::optional<cfg::prop::PropExchange> FirstTaskReward(int32_t taskID);
// Every item of a task's reward group, in the group's order; empty when
// FirstTaskReward has none.
std::vector<cfg::prop::PropExchange> TaskRewards(int32_t taskID);
// The rows of the tasks page: the daily tasks drawn today (status other than
// WaitStart), then the daily progress tasks.
std::vector<::TaskItemData*> TaskPageList();
// Whole minutes from now to the next local midnight.
int64_t MinutesToMidnight();

// One row of the tasks page.
class ComTaskItem : public Orlenta::LoopScrollItem {
public:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _txtDesc;
    engine::Ref<engine::Image> _started;
    engine::Ref<engine::Slider> _progress;
    engine::Ref<engine::Label> _txtProgress;
    engine::Ref<engine::Button> _btnClaim;
    engine::Ref<ComItemCount> _rewards;
    engine::Ref<engine::Node> _finishEffect;
    int32_t _taskID = 0;
    Orlenta::EventSubscriptions _listening;  // while enabled
    // The slots for the reward's second and later items, shown beside `_rewards`.
    std::vector<engine::Ref<ComItemCount>> _moreRewards;

    void UpdateData(const std::any& data) override;
    void ShowTask(int32_t taskID);
    void OnTaskUpdate();
    void OnClaimTask();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(engine::FieldVisitor& v);
};

// One row of the achievements page.
class ComAchievementItem : public Orlenta::LoopScrollItem {
public:
    engine::Ref<engine::Label> _txtDesc;
    engine::Ref<engine::Label> _txtProgress;
    engine::Ref<engine::Slider> _sliderProgress;
    engine::Ref<ComItemCount> _reward;
    engine::Ref<engine::Button> _btnClaim;
    engine::Ref<engine::Node> _finishedEffect;
    int32_t _achievementID = 0;
    // The slots for the reward's second and later items, shown beside `_reward`.
    std::vector<engine::Ref<ComItemCount>> _moreRewards;
    Orlenta::EventSubscriptions _listening;  // while enabled

    void UpdateData(const std::any& data) override;
    void ShowAhcievement(int32_t achievementID);
    void OnTaskUpdate();
    void OnClaim();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(engine::FieldVisitor& v);
};

// The weekly progress task: its bar, reward and the countdown to midnight,
// refreshed every minute while shown.
class ComWeeklyTaskBar : public Orlenta::UISubView {
public:
    engine::Ref<engine::Slider> _weeklyProgress;
    engine::Ref<engine::Node> _completedParent;
    engine::Ref<engine::Button> _claimBtn;
    engine::Ref<ComItemCount> _rewardItem;
    engine::Ref<ComItemCount> _rewardItemCompleted;
    // The slots for the reward's second and later props, beside each of the two above.
    std::vector<engine::Ref<ComItemCount>> _moreRewards;
    std::vector<engine::Ref<ComItemCount>> _moreRewardsCompleted;
    engine::Ref<engine::Image> _finishFlag;
    engine::Ref<engine::Label> _txtCountDownHour;
    engine::Ref<engine::Label> _txtCountDownMin;
    std::vector<int32_t> _progressValues;
    int32_t _timerID = 0;
    // The weekly task's goal in words: its localized description, which
    // follows the player's language.
    engine::Ref<engine::Label> _txtGoal;

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnAddListener() override;

    void ShowWeeklyTaskProgress();
    void ShowCountDown(float delta);
    void GetWeeklyTaskReward();
    void OnTaskUpdate();
    void Describe(engine::FieldVisitor& v);
};

// Completed achievements out of all.
class ComAchievementBar : public Orlenta::UISubView {
public:
    engine::Ref<engine::Label> _txtProgressValue;
    engine::Ref<engine::Label> _txtProgressMax;

    void OnOpen() override;
    void OnClose() override;
    void OnAddListener() override;

    void ShowAchievementProgress();
    void OnTaskUpdate();
    void Describe(engine::FieldVisitor& v);
};

// The tasks screen: the daily tasks page and the achievements page.
class TaskView : public Orlenta::UIView {
public:
    engine::Ref<Orlenta::LoopScrollList> _taskList;
    engine::Ref<Orlenta::LoopScrollList> _achievementList;
    engine::Ref<engine::Node> weeklyTask;
    engine::Ref<engine::Node> achievement;
    std::vector<engine::Ref<engine::Toggle>> _tagList;
    engine::Ref<engine::Button> _btnClose;

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnClose() override;
    void OnAddListener() override;
    // A new day draws other daily tasks: the tasks page, when shown, lists them.
    void OnDayRefresh(bool newWeek);
    // The rows' descriptions are texts of the language they were filled in:
    // the rows shown are filled again where they stand.
    void OnLanguageChange() override;
    void CloseSelf() override;
    // 0: tasks, 1: achievements; any other page hides both.
    void OnPageChanged(int32_t page);
    int32_t Page() const { return _page; }
    void Describe(engine::FieldVisitor& v);

private:
    int32_t _page = 0;
};

}  // namespace Chaatara::Game
