/*
 * Drives the task manager over a small task table and save, then checks the saved items, the
 * recorded events and the logged lines. The tests place items in a state directly through the
 * fixture and then act through the manager, the bag or a day-change event, so the manager's own
 * listeners are exercised too. Progress reports, claims and day changes all meet in the same saved
 * items: a finished task is itself reported as progress, and a paid reward comes back as props
 * gained. Table edits must come before Start, and anything that relies on events needs Start to
 * have run.
 */
#include "game/manage/TaskManager.h"

#include <gmock/gmock.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "ManageTestSupport.h"

namespace {

using managetest::Task;
using Orlenta::GameEvent;
using Orlenta::GameEventType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Status = ::TaskItemData::ETaskStatus;
using Type = cfg::task::ETaskType;
using SubType = cfg::task::ETaskSubType;

// Short names for the generated enum values, so the case tables below stay readable.
constexpr Status WaitStart = ::TaskItemData::WaitStart;
constexpr Status Progressing = ::TaskItemData::Progressing;
constexpr Status WaitReward = ::TaskItemData::WaitReward;
constexpr Status Compeleted = ::TaskItemData::Compeleted;
constexpr int32_t kCoin = 1001, kDiamond = 1002;

// Keeps the order and the duplicates of the list, because several tests assert both.
std::vector<int32_t> Ids(const std::vector<::TaskItemData*>& tasks) {
    std::vector<int32_t> ids;
    for (const auto* t : tasks) ids.push_back(t->id());
    return ids;
}

// The fixture's own state is the manual clock; tables, save and recorded events come from
// ManageFixture. Item looks an id up with at(), so it may only be asked for ids that the save
// holds.
class TaskManagerTest : public ::testing::Test, public managetest::ManageFixture {
protected:
    ::TaskItemData& Item(int32_t id) { return Save()->mutable_taskdata()->mutable_items()->at(id); }
    // Writes the saved item directly, past the manager: no event is raised and the start time
    // stays as it was. Leaving out the progress sets it to 0 rather than keeping the old value.
    void Set(int32_t id, Status status, int32_t progress = 0) {
        Item(id).set_status(status);
        Item(id).set_progress(progress);
    }
    // Counts the TaskUpdate events recorded since the last events.clear(), or since the start if
    // nothing was cleared.
    size_t Updates() const { return Of(GameEventType::TaskUpdate).size(); }
    void DayChange(bool newWeek) { GameEvent::Instance()->TriggerEvent(GameEventType::DayRefresh, newWeek); }

