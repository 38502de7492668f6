// The day's clock: whole-second ticks of the time left, the end of the day
// with its record, the day's length by day number and the progress stage.
#include <gtest/gtest.h>

#include <vector>

#include "DayTestSupport.h"
#include "framework/GameEvent.h"

namespace {

using namespace daytest;
using Orlenta::GameEvent;
using Orlenta::GameEventType;

// Collects each time value the clock announces, so a test can compare the whole sequence and not
// just the final state.
class DayClockTest : public ::testing::Test, public DayFixture {
public:
    // Listens before any test starts its day, so no early tick is missed. The key made from this
    // fixture and 7 must be the same in TearDown, or the callback would stay registered with a
    // pointer to a fixture that is gone.
    void SetUp() override {
        GameEvent::Instance()->AddListener(
            GameEventType::GameTimeUpdate, Orlenta::ListenerKey::Tagged(this, 7),
            std::function<void(float)>([this](float t) { ticks.push_back(t); }));
    }
    void TearDown() override {
        GameEvent::Instance()->RemoveListener(GameEventType::GameTimeUpdate,
                                              Orlenta::ListenerKey::Tagged(this, 7));
    }
    // A controller whose hooks do not run: the test drives its clock.
    GameController* MakeController() {
        Node* n = Node::Create("GameController");
        // The node is switched off before the component is added; the other way round its hooks
        // could run. Init is therefore called by hand.
        n->SetActive(false);
        GameController* c = n->AddComponent<GameController>();
        c->Init();
        return c;
    }
    // Time left as announced by each tick, in order of arrival.
    std::vector<float> ticks;
};

// One run of the clock: the day's length, the steps fed to it and what should come out. The last
// field is the time gathered towards the next tick, not the time left in the day, and is checked
// only when the day has not ended.
struct ClockCase {
    const char* name;
    float limit;
    std::vector<float> frames;  // scaled time steps
    std::vector<float> expectedTicks;
    bool complete;
    float timerLeft;
};

// A step is added to the gathered time, and at most one second is taken out per call. So 2.5 gives
// one tick of 89 and keeps 1.5; a further 0.01 makes 1.51, which gives 88 and keeps 0.51.
TEST_F(DayClockTest, TicksOncePerWholeSecondAndEndsWithTheTickThatReachesZero) {
    std::vector<float> to0, toHalf;
    for (int t = 89; t >= 0; --t) to0.push_back(static_cast<float>(t));
    // A length of 90.5 passes through 0.5, which is still above zero, so one more tick at -0.5
    // ends the day: 91 ticks against 90 for the whole number. The 95 frames fed in also show that
    // nothing follows the end.
    for (int t = 89; t >= 0; --t) toHalf.push_back(static_cast<float>(t) + 0.5f);
    toHalf.push_back(-0.5f);
    const ClockCase cases[] = {
        {"Ninety", 90, std::vector<float>(95, 1.0f), to0, true, 0.0f},
        {"NinetyAndAHalf", 90.5f, std::vector<float>(95, 1.0f), toHalf, true, 0.0f},
        {"OneLongFrameTicksOnce", 90, {2.5f}, {89}, false, 1.5f},
        {"TheNextShortFrameTicksAgain", 90, {2.5f, 0.01f}, {89, 88}, false, 0.51f},
        {"NothingBeforeASecond", 90, {0.5f, 0.49f}, {}, false, 0.99f},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        tables["game_tbdayinfo"] = "[{\"Day\": 1, \"LimitTime\": " + std::to_string(c.limit) + "}]";
        StartDay();
        GameController* controller = MakeController();
        ticks.clear();
        for (float dt : c.frames) controller->TickClock(dt);
        // Exact comparison works because whole and half numbers have exact float values; the
        // gathered time below needs a tolerance.
        EXPECT_EQ(ticks, c.expectedTicks);
        EXPECT_EQ(controller->IsComplete(), c.complete);
        if (!c.complete) {
            EXPECT_NEAR(controller->Timer(), c.timerLeft, 1e-4);
        }
        // Every case starts its own day, so the controller and the record of this one are cleared
        // away before the next.
        engine::Destroy(controller->GetNode());
        eng->RunFrame();
        RecordManager::Instance()->Dispose();
    }
}

// From 3.7 the clock goes 2.7, 1.7, 0.7, -0.3, so four one-second steps are needed to end the day,
// yet the recorded play time is 3.
TEST_F(DayClockTest, TheEndRecordsTheFullLengthOnceAndLaterFramesRaiseNothing) {
    tables["game_tbdayinfo"] = R"([{"Day": 1, "LimitTime": 3.7}])";
    StartDay();
    GameController* controller = MakeController();
    controller->AddCoins(42);
    controller->AddCustomer();
    for (int i = 0; i < 4; ++i) controller->TickClock(1.0f);
    ASSERT_TRUE(controller->IsComplete());
    const ::RecordData* record = RecordManager::Instance()->RecordData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->curday(), 1);
    EXPECT_EQ(record->todayplaytime(), 3);  // the table's length truncated, not the time measured
    EXPECT_EQ(record->todaycustomer(), 1);
    EXPECT_EQ(controller->BuildRecord(), RecordInfo(1, 3, 42, 1, 0));
    const size_t raised = ticks.size();
    for (int i = 0; i < 5; ++i) controller->TickClock(1.0f);
    // Ending the day by hand after it has already ended must neither raise a tick nor change the
    // record.
    controller->CompleteDay();
    EXPECT_EQ(ticks.size(), raised);
    EXPECT_EQ(RecordManager::Instance()->RecordData()->todayplaytime(), 3) << "recorded a second time";
    EXPECT_FALSE(controller->IsPlaying());
}

