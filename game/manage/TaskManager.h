#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "GameModel.pb.h"
#include "framework/GameEvent.h"
#include "framework/Singleton.h"
#include "game/config/TaskEnums.h"

// Tasks and achievements: the state of every task of TbTask in the save
// (TaskData), moved through WaitStart → Progressing → WaitReward →
// Compeleted, progress counted by sub-type, rewards paid through drop
// groups, and the daily and weekly sets renewed on DayRefresh. Indexes the
// very TaskItemData objects of the save.
//
// Progress comes from the bag (every GetProp and UseProp of 1 or more counts
// as GetItem / UseItem with the prop id as param), from finished tasks
// (TaskComplete with the finished task's type as param) and from the working
// day through ReportProgress.
//
// A saved task whose row is gone from TbTask stays in the save as it is: it
// is found by GetTask but is in no list, never counts and is never changed.
class TaskManager : public Orlenta::Singleton<TaskManager> {
public:
    using ETaskStatus = ::TaskItemData::ETaskStatus;
    using ETaskType = cfg::task::ETaskType;
    using ETaskSubType = cfg::task::ETaskSubType;

    // For each TbTask row in file order, a task not started.
    static ::TaskData CreateNewTaskData();

    // Indexes the save's tasks, follows DayRefresh, GetProp and UseProp, and
    // starts the achievements that wait.
    void Init() override;
    // Stops following the events and frees the instance.
    void Dispose() override;

    // The task, or none (with an error line).
    ::TaskItemData* GetTask(int32_t id) const;
    // Tasks in TbTask's file order: of a type; in a status; both; of a type
    // whose status equals an element of `statuses` (once per equal element).
    std::vector<::TaskItemData*> GetTaskList(ETaskType type) const;
    std::vector<::TaskItemData*> GetTaskList(ETaskStatus status) const;
    std::vector<::TaskItemData*> GetTaskList(ETaskType type, ETaskStatus status) const;
    std::vector<::TaskItemData*> GetTaskList(ETaskType type, const std::vector<ETaskStatus>& statuses) const;

    // Starts a task from WaitStart (from any state when forced): progress 0,
    // started now. Raises TaskUpdate.
    void StartTask(int32_t id, bool force = false);
    // Puts a task that is not WaitStart back to WaitStart. No event.
    void CloseTask(int32_t id);
    // Claims the reward of a WaitReward task: Compeleted, then its drop group
    // (if any) is paid. Raises TaskUpdate.
    void GetTaskReward(int32_t id);
    // Adds `num` (1 or more) to every Progressing task of the sub-type whose
    // Param is 0 or `param`; progress stops at the row's Num, which finishes
    // the task. Finished tasks report TaskComplete in turn. Raises TaskUpdate.
    void UpdateTaskProgress(ETaskSubType subType, int32_t num, int32_t param);
    // A progress report from gameplay: amounts below 1 are not reported.
    void ReportProgress(ETaskSubType subType, int32_t param, int32_t amount);

    void RefreshDailyTaskStatus();
    void RefreshWeeklyTaskStatus();
    void RefreshAchievementTask();
    // The daily set every day; the weekly set when the weekly progress task
    // is WaitStart or Compeleted.
    void OnDayRefresh(bool newWeek);

private:
    void OnGetProp(int32_t propId, int32_t amount);
    void OnUseProp(int32_t propId, int32_t amount);
    void Unsubscribe();
    // Reseeds the shared generator from the clock and starts up to `count`
    // WaitStart tasks of `tasks`, each drawn uniformly.
    void StartAtRandom(const std::vector<::TaskItemData*>& tasks, int32_t count);
    // Visits the tasks that have a row, in order.
    template <class Fn>
    void ForEachWithRow(Fn&& fn) const;

    std::unordered_map<int32_t, ::TaskItemData*> _taskDicts;
    // The same tasks in TbTask's file order (those without a row last).
    std::vector<::TaskItemData*> _taskOrder;
    Orlenta::EventSubscriptions _listening;  // from Init to Dispose
};
