/*
 * Holds an index of pointers to the save's task items and changes those items in place. Init
 * builds the index and must run before a task can be found. The list queries, and through them
 * progress counting and the renewals, go through ForEachWithRow, which needs the tables. Bag
 * events pass through ReportProgress to UpdateTaskProgress, which may finish tasks that
 * GetTaskReward later pays out. Day changes enter at OnDayRefresh, where a set is closed before a
 * new one is drawn.
 */
#include "game/manage/TaskManager.h"

#include <algorithm>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "game/data/DateManager.h"
#include "game/data/GameConstant.h"
#include "game/data/StorageManager.h"
#include "game/manage/DropManager.h"
#include "game/manage/ManageSupport.h"

namespace {

using Orlenta::GameEvent;
using Orlenta::GameEventType;
using Orlenta::GameLogger;

// Falls back to the number when the sub-type has no name, since a std::string must not be built
// from null.
std::string SubTypeName(cfg::task::ETaskSubType subType) {
    const char* name = cfg::task::ToString(subType);
    return name ? name : std::to_string(static_cast<int32_t>(subType));
}

}  // namespace

::TaskData TaskManager::CreateNewTaskData() {
    ::TaskData data;
    const auto tables = Chaatara::Manage::CurrentTables();
    if (!tables) return data;
    for (const cfg::Task& row : tables->TbTask().DataList()) {
        ::TaskItemData& item = (*data.mutable_items())[row.Id];
        item.set_id(row.Id);
        item.set_progress(0);
        item.set_status(::TaskItemData::WaitStart);
        item.set_starttime(0);
    }
    return data;
}