TEST_F(DayClockTest, StoppedTimeHoldsTheClockInTheFrameLoop) {
    StartDay();
    Node* n = Node::Create("GameController");
    n->SetActive(false);
    GameController* controller = n->AddComponent<GameController>();
    controller->Init();
    // Switched on only after Init, so here the frame loop drives the clock, unlike in the tests
    // that call TickClock.
    n->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
    RunFor(3);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(controller->LimitTime(), 90.0f);
    engine::Time::SetTimeScale(1.0f);
    // The extra 0.1 s keeps small rounding in the frame steps from losing the second tick, and is
    // far too short for a third.
    RunFor(2.1f);
    EXPECT_EQ(ticks, (std::vector<float>{89, 88}));
}

TEST_F(DayClockTest, TheDayPlayedIsTheRecordedDayPlusOneAndItsLengthComesByPosition) {
    std::string rows = "[";
    // Day numbers run from 101 to 130 so that a lookup by number could not pass by chance: day 5
    // must take the fifth row, 65 s.
    for (int d = 1; d <= 30; ++d)
        rows += (d > 1 ? "," : "") + std::string("{\"Day\": ") + std::to_string(100 + d) +
                ", \"LimitTime\": " + std::to_string(60 + d) + "}";
    tables["game_tbdayinfo"] = rows + "]";
    StartDay();
    struct Case {
        int32_t day;
        float limit;
    };
    // Days outside the table take the nearest end: 41 gets the last row's 90 and 0 the first row's
    // 61.
    for (const Case& c : {Case{1, 61}, Case{5, 65}, Case{30, 90}, Case{41, 90}, Case{0, 61}})
        EXPECT_EQ(DayInfoManager::Instance()->GetLimitTime(c.day), c.limit) << "day " << c.day;
    // Set before the controller is made, because Init works out the day: 40 recorded gives day 41.
    RecordManager::Instance()->RecordData()->set_curday(40);
    GameController* controller = MakeController();
    EXPECT_EQ(controller->Day(), 41);
    EXPECT_EQ(controller->LimitTime(), 90.0f);
}

// The lookup still returns, with a length of 0, and reports the empty table once per call.
TEST_F(DayClockTest, AnEmptyDayTableGivesNoTimeWithAnErrorLine) {
    tables["game_tbdayinfo"] = "[]";
    StartDay();
    EXPECT_EQ(DayInfoManager::Instance()->GetLimitTime(1), 0.0f);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(DayClockTest, TheStageIsTheLastRowNotAboveTheShareOfLevelsBought) {
    tables["game_tbgameprogress"] = R"([
        {"Id": 1, "EquipmentProgress": 0, "Interval": 8, "MinWaitTime": 20, "MaxWaitTime": 30},
        {"Id": 2, "EquipmentProgress": 0.5, "Interval": 6, "MinWaitTime": 20, "MaxWaitTime": 30},
        {"Id": 3, "EquipmentProgress": 0.75, "Interval": 4, "MinWaitTime": 20, "MaxWaitTime": 30}])";
    StartDay();
    const auto& table = Orlenta::TableManager::Instance()->Tables()->TbGameProgress();
    struct Case {
        int32_t bought, gainable, stage;
    };
    // Reaching a threshold exactly is enough: 4 of 8 is 0.5 and gives stage 2, while 3 of 8 is
    // 0.375 and stays at 1. With nothing to gain, 0 of 0 counts as no progress and gives the first
    // stage.
    for (const Case& c : {Case{0, 8, 1}, Case{3, 8, 1}, Case{4, 8, 2}, Case{5, 8, 2}, Case{6, 8, 3},
                          Case{8, 8, 3}, Case{0, 0, 1}}) {
        const cfg::GameProgress* stage = GameProgressManager::StageOf(table, c.bought, c.gainable);
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(stage->Id, c.stage) << c.bought << "/" << c.gainable;
    }
    tables["game_tbgameprogress"] =
        R"([{"Id": 9, "EquipmentProgress": 0.2, "Interval": 8, "MinWaitTime": 20, "MaxWaitTime": 30}])";
    StartDay();
    // A share of 0.1 lies below the only row's 0.2, so there is no stage and callers must expect
    // null. The table is fetched anew after the second StartDay, not read through the earlier
    // reference.
    EXPECT_EQ(
        GameProgressManager::StageOf(Orlenta::TableManager::Instance()->Tables()->TbGameProgress(), 1, 10),
        nullptr);
}

}  // namespace