    savetest::ManualClock clock;
};

// The function given to Start sees the new save before the task manager's Init has started
// anything, so it can check the untouched items and also prepare one.
TEST_F(TaskManagerTest, ANewSaveHoldsEveryRowNotStartedAndInitStartsTheAchievements) {
    // With local time two hours away from UTC, a start time stamped in UTC would fail the
    // comparison below.
    clock.offset = 2 * engine::Clock::kTicksPerHour;
    Start([](::GameData& g) {
        // The first start-up draws nothing: the calendar's first tick does.
        for (const auto& [id, item] : g.taskdata().items()) {
            EXPECT_EQ(item.id(), id);
            EXPECT_EQ(item.status(), WaitStart);
            EXPECT_EQ(item.progress(), 0);
            EXPECT_EQ(item.starttime(), 0);
        }
        // Five daily tasks, one daily progress, one weekly progress and one weekly task, and three
        // achievements make eleven.
        EXPECT_EQ(g.taskdata().items_size(), 11);
        (*g.mutable_taskdata()->mutable_items())[3002].set_status(Compeleted);
    });
    // 3002 was marked as claimed before Init, so only the other two achievements are started, and
    // no daily or weekly task is.
    EXPECT_THAT(Ids(Tasks()->GetTaskList(Progressing)), ElementsAre(3001, 3003));
    EXPECT_EQ(Item(3001).starttime(), clock.Local());
    EXPECT_EQ(Item(3002).status(), Compeleted);  // a claimed achievement is never restarted
    // GetTask hands out the saved item itself, not a copy, so writing through the pointer changes
    // the save.
    EXPECT_EQ(Tasks()->GetTask(3001), &Item(3001));
}

// A protobuf map has no defined iteration order, so the lists have to be built by walking the
// table rows and looking up each item.
TEST_F(TaskManagerTest, ListsFollowTheTablesFileOrder) {
    // The ids are deliberately out of numerical order, with an achievement in between: a list
    // sorted by id would begin with 1101 instead of 1105.
    tables["game_tbtask"] = managetest::Rows({Task(1105, 10, 210, 1, 0, 0), Task(1101, 10, 210, 1, 0, 0),
                                              Task(3001, 30, 210, 1, 0, 0), Task(1103, 10, 210, 1, 0, 0),
                                              Task(1102, 10, 210, 1, 0, 0)});
    Start();
    Set(1101, WaitReward);
    Set(1102, WaitReward);
    EXPECT_THAT(Ids(Tasks()->GetTaskList(Type::Daily)), ElementsAre(1105, 1101, 1103, 1102));
    EXPECT_THAT(Ids(Tasks()->GetTaskList(WaitReward)), ElementsAre(1101, 1102));
    EXPECT_THAT(Ids(Tasks()->GetTaskList(Type::Daily, WaitStart)), ElementsAre(1105, 1103));
    // The only achievement, 3001, was already started by Init, so none is left waiting.
    EXPECT_THAT(Ids(Tasks()->GetTaskList(Type::Achievement, WaitStart)), IsEmpty());
    // Once for each equal element of the array.
    EXPECT_THAT(Ids(Tasks()->GetTaskList(Type::Daily, {WaitReward, WaitStart, WaitReward})),
                ElementsAre(1105, 1101, 1101, 1103, 1102, 1102));
}

// Each row puts task 1105 in one state, applies one operation and checks the state, the progress,
// the start time and the number of updates. A plain start moves only a waiting task; a forced one
// restarts from a running or claimed state as well.
TEST_F(TaskManagerTest, StartingAndClosingMoveOneTask) {
    struct Case {
        const char* name;
        Status from;
        enum { Start, ForcedStart, Close } op;
        Status to;
        bool restarted;  // progress 0 and started now
        // A start that takes effect sends one update; a refused start and a close send none.
        size_t updates;
    } cases[] = {
        {"start a waiting task", WaitStart, Case::Start, Progressing, true, 1},
        {"start a running task", Progressing, Case::Start, Progressing, false, 0},
        {"start a finished task", WaitReward, Case::Start, WaitReward, false, 0},
        {"start a claimed task", Compeleted, Case::Start, Compeleted, false, 0},
        {"force a running task", Progressing, Case::ForcedStart, Progressing, true, 1},
        {"force a claimed task", Compeleted, Case::ForcedStart, Progressing, true, 1},
        {"close a running task", Progressing, Case::Close, WaitStart, false, 0},
        {"close a finished task", WaitReward, Case::Close, WaitStart, false, 0},
        {"close a claimed task", Compeleted, Case::Close, WaitStart, false, 0},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Progress 4 and start time 77 are marker values: they survive a refused start, while a
        // restart or a close has to replace both.
        Set(1105, c.from, 4);
        Item(1105).set_starttime(77);
        // Moving on by a second in each round keeps a start time left by an earlier case from
        // passing as the new one.
        clock.utc += engine::Clock::kTicksPerSecond;
        // Cleared after the setup and before the operation, so that only this case's updates are
        // counted.
        events.clear();
        if (c.op == Case::Close)
            Tasks()->CloseTask(1105);
        else
            Tasks()->StartTask(1105, c.op == Case::ForcedStart);
        EXPECT_EQ(Item(1105).status(), c.to);
        if (c.restarted) {
            EXPECT_EQ(Item(1105).progress(), 0);
            EXPECT_EQ(Item(1105).starttime(), clock.Local());
        } else if (c.op == Case::Close) {
            // Closing resets the item as far as a new save has it: no progress and no start time.
            EXPECT_EQ(Item(1105).progress(), 0);
            EXPECT_EQ(Item(1105).starttime(), 0);
        } else {
            EXPECT_EQ(Item(1105).progress(), 4);
            EXPECT_EQ(Item(1105).starttime(), 77);
        }
        EXPECT_EQ(Updates(), c.updates);
        EXPECT_EQ(Item(1104).status(), WaitStart);  // no other task moves
    }
    // Checked once after the loop; the start line comes from an earlier round, since the last
    // cases are all closings.
    EXPECT_GE(IndexOf("===开始任务=== \n {\"id\":1105,\"status\":\"Progressing\""), 0);
    EXPECT_GE(IndexOf("===关闭任务=== \n {\"id\":1105}"), 0);
}

// Starting, closing and claiming share the same lookup error. The exact list also shows that each
// call reports once and then stops, without sending an update.
TEST_F(TaskManagerTest, UnknownTasksAreReported) {
    Start();
    Tasks()->StartTask(77);
    Tasks()->CloseTask(77);
    Tasks()->GetTaskReward(77);
    EXPECT_THAT(Errors(),
                ElementsAre("获取任务数据失败 ---> 【77】不存在！", "获取任务数据失败 ---> 【77】不存在！",
                            "获取任务数据失败 ---> 【77】不存在！"));
    EXPECT_EQ(Updates(), 0u);
}

// The cases share one started manager, and each sets its own task first. "Stops at Num" goes from
// 3 by 4 to 7 and is held at 5, which finishes the task. The last case adds the 32-bit maximum to
// a progress one below it, so the sum must not be formed in 32 bits before it is capped.
TEST_F(TaskManagerTest, ProgressCountsBySubTypeAndParamAndStopsAtNum) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        const char* name;
        int32_t id;
        Status status;
        int32_t progress;
        SubType subType;
        int32_t num, param;
        int32_t progressAfter;
        Status statusAfter;
    } cases[] = {
        {"counts", 1101, Progressing, 1, SubType::GetItem, 2, 1001, 3, Progressing},
        {"stops at Num and finishes", 1101, Progressing, 3, SubType::GetItem, 4, 1001, 5, WaitReward},
        {"another param", 1101, Progressing, 3, SubType::GetItem, 4, 1002, 3, Progressing},
        {"another sub-type", 1101, Progressing, 3, SubType::UseItem, 4, 1001, 3, Progressing},
        {"param 0 takes any param", 1102, Progressing, 0, SubType::UseItem, 2, 1003, 2, Progressing},
        {"not running", 1101, WaitStart, 0, SubType::GetItem, 4, 1001, 0, WaitStart},
        {"finished already", 1101, WaitReward, 5, SubType::GetItem, 4, 1001, 5, WaitReward},
        {"a sum past 32 bits", 3003, Progressing, kMax - 1, SubType::StarProgress, kMax, 0, kMax, WaitReward},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set(c.id, c.status, c.progress);
        events.clear();
        Tasks()->UpdateTaskProgress(c.subType, c.num, c.param);
        EXPECT_EQ(Item(c.id).progress(), c.progressAfter);
        EXPECT_EQ(Item(c.id).status(), c.statusAfter);
        // An update is sent even when the task under test does not match. The count is a lower
        // bound because a task that finishes is reported as progress in turn, which sends another
        // update.
        EXPECT_GE(Updates(), 1u);
    }
    // The logged progress is the capped 5, not the raw sum of 7.
    EXPECT_GE(IndexOf("===任务完成=== \n {\"id\":1101,\"progress\":5,\"status\":\"WaitReward\""), 0);
}