void TaskManager::Init() {
    // Init may run again on another save: clearing both containers drops pointers into the former
    // one and keeps _taskOrder from holding a task twice.
    Unsubscribe();
    _taskDicts.clear();
    _taskOrder.clear();
    ::GameData* data = Chaatara::Manage::SavedGameData();
    if (!data || !data->has_taskdata()) {
        GameLogger::LogError("初始化任务失败 ---> 不存在数据TaskData!");
        return;
    }
    for (auto& [id, item] : *data->mutable_taskdata()->mutable_items()) _taskDicts[id] = &item;

    // The order of the table's file; saved tasks without a row follow by id.
    const auto tables = Chaatara::Manage::CurrentTables();
    if (tables) {
        for (const cfg::Task& row : tables->TbTask().DataList())
            if (auto it = _taskDicts.find(row.Id); it != _taskDicts.end()) _taskOrder.push_back(it->second);
    }
    // The map has no fixed iteration order, so these are sorted by id to get a stable list.
    // Without tables, every saved task lands here.
    std::vector<::TaskItemData*> rowless;
    for (const auto& [id, item] : _taskDicts)
        if (!tables || !tables->TbTask().GetOrDefault(id)) rowless.push_back(item);
    std::sort(rowless.begin(), rowless.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
    _taskOrder.insert(_taskOrder.end(), rowless.begin(), rowless.end());

    _listening.EndAll();
    _listening.Listen<GameEventType::DayRefresh>(this, &TaskManager::OnDayRefresh);
    _listening.Listen<GameEventType::GetProp>(this, &TaskManager::OnGetProp);
    _listening.Listen<GameEventType::UseProp>(this, &TaskManager::OnUseProp);
    RefreshAchievementTask();
}

void TaskManager::Unsubscribe() {
    _listening.EndAll();
}

void TaskManager::Dispose() {
    Unsubscribe();
    Singleton<TaskManager>::Dispose();
}

::TaskItemData* TaskManager::GetTask(int32_t id) const {
    auto it = _taskDicts.find(id);
    if (it == _taskDicts.end()) {
        GameLogger::LogError("获取任务数据失败 ---> 【{0}】不存在！", id);
        return nullptr;
    }
    return it->second;
}

template <class Fn>
void TaskManager::ForEachWithRow(Fn&& fn) const {
    // Without tables nothing is visited, so the GetTaskList overloads return empty lists.
    const auto tables = Chaatara::Manage::CurrentTables();
    if (!tables) return;
    for (::TaskItemData* task : _taskOrder)
        if (const cfg::Task* row = tables->TbTask().GetOrDefault(task->id())) fn(task, *row);
}

std::vector<::TaskItemData*> TaskManager::GetTaskList(ETaskType type) const {
    std::vector<::TaskItemData*> out;
    ForEachWithRow([&](::TaskItemData* task, const cfg::Task& row) {
        if (row.TaskType == type) out.push_back(task);
    });
    return out;
}

// The result is a snapshot of pointers: a caller may change statuses while walking it, as
// UpdateTaskProgress does, without disturbing the walk.
std::vector<::TaskItemData*> TaskManager::GetTaskList(ETaskStatus status) const {
    std::vector<::TaskItemData*> out;
    ForEachWithRow([&](::TaskItemData* task, const cfg::Task&) {
        if (task->status() == status) out.push_back(task);
    });
    return out;
}

std::vector<::TaskItemData*> TaskManager::GetTaskList(ETaskType type, ETaskStatus status) const {
    std::vector<::TaskItemData*> out;
    ForEachWithRow([&](::TaskItemData* task, const cfg::Task& row) {
        if (row.TaskType == type && task->status() == status) out.push_back(task);
    });
    return out;
}

std::vector<::TaskItemData*> TaskManager::GetTaskList(ETaskType type,
                                                      const std::vector<ETaskStatus>& statuses) const {
    std::vector<::TaskItemData*> out;
    ForEachWithRow([&](::TaskItemData* task, const cfg::Task& row) {
        if (row.TaskType != type) return;
        for (ETaskStatus status : statuses)
            if (task->status() == status) out.push_back(task);
    });
    return out;
}

void TaskManager::StartTask(int32_t id, bool force) {
    ::TaskItemData* task = GetTask(id);
    if (!task) return;
    if (!force && task->status() != ::TaskItemData::WaitStart) return;
    task->set_progress(0);
    task->set_status(::TaskItemData::Progressing);
    task->set_starttime(DateManager::CurrentTime());
    // Raised after the fields are set, so listeners read the started state.
    GameEvent::Instance()->Raise<GameEventType::TaskUpdate>();
    GameLogger::Log("===开始任务=== \n {0}", StorageManager::ToText(*task));
}

void TaskManager::CloseTask(int32_t id) {
    ::TaskItemData* task = GetTask(id);
    // A WaitReward task also goes back to WaitStart, so closing it gives up its unclaimed reward.
    if (!task || task->status() == ::TaskItemData::WaitStart) return;
    task->set_starttime(0);
    task->set_progress(0);
    task->set_status(::TaskItemData::WaitStart);
    GameLogger::Log("===关闭任务=== \n {0}", StorageManager::ToText(*task));
}

void TaskManager::GetTaskReward(int32_t id) {
    ::TaskItemData* task = GetTask(id);
    if (!task || task->status() != ::TaskItemData::WaitReward) return;
    const auto tables = Chaatara::Manage::CurrentTables();
    const cfg::Task* row = tables ? tables->TbTask().GetOrDefault(id) : nullptr;
    // Checked before the status changes, so a task whose row is not found stays WaitReward and can
    // still be claimed later.
    if (!row) {
        GameLogger::LogError("领取任务奖励失败 ---> 任务【{0}】不存在配置！", id);
        return;
    }
    // Claimed before the reward is paid: a listener of the payment's events
    // that claims again finds nothing to claim.
    task->set_status(::TaskItemData::Compeleted);
    if (row->Reward != 0) DropManager::Instance()->ExcuteDropGroup(row->Reward);
    GameEvent::Instance()->Raise<GameEventType::TaskUpdate>();
    GameLogger::Log("===领取任务奖励=== \n {0}", StorageManager::ToText(*task));
}

void TaskManager::UpdateTaskProgress(ETaskSubType subType, int32_t num, int32_t param) {
    if (num < 1) {
        GameLogger::LogError("更新任务进度失败 ---> 任务子类型【{0}】完成次数【{1}】不合法！",
                             SubTypeName(subType), num);
        return;
    }
    const auto tables = Chaatara::Manage::CurrentTables();
    // One entry per task finished in this pass, reported after the loop so that nested calls do
    // not run inside it.
    std::vector<ETaskType> finished;
    for (::TaskItemData* task : GetTaskList(::TaskItemData::Progressing)) {
        const cfg::Task* row = tables ? tables->TbTask().GetOrDefault(task->id()) : nullptr;
        if (!row || row->TaskSubType != subType) continue;
        if (row->Param != 0 && row->Param != param) continue;
        // Summed in 64 bits, kept in [0, Num].
        const int64_t sum = std::min<int64_t>(int64_t{task->progress()} + num, row->Num);
        // Progress 3 with num 5 and Num 6 gives min(8, 6) = 6 and finishes the task. The lower
        // bound keeps a negative Num from being stored as progress.
        task->set_progress(static_cast<int32_t>(std::max<int64_t>(sum, 0)));
        if (task->progress() >= row->Num) {
            task->set_status(::TaskItemData::WaitReward);
            finished.push_back(row->TaskType);
            GameLogger::Log("===任务完成=== \n {0}", StorageManager::ToText(*task));
        }
    }
    // Two finished Daily tasks send two TaskComplete reports, which may finish further tasks in
    // turn. The recursion ends because a finished task is WaitReward and no longer in the
    // Progressing list.
    for (ETaskType type : finished)
        UpdateTaskProgress(ETaskSubType::TaskComplete, 1, static_cast<int32_t>(type));
    GameEvent::Instance()->Raise<GameEventType::TaskUpdate>();
}

void TaskManager::ReportProgress(ETaskSubType subType, int32_t param, int32_t amount) {
    // Drops amounts below 1 quietly, where UpdateTaskProgress would log an error. Mind the
    // argument order: param comes before amount here but after num there, and both are int32_t, so
    // a swap still compiles.
    if (amount < 1) return;
    UpdateTaskProgress(subType, amount, param);
}

void TaskManager::OnGetProp(int32_t propId, int32_t amount) {
    ReportProgress(ETaskSubType::GetItem, propId, amount);
}

void TaskManager::OnUseProp(int32_t propId, int32_t amount) {
    ReportProgress(ETaskSubType::UseItem, propId, amount);
}

void TaskManager::RefreshAchievementTask() {
    // Picks WaitStart alone, so achievements already counting or claimed keep their state at each
    // Init.
    for (::TaskItemData* task : GetTaskList(ETaskType::Achievement, ::TaskItemData::WaitStart))
        StartTask(task->id());
}

void TaskManager::StartAtRandom(const std::vector<::TaskItemData*>& tasks, int32_t count) {
    engine::Random::Seed(
        static_cast<uint32_t>(engine::Clock::FromTicks(DateManager::CurrentTime()).millisecond));
    const auto waiting = std::count_if(tasks.begin(), tasks.end(),
                                       [](auto* t) { return t->status() == ::TaskItemData::WaitStart; });
    // With count 5 and 3 waiting tasks, target is 3. The loop redraws until it hits a waiting
    // task, so a larger target would never be reached; an empty list gives 0 and is never indexed.
    const int64_t target = std::min<int64_t>(count, waiting);
    for (int64_t started = 0; started < target;) {
        ::TaskItemData* task = tasks[engine::Random::Range(0, static_cast<int>(tasks.size()))];
        if (task->status() != ::TaskItemData::WaitStart) continue;
        StartTask(task->id());
        ++started;
    }
}

void TaskManager::RefreshDailyTaskStatus() {
    const std::vector<::TaskItemData*> daily = GetTaskList(ETaskType::Daily);
    // Closing the whole set first clears its progress and makes the tasks of the previous day
    // drawable again.
    for (::TaskItemData* task : daily) CloseTask(task->id());
    StartAtRandom(daily, GameConstant::Task::DailyCount);
    for (::TaskItemData* task : GetTaskList(ETaskType::DailyProgress)) {
        // An unforced StartTask takes a task from WaitStart only, so the close must come first.
        CloseTask(task->id());
        StartTask(task->id());
    }
}

void TaskManager::RefreshWeeklyTaskStatus() {
    const std::vector<::TaskItemData*> weekly = GetTaskList(ETaskType::Weekly);
    // Must precede the draw, which passes over tasks that are not WaitStart.
    for (::TaskItemData* task : weekly) CloseTask(task->id());
    StartAtRandom(weekly, GameConstant::Task::WeeklyCount);
    for (::TaskItemData* task : GetTaskList(ETaskType::WeeklyProgress)) {
        CloseTask(task->id());
        StartTask(task->id());
    }
}

// The flag is not used; the weekly progress task decides. While it is Progressing or WaitReward,
// the running weekly set carries on over further day changes; once it is claimed, the next day
// change brings a new set.
void TaskManager::OnDayRefresh(bool) {
    RefreshDailyTaskStatus();
    const ::TaskItemData* weekly = GetTask(GameConstant::Task::WeeklyProgressID);
    if (weekly &&
        (weekly->status() == ::TaskItemData::WaitStart || weekly->status() == ::TaskItemData::Compeleted))
        RefreshWeeklyTaskStatus();
}
