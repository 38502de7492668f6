// The rows of the tasks screen over small tables: which tasks the tasks page
// lists, what a row shows for each reward group (none, missing, empty, coins)
// and what claiming it does: the coins rise and the coin fly starts only for
// a coin reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../manage/ManageTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UITextLocalize.h"
#include "game/manage/ManageSupport.h"
#include "game/screens/ComPropCount.h"
#include "game/screens/TaskView.h"

namespace {

using Chaatara::Game::ComItemCount;
using Chaatara::Game::ComTaskItem;
using Chaatara::Game::ComWeeklyTaskBar;
using managetest::ManageFixture;

// Drives the task rows, the achievement row and the weekly bar against a task table and a reward
// group table held in memory. Each test builds its widgets by hand, writes a status and progress
// straight into the task objects, then has the widget redraw and reads back active flags, label
// texts and slider values. Claims run through the real managers, so their effect is read from the
// bag balance, the task's status and the fly events collected by the fixture's listener. SetUp
// must have run first, since it supplies the tables, the scene and that listener.
class TaskViewTest : public ::testing::Test, public ManageFixture {
public:
    void SetUp() override {
        using namespace managetest;
        // In each row the first number is the task id, the second its kind, the fourth the target
        // count and the last the reward group. Task 1101 thus needs 5 steps and pays group 1.
        // Kinds 10 and 11 make up the tasks page, 13 drives the weekly bar and 30 the achievement
        // row.
        tables["game_tbtask"] = Rows({
            Task(1101, 10, 310, 5, 1001, 1),  // coins first (50 coins, 3 diamonds)
            Task(1102, 10, 311, 3, 0, 0),     // no reward group
            Task(1103, 10, 211, 1, 0, 77),    // a group that is not in the table
            Task(1104, 10, 211, 2, 0, 5),     // a group without items
            Task(1105, 10, 210, 10, 0, 3),    // diamonds first
            Task(1201, 11, 400, 3, 10, 1),
            Task(1301, 13, 400, 2, 11, 3),  // weekly progress: diamonds
            Task(3001, 30, 310, 1000, 1001, 1),
        });
        // Item order matters: the first item of a group fills a row's first slot, so group 1 shows
        // 50 and then 3. Group 77 is left out on purpose, while group 5 exists with an empty item
        // list, which gives two different ways to have no reward.
        tables["prop_tbdropgroup"] =
            Rows({Group(1, Item(1001, 50) + "," + Item(1002, 3)), Group(3, Item(1002, 3)), Group(5, "")});
        Start();
        eng->Scenes().CreateScene("Tasks");
        Orlenta::GameEvent::Instance()->AddListener(
            Orlenta::GameEventType::ShowPropFly, Orlenta::ListenerKey::Tagged(this, 1),
            std::function<void(int32_t, engine::Vec3)>(
                [this](int32_t prop, engine::Vec3) { flies.push_back(prop); }));
    }
    // The event hub is a singleton that outlives the fixture, and the listener captures this.
    // Removal needs the same key as the registration, this with tag 1; otherwise a later event
    // would call into a destroyed fixture.
    void TearDown() override {
        Orlenta::GameEvent::Instance()->RemoveListener(Orlenta::GameEventType::ShowPropFly,
                                                       Orlenta::ListenerKey::Tagged(this, 1));
    }
    // Changes only the task's data and redraws nothing, so tests call UpdateData, ShowTask or
    // ShowWeeklyTaskProgress afterwards. For an unknown id the assertion fails the test and leaves
    // this helper before the null pointer is used, but the calling test carries on.
    void SetStatus(int32_t id, ::TaskItemData::ETaskStatus status, int32_t progress = 0) {
        ::TaskItemData* t = TaskManager::Instance()->GetTask(id);
        ASSERT_NE(t, nullptr);
        t->set_status(status);
        t->set_progress(progress);
    }
    // A row with its reward widget, claim button, progress text and finish mark.
    ComTaskItem* MakeRow() {
        engine::Node* row = engine::Node::Create("Row");
        // The row stays inactive until its fields are wired, so it never becomes active with half
        // of its widgets missing.
        row->SetActive(false);
        engine::Node* reward = engine::Node::Create("Reward", row);
        engine::Node* count = engine::Node::Create("Count", reward);
        auto* item = reward->AddComponent<ComItemCount>();
        item->_txtCount = count->AddComponent<engine::Label>();
        engine::Node* claim = engine::Node::Create("Claim", row);
        auto* button = claim->AddComponent<engine::Button>();
        engine::Node* progress = engine::Node::Create("Progress", row);
        engine::Node* finish = engine::Node::Create("Finish", row);
        auto* r = row->AddComponent<ComTaskItem>();
        r->_rewards = item;
        r->_btnClaim = button;
        r->_txtProgress = progress->AddComponent<engine::Label>();
        r->_finishEffect = finish;
        r->_moreRewards = {AddSlot(row, "Reward2")};
        row->SetActive(true);
        return r;
    }
    static ComItemCount* AddSlot(engine::Node* row, const char* name) {
        engine::Node* slot = engine::Node::Create(name, row);
        auto* item = slot->AddComponent<ComItemCount>();
        item->_txtCount = engine::Node::Create("Count", slot)->AddComponent<engine::Label>();
        return item;
    }
    // The count each reward slot shows, "-" for a hidden slot.
    static std::vector<std::string> Shown(const std::vector<ComItemCount*>& slots) {
        // The active flag is checked before the text, so a label still holding an old count reads
        // as "-" once its slot is hidden.
        std::vector<std::string> out;
        for (ComItemCount* s : slots) out.push_back(s->GetNode()->ActiveSelf() ? s->_txtCount->Text() : "-");
        return out;
    }
    // Prop ids in the order their fly events arrived. Tests that claim repeatedly clear it between
    // claims.
    std::vector<int32_t> flies;
};

TEST_F(TaskViewTest, TheTasksPageListsTheDailyTasksDrawnTodayThenTheDailyProgressTasks) {
    // WaitStart stands for a task not drawn today. Task 1201 keeps it to the end and is still
    // expected in the list, unlike 1101 and 1103.
    for (int32_t id : {1101, 1102, 1103, 1104, 1105, 1201}) SetStatus(id, ::TaskItemData::WaitStart);
    SetStatus(1102, ::TaskItemData::Progressing);
    SetStatus(1104, ::TaskItemData::Compeleted);
    SetStatus(1105, ::TaskItemData::WaitReward);
    std::vector<int32_t> ids;
    for (const ::TaskItemData* t : Chaatara::Game::TaskPageList()) ids.push_back(t->id());
    // 1101 and 1103 were not drawn; the daily progress task is listed whatever its state.
    EXPECT_EQ(ids, (std::vector<int32_t>{1102, 1104, 1105, 1201}));
}

TEST_F(TaskViewTest, ARowShowsItsRewardAndClaimingPaysItWithEveryCounterPropFlying) {
    struct Case {
        int32_t id;
        bool rewardShown;
        int32_t coinsGained;
        std::vector<int32_t> flies;
    };
    const Case cases[] = {
        {1101, true, 50, {1001, 1002}},  // coins and diamonds: shown, paid, both flown
        {1102, false, 0, {}},            // no reward group
        {1103, false, 0, {}},            // the group is missing
        {1104, false, 0, {}},            // the group is empty
        {1105, true, 0, {1002}},         // diamonds alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        flies.clear();
        ComTaskItem* row = MakeRow();
        SetStatus(c.id, ::TaskItemData::Progressing, 1);
        // The any holds the task pointer itself, not a copy of the task.
        row->UpdateData(std::any(TaskManager::Instance()->GetTask(c.id)));
        EXPECT_EQ(row->_rewards->GetNode()->ActiveSelf(), c.rewardShown);
        EXPECT_FALSE(row->_btnClaim->GetNode()->ActiveSelf());
        EXPECT_FALSE(row->_finishEffect->ActiveSelf());
        if (c.rewardShown) {
            EXPECT_EQ(row->_rewards->_txtCount->Text(), c.id == 1101 ? "50" : "3");
        }

        // Progress stays at 1 although 1101 needs 5 and 1105 needs 10, so the claim button has to
        // follow the status and not the count. It also appears for tasks that have no reward to
        // pay.
        SetStatus(c.id, ::TaskItemData::WaitReward, 1);
        row->ShowTask(c.id);
        EXPECT_TRUE(row->_btnClaim->GetNode()->ActiveSelf());
        EXPECT_FALSE(row->_rewards->GetNode()->ActiveSelf());

        // The bag is shared by all cases, so the 50 coins from 1101 are still there when the next
        // case starts. Comparing with a balance taken just before the claim keeps the cases
        // independent.
        const int64_t coins = Bag()->GetPropCount(1001);
        row->OnClaimTask();
        EXPECT_EQ(flies, c.flies);
        EXPECT_EQ(Bag()->GetPropCount(1001) - coins, c.coinsGained);
        EXPECT_EQ(TaskManager::Instance()->GetTask(c.id)->status(), ::TaskItemData::Compeleted);
        // TaskUpdate redrew the row: claimed, finish mark on, reward only when there is one.
        EXPECT_FALSE(row->_btnClaim->GetNode()->ActiveSelf());
        EXPECT_TRUE(row->_finishEffect->ActiveSelf());
        EXPECT_EQ(row->_rewards->GetNode()->ActiveSelf(), c.rewardShown);
        // A second claim pays nothing more, and nothing flies.
        flies.clear();
        // The task is already Compeleted here. The gain is still measured from the balance before
        // the first claim, so a double payment for 1101 would show as 100 instead of 50.
        row->OnClaimTask();
        EXPECT_EQ(Bag()->GetPropCount(1001) - coins, c.coinsGained);
        EXPECT_TRUE(flies.empty());
        engine::Destroy(row->GetNode());
    }
}

TEST_F(TaskViewTest, TaskAndAchievementRowsShowEveryPropOfTheirReward) {
    ComTaskItem* row = MakeRow();
    engine::Node* achNode = engine::Node::Create("Achievement");
    achNode->SetActive(false);
    auto* ach = achNode->AddComponent<Chaatara::Game::ComAchievementItem>();
    ach->_reward = AddSlot(achNode, "Reward");
    ach->_moreRewards = {AddSlot(achNode, "Reward2")};
    achNode->SetActive(true);
    using V = std::vector<std::string>;
    // 1101: coins and diamonds; 1105: diamonds alone; 1102: nothing.
    for (auto [id, shown] : {std::pair{1101, V{"50", "3"}}, {1105, V{"3", "-"}}, {1102, V{"-", "-"}}}) {
        // One row is reused for all three tasks, so slots must also be cleared: going from 1101 to
        // 1105 hides the second slot, and going on to 1102 hides the first.
        SetStatus(id, ::TaskItemData::Progressing, 1);
        row->UpdateData(std::any(TaskManager::Instance()->GetTask(id)));
        EXPECT_EQ(Shown({row->_rewards.Get(), row->_moreRewards[0].Get()}), shown) << id;
        // While the claim button stands there, no slot shows; once claimed they come back.
        SetStatus(id, ::TaskItemData::WaitReward, 1);
        row->ShowTask(id);
        EXPECT_EQ(Shown({row->_rewards.Get(), row->_moreRewards[0].Get()}), (V{"-", "-"})) << id;
        SetStatus(id, ::TaskItemData::Compeleted, 1);
        row->ShowTask(id);
        EXPECT_EQ(Shown({row->_rewards.Get(), row->_moreRewards[0].Get()}), shown) << id;
    }
    // Task 3001 pays group 1, the same as 1101, so both achievement slots are expected to fill.
    SetStatus(3001, ::TaskItemData::Progressing, 1);
    ach->UpdateData(std::any(TaskManager::Instance()->GetTask(3001)));
    EXPECT_EQ(Shown({ach->_reward.Get(), ach->_moreRewards[0].Get()}), (V{"50", "3"}));
    engine::Destroy(row->GetNode());
    engine::Destroy(achNode);
}

TEST_F(TaskViewTest, TheWeeklyBarPlacesItsProgressAndPaysDiamondsOnceDue) {
    engine::Node* node = engine::Node::Create("Weekly");
    node->SetActive(false);
    auto* slider = engine::Node::Create("Progress", node)->AddComponent<engine::Slider>();
    engine::Node* completed = engine::Node::Create("Completed", node);
    auto* claim = engine::Node::Create("Claim", completed)->AddComponent<engine::Button>();
    auto* bar = node->AddComponent<ComWeeklyTaskBar>();
    bar->_weeklyProgress = slider;
    bar->_completedParent = completed;
    bar->_claimBtn = claim;
    // Slider positions indexed by progress: 2 gives 50 and 3 gives 100. A progress of 9 lies past
    // the end and is held at the last entry.
    bar->_progressValues = {0, 20, 50, 100};
    engine::Node* goal = engine::Node::Create("Goal", node);
    bar->_txtGoal = goal->AddComponent<engine::Label>();
    // The bar is handed only the label; the text key is checked on this component, which sits on
    // the same node.
    auto* goalText = goal->AddComponent<Orlenta::UITextLocalize>();
    node->SetActive(true);
    for (auto [progress, value] : {std::pair{0, 0}, {2, 50}, {3, 100}, {9, 100}}) {
        SetStatus(1301, ::TaskItemData::Progressing, progress);
        bar->ShowWeeklyTaskProgress();
        EXPECT_EQ(slider->maxValue, 100);
        EXPECT_EQ(slider->Value(), value) << progress;
    }
    // The card says what the week asks for: the weekly task's own text.
    EXPECT_EQ(goalText->key, Chaatara::Manage::CurrentTables()->TbTask().GetOrDefault(1301)->Desc);
    // Positions beyond the task's steps never hold a done task short of full.
    bar->_progressValues = {0, 15, 30, 45, 60, 75, 88, 100};
    // The target is 2 in this table, so one step short of it is index 1, position 15.
    const int32_t num = Chaatara::Manage::CurrentTables()->TbTask().GetOrDefault(1301)->Num;
    SetStatus(1301, ::TaskItemData::Progressing, num - 1);
    bar->ShowWeeklyTaskProgress();
    EXPECT_EQ(slider->Value(), bar->_progressValues[static_cast<size_t>(num - 1)]);
    for (auto status : {::TaskItemData::WaitReward, ::TaskItemData::Compeleted}) {
        // By index alone a progress of 2 would stop at 30 in the longer list; the finished status
        // is what takes the slider to 100.
        SetStatus(1301, status, num);
        bar->ShowWeeklyTaskProgress();
        EXPECT_EQ(slider->Value(), 100) << status;
    }
    bar->_progressValues = {0, 20, 50, 100};
    // The bar was last drawn for a Compeleted task, so the claim part is hidden even though the
    // slider is full. The claim that follows therefore meets a reward already taken.
    EXPECT_FALSE(completed->ActiveSelf());
    const int64_t diamonds = Bag()->GetPropCount(1002);
    bar->GetWeeklyTaskReward();  // not due: nothing
    EXPECT_EQ(Bag()->GetPropCount(1002), diamonds);
    EXPECT_TRUE(flies.empty());

    SetStatus(1301, ::TaskItemData::WaitReward, 2);
    bar->ShowWeeklyTaskProgress();
    EXPECT_TRUE(completed->ActiveSelf());
    EXPECT_TRUE(claim->Interactable());
    bar->GetWeeklyTaskReward();
    // Group 3 holds a single item, 3 of prop 1002, which also accounts for the single fly event.
    EXPECT_EQ(Bag()->GetPropCount(1002), diamonds + 3);
    EXPECT_EQ(flies, std::vector<int32_t>{1002});
    // TaskUpdate redrew the bar.
    EXPECT_FALSE(completed->ActiveSelf());
    EXPECT_FALSE(claim->Interactable());
}

TEST_F(TaskViewTest, ProgressTextAndCountdown) {
    ComTaskItem* row = MakeRow();
    SetStatus(1101, ::TaskItemData::Progressing, 3);
    row->UpdateData(std::any(TaskManager::Instance()->GetTask(1101)));
    EXPECT_EQ(row->_txtProgress->Text(), "3/5");

    // Midnight at the start of the day; each case adds its seconds to it. At 22:30:10 there are 89
    // minutes 50 seconds left, which rounds down to 89, and one second before midnight gives 0.
    // Midnight itself counts as a full day, 1440 minutes.
    const int64_t day = engine::Clock::ToTicks({2026, 3, 4, 0, 0, 0, 0, 0});
    for (auto [seconds, minutes] : {std::pair{22 * 3600 + 30 * 60, 90},
                                    {22 * 3600 + 30 * 60 + 10, 89},
                                    {0, 24 * 60},
                                    {23 * 3600 + 59 * 60 + 59, 0}}) {
        const int64_t now = day + seconds * engine::Clock::kTicksPerSecond;
        // The time is captured by value because the clock keeps this function after the loop
        // variable is gone.
        engine::Clock::SetSource([now] { return now; }, [](int64_t) { return int64_t{0}; });
        EXPECT_EQ(Chaatara::Game::MinutesToMidnight(), minutes) << seconds;
    }
    // The clock source is global, so the fixed time would otherwise carry over into later tests.
    engine::Clock::ResetSource();
}

}  // namespace