// Task 1103 finishes with a single count, so even one wrongly counted step would change its
// status. Zero is refused just like a negative number.
TEST_F(TaskManagerTest, ACountBelowOneIsReportedAndChangesNothing) {
    Start();
    Set(1103, Progressing);
    Tasks()->UpdateTaskProgress(SubType::LevelFinish, 0, 0);
    Tasks()->UpdateTaskProgress(SubType::LevelFinish, -3, 0);
    EXPECT_THAT(Errors(),
                ElementsAre("更新任务进度失败 ---> 任务子类型【LevelFinish】完成次数【0】不合法！",
                            "更新任务进度失败 ---> 任务子类型【LevelFinish】完成次数【-3】不合法！"));
    EXPECT_EQ(Item(1103).status(), Progressing);
    EXPECT_EQ(Updates(), 0u);
}

// One report sets off a chain. 1103 finishes and is reported as a completed daily task, which
// takes 1201 from 2 to 3 and finishes it; that completion is reported in turn and takes 1301 to 1.
// 1104 stands at 1 of 2, so it reports nothing.
TEST_F(TaskManagerTest, FinishedTasksCountTowardsTheTasksThatCountFinishedTasks) {
    Start();
    Set(1103, Progressing);     // daily, finishes with one day
    Set(1104, Progressing);     // daily, needs two
    Set(1201, Progressing, 2);  // daily progress: the third finished daily task finishes it
    Set(1301, Progressing);     // weekly progress: counts finished daily progress tasks
    // The tasks must be set running before this call, because a report does not touch a task that
    // is not running.
    Tasks()->UpdateTaskProgress(SubType::LevelFinish, 1, 0);
    EXPECT_EQ(Item(1103).status(), WaitReward);
    EXPECT_EQ(Item(1104).progress(), 1);
    EXPECT_EQ(Item(1201).status(), WaitReward);
    EXPECT_EQ(Item(1201).progress(), 3);
    EXPECT_EQ(Item(1301).progress(), 1);  // from the daily progress task
    EXPECT_EQ(Item(1301).status(), Progressing);
    EXPECT_EQ(Item(3002).progress(), 2);  // any type: the daily and the daily progress task
    // Once per call: the report, the daily task's completion, the daily progress task's.
    EXPECT_EQ(Updates(), 3u);
}

// No test code calls the task manager here: the bag's gains and uses reach it through events, and
// the prop id serves as the param.
TEST_F(TaskManagerTest, PropsGainedAndSpentAreReportedAsProgress) {
    Start();
    Set(1101, Progressing);
    Set(1102, Progressing);
    Bag()->AddProp(kCoin, 3);
    Bag()->AddProp(kDiamond, 3);  // 1101 counts coins only
    EXPECT_EQ(Item(1101).progress(), 3);
    // The achievement 3001 has been running since Init and counts coins as well, so one gain moves
    // two tasks.
    EXPECT_EQ(Item(3001).progress(), 3);
    ASSERT_TRUE(Bag()->UseProp(kDiamond, 2));
    EXPECT_EQ(Item(1102).progress(), 2);
    // Nothing gained, nothing spent: no report.
    events.clear();
    // Amounts of 0 must not be passed on as a count, because a count below one is logged as an
    // error.
    Bag()->AddProp(kCoin, 0);
    ASSERT_TRUE(Bag()->UseProp(kDiamond, 0));
    // Setting a count outright is not a gain. At the cap the following 5 coins add nothing; had
    // they been reported, 1101 would have gone from 3 to its Num of 5.
    Bag()->SetPropCount(kCoin, 1000);
    Bag()->AddProp(kCoin, 5);  // at the cap
    EXPECT_EQ(Updates(), 0u);
    EXPECT_EQ(Item(1101).progress(), 3);
    EXPECT_EQ(Item(1102).progress(), 2);
    EXPECT_THAT(Errors(), IsEmpty());
}

// ReportProgress skips a 0 in its last argument silently, where UpdateTaskProgress logs an error
// for a count of 0. With 4 there, 1105 moves to 4; with 1, the one-step task 1103 finishes.
TEST_F(TaskManagerTest, TheWorkingDaysReportsCountFromOne) {
    Start();
    Set(1103, Progressing);
    Set(1105, Progressing);
    Tasks()->ReportProgress(SubType::LevelFinish, 0, 0);
    EXPECT_EQ(Updates(), 0u);
    EXPECT_THAT(Errors(), IsEmpty());
    Tasks()->ReportProgress(SubType::LevelProgress, 0, 4);
    Tasks()->ReportProgress(SubType::LevelFinish, 0, 1);
    EXPECT_EQ(Item(1105).progress(), 4);
    EXPECT_EQ(Item(1103).status(), WaitReward);
}

// The bag starts with 100 coins and the reward adds 50, so 150 means exactly one payment although
// three claims are made: one from here, one from inside the payout and one afterwards.
TEST_F(TaskManagerTest, ClaimingPaysTheDropGroupOnce) {
    Start();
    Set(1101, WaitReward, 5);
    Set(1105, Progressing, 1);
    Tasks()->GetTaskReward(1105);  // not finished: nothing
    EXPECT_EQ(Item(1105).status(), Progressing);
    EXPECT_EQ(Updates(), 0u);

    // Something that claims again as soon as the reward arrives.
    GameEvent::Instance()->AddListener<int32_t, int32_t>(
        GameEventType::GetProp, Orlenta::ListenerKey::Tagged(this, 9),
        std::function<void(int32_t, int32_t)>([this](int32_t, int32_t) { Tasks()->GetTaskReward(1101); }));
    // The listener above claims again while this call is still paying. That ends well only if the
    // status becomes Compeleted before the props are handed out; otherwise each payout would start
    // another.
    Tasks()->GetTaskReward(1101);
    Tasks()->GetTaskReward(1101);
    // The listener captures this test object while the event hub is shared, so it has to go before
    // the test ends.
    GameEvent::Instance()->RemoveListener(GameEventType::GetProp, Orlenta::ListenerKey::Tagged(this, 9));
    EXPECT_EQ(Item(1101).status(), Compeleted);
    EXPECT_EQ(Bag()->GetPropCount(kCoin), 150);
    EXPECT_EQ(Bag()->GetPropCount(kDiamond), 8);
    // A lower bound, because the coins paid are also counted by the running achievement 3001,
    // which sends updates of its own.
    EXPECT_GE(Updates(), 1u);
    EXPECT_GE(IndexOf("===领取任务奖励=== \n {\"id\":1101,\"progress\":5,\"status\":\"Compeleted\""), 0);
}

// Nothing is paid, so no gain is reported as progress and the claim's own update is the only one.
TEST_F(TaskManagerTest, ARowWithoutRewardIsClaimedWithoutADrop) {
    Start();
    Set(1102, WaitReward, 3);
    Tasks()->GetTaskReward(1102);
    EXPECT_EQ(Item(1102).status(), Compeleted);
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_THAT(Of(GameEventType::GetProp), IsEmpty());
    EXPECT_EQ(Updates(), 1u);
}

// Covers both mismatches between save and table: items 9999 and 9998 have no row, and the row 1301
// has no item. Neither may stop the other tasks from working.
TEST_F(TaskManagerTest, SavedTasksWithoutARowAreLeftAlone) {
    Start([](::GameData& g) {
        auto& items = *g.mutable_taskdata()->mutable_items();
        items[9999].set_id(9999);
        items[9999].set_status(Progressing);
        items[9999].set_progress(2);
        items[9999].set_starttime(5);
        items[9998].set_id(9998);
        items[9998].set_status(WaitReward);
        items[9998].set_progress(1);
        // And a save that lacks the weekly progress task.
        items.erase(1301);
    });
    // Copies taken before any call, so that the comparisons at the end cover every field and not
    // just the status.
    const ::TaskItemData before9999 = Item(9999), before9998 = Item(9998);
    // Lookup by id goes to the save and finds the item, while the lists go by the table rows and
    // leave it out.
    EXPECT_EQ(Tasks()->GetTask(9999), &Item(9999));
    EXPECT_THAT(Ids(Tasks()->GetTaskList(Progressing)), ElementsAre(3001, 3002, 3003));
    // Every sub-type used in the tests is reported, so the running item 9999 would move if it were
    // matched without its row.
    for (SubType s : {SubType::LevelProgress, SubType::LevelFinish, SubType::StarProgress, SubType::GetItem,
                      SubType::UseItem, SubType::TaskComplete})
        Tasks()->UpdateTaskProgress(s, 1, 0);
    Tasks()->GetTaskReward(9998);
    DayChange(true);
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(Item(9999), before9999));
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(Item(9998), before9998));
    // Still the starting amount: claiming 9998 paid nothing.
    EXPECT_EQ(Bag()->GetPropCount(kCoin), 100);
    EXPECT_EQ(Tasks()->GetTaskList(Type::Daily, Progressing).size(), 3u);  // the day still turned
}

// Which tasks are drawn is left open; the checks hold for any draw. Three running and two waiting
// out of five also shows that yesterday's finished 1103 was either closed or drawn afresh, not
// left waiting for its reward.
TEST_F(TaskManagerTest, ADayChangeDrawsThreeDifferentDailyTasksAndRestartsTheDailyProgress) {
    Start();
    for (int ms : {0, 1, 250, 999}) {
        SCOPED_TRACE(ms);
        clock.SetLocal({2026, 12, 24, 0, 0, 1, ms, 0});
        // Undoes the previous round's draw, so that each round starts with no daily task running.
        for (int32_t id : {1101, 1102, 1103, 1104, 1105}) Set(id, WaitStart);
        Set(1103, WaitReward, 1);  // yesterday's unclaimed task
        Set(1201, WaitReward, 3);
        DayChange(false);
        const auto running = Ids(Tasks()->GetTaskList(Type::Daily, Progressing));
        EXPECT_EQ(running.size(), 3u);
        // The set drops duplicates, so a size of three means three different ids.
        EXPECT_EQ(std::set<int32_t>(running.begin(), running.end()).size(), 3u);
        EXPECT_EQ(Tasks()->GetTaskList(Type::Daily, WaitStart).size(), 2u);
        // A plain start leaves a finished task as it is, so the daily progress task has to be
        // forced or closed first.
        EXPECT_EQ(Item(1201).status(), Progressing);
        EXPECT_EQ(Item(1201).progress(), 0);
        EXPECT_EQ(Item(1201).starttime(), clock.Local());
    }
    EXPECT_EQ(Bag()->GetPropCount(kCoin), 100);  // nothing was paid for the closed tasks
}

// The draw must stop when the daily rows run out instead of waiting for a third. The table also
// has no daily progress task and no weekly task, and the weekly progress task starts all the same.
TEST_F(TaskManagerTest, WithFewerThanThreeDailyTasksAllOfThemStart) {
    tables["game_tbtask"] = managetest::Rows(
        {Task(1101, 10, 210, 1, 0, 0), Task(1102, 10, 210, 1, 0, 0), Task(1301, 13, 400, 2, 11, 0)});
    Start();
    DayChange(true);
    EXPECT_THAT(Ids(Tasks()->GetTaskList(Progressing)), ElementsAre(1101, 1102, 1301));
}

// The state of 1301 decides, not the event's flag. Waiting to start or claimed renews the set even
// with newWeek false; running or waiting for its reward keeps it even with newWeek true.
TEST_F(TaskManagerTest, TheWeeklySetRenewsOnlyWhenTheWeeklyProgressTaskIsNotRunning) {
    struct Case {
        Status weekly;
        bool newWeek, renewed;
    } cases[] = {
        {WaitStart, false, true},  {Compeleted, false, true},   {Progressing, true, false},
        {WaitReward, true, false}, {Progressing, false, false}, {Compeleted, true, true},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weekly << " newWeek " << c.newWeek);
        // Progress 1 tells a kept task from a restarted one, which is back at 0. The running 1401
        // shows whether the weekly tasks were closed.
        Set(1301, c.weekly, 1);
        Set(1401, Progressing, 0);
        DayChange(c.newWeek);
        if (c.renewed) {
            EXPECT_EQ(Item(1301).status(), Progressing);
            EXPECT_EQ(Item(1301).progress(), 0);
            EXPECT_EQ(Item(1401).status(), WaitStart);  // closed; no weekly task is drawn
        } else {
            EXPECT_EQ(Item(1301).status(), c.weekly);
            EXPECT_EQ(Item(1301).progress(), 1);
            EXPECT_EQ(Item(1401).status(), Progressing);
        }
    }
}

// Init may be called again without following the events twice: with a doubled listener, 2 coins
// would count as 4.
TEST_F(TaskManagerTest, InitFollowsTheEventsOnceAndDisposeStopsFollowingThem) {
    Start();
    Tasks()->Init();
    EXPECT_EQ(GameEvent::Instance()->ListenerCount(GameEventType::DayRefresh), 1u);
    Set(1101, Progressing);
    Bag()->AddProp(kCoin, 2);
    EXPECT_EQ(Item(1101).progress(), 2);

    Tasks()->Dispose();
    // After Dispose the bag and the day event still work but no longer reach the tasks, so 1101
    // stays at 2 and the weekly progress task is not started.
    EXPECT_EQ(GameEvent::Instance()->ListenerCount(GameEventType::DayRefresh), 0u);
    Bag()->AddProp(kCoin, 2);
    DayChange(true);
    EXPECT_EQ(Item(1101).progress(), 2);
    EXPECT_EQ(Item(1301).status(), WaitStart);
}

}  // namespace
