// What the decorations' stored parameters do: patience, the arrival pace, the
// dishes in one order, and the coins and diamonds gathered while away, which
// are paid once and never for a new save or a clock turned back.
#include <gtest/gtest.h>

#include "ManageTestSupport.h"
#include "game/data/DateManager.h"
#include "game/manage/OfflineIncome.h"

namespace {

using Chaatara::Manage::ComputeOfflineIncome;
using Chaatara::Manage::kTicksPerMinute;
using Chaatara::Manage::OfflineCollector;
using Chaatara::Manage::OfflineIncome;

::ManageData Params(int32_t perMinute, int32_t coinMinutes, int32_t diamondMinutes) {
    ::ManageData m;
    // The first argument is a rate in coins per minute, the other two are limits in minutes.
    // Everything else keeps its protobuf default, so the record has no ingredient, equipment or
    // surroundings entries.
    m.set_coinautocollect(perMinute);
    m.set_coinstorageduration(coinMinutes);
    m.set_diamondstorageduration(diamondMinutes);
    return m;
}

// Coins are the rate times the whole minutes away, cut at the coin limit: 3 a minute for 25
// minutes gives 75, and 600 minutes under a limit of 60 gives 180. Diamonds are one per ten full
// minutes, cut at their own limit: 45 minutes give 4.
TEST(OfflineIncomeTest, CoinsAndDiamondsGrowWithTheTimeAwayUpToTheStoredDurations) {
    struct Case {
        const char* name;
        ::ManageData params;
        // A double, so that a case can hold part of a minute; a negative value is a clock set
        // back.
        double minutesAway;
        OfflineIncome expected;
    } cases[] = {
        {"nothing bought", Params(0, 0, 0), 600, {0, 0}},
        {"a tip jar without a cash box keeps nothing", Params(3, 0, 0), 600, {0, 0}},
        {"a cash box without a tip jar fills with nothing", Params(0, 60, 0), 600, {0, 0}},
        {"within the cash box's time", Params(3, 60, 0), 25, {75, 0}},
        {"beyond it: capped", Params(3, 60, 0), 600, {180, 0}},
        {"part minutes do not count", Params(3, 60, 0), 2.9, {6, 0}},
        {"a diamond every ten minutes", Params(0, 0, 120), 45, {0, 4}},
        {"diamonds capped by the flower pots", Params(0, 0, 120), 10000, {0, 12}},
        {"both", Params(5, 120, 240), 300, {600, 24}},
        {"the clock turned back", Params(5, 120, 240), -300, {0, 0}},
        {"negative parameters gather nothing", Params(-5, -120, -240), 300, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 2.9 minutes become ticks here without being rounded to minutes first, so dropping the
        // last 0.9 is left to ComputeOfflineIncome: 2 minutes at 3 coins make 6.
        const auto ticks = static_cast<int64_t>(c.minutesAway * static_cast<double>(kTicksPerMinute));
        EXPECT_EQ(ComputeOfflineIncome(c.params, ticks), c.expected);
    }
}

// The collector is a singleton that outlives each test, so its pending income has to be dropped
// between tests.
class OfflineCollectorTest : public ::testing::Test, public managetest::ManageFixture {
public:
    ~OfflineCollectorTest() { OfflineCollector::Instance()->Dispose(); }
};

TEST_F(OfflineCollectorTest, TheIncomeIsPaidOnceAndNeverForANewSave) {
    Start();
    const ::ManageData params = Params(2, 30, 60);
    // An hour exceeds the coin limit of 30 minutes and just reaches the diamond limit of 60, hence
    // 2 * 30 = 60 coins and 60 / 10 = 6 diamonds.
    const int64_t hour = 60 * kTicksPerMinute;

    OfflineCollector::Instance()->Start(params, hour, /*newSave=*/true);
    EXPECT_FALSE(OfflineCollector::Instance()->Pending().Any());
    EXPECT_FALSE(OfflineCollector::Instance()->Collect());

    OfflineCollector::Instance()->Start(params, hour, /*newSave=*/false);
    EXPECT_EQ(OfflineCollector::Instance()->Pending(), (OfflineIncome{60, 6}));
    // The counts are read before the payment, so the checks measure what was added and do not
    // depend on what a started save already holds.
    const int64_t coins = Bag()->GetPropCount(1001), diamonds = Bag()->GetPropCount(1002);
    EXPECT_TRUE(OfflineCollector::Instance()->Collect());
    EXPECT_EQ(Bag()->GetPropCount(1001), coins + 60);
    EXPECT_EQ(Bag()->GetPropCount(1002), diamonds + 6);
    EXPECT_FALSE(OfflineCollector::Instance()->Pending().Any());
    EXPECT_FALSE(OfflineCollector::Instance()->Collect());
    EXPECT_EQ(Bag()->GetPropCount(1001), coins + 60);
}

// Here the absence is not passed in: Init works it out from the stored date and the current time.
TEST_F(OfflineCollectorTest, TheManagementReadsTheAbsenceFromTheSavesCalendar) {
    struct Case {
        const char* name;
        int64_t lastSeenMinutesAgo;  // 0: the calendar never ticked (a save made in this run)
        OfflineIncome expected;
    } cases[] = {
        {"a new save", 0, {0, 0}},
        {"ten minutes away", 10, {30, 1}},
        {"a day away", 24 * 60, {90, 3}},
        {"the clock turned back", -60, {0, 0}},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::GameData& save = *Save();
        *save.mutable_managedata() = Params(3, 30, 30);
        const int64_t now = DateManager::CurrentTime();
        // Zero is stored as it is and means no absence at all, not a very long one. The case of
        // -60 puts the date an hour ahead of now.
        save.mutable_userdata()->set_currentdate(
            c.lastSeenMinutesAgo == 0 ? 0 : now - c.lastSeenMinutesAgo * kTicksPerMinute);
        // Init replaces the result of the case before: the last case expects nothing although a
        // day's income was pending.
        Manage()->Init();
        EXPECT_EQ(OfflineCollector::Instance()->Pending(), c.expected);
    }
}

// The order duration is added to the patience (40 + 6 = 46) and the order interval is taken off
// the arrival interval (10 - 2 = 8). With 9 taken off, 1 would remain, so the floor applies.
TEST_F(OfflineCollectorTest, AwningLightsAndMenuBoardChangeTheDay) {
    Start();
    LevelManager* levels = LevelManager::Instance();
    ::LevelData* data = levels->LevelData();
    ASSERT_NE(data, nullptr);
    struct Case {
        int32_t duration, interval, capacity;
        float patience, arrival;  // from a drawn patience of 40 s and a stage interval of 10 s
    } cases[] = {
        {0, 0, 3, 40, 10},
        {6, 2, 4, 46, 8},
        {15, 9, 6, 55, LevelManager::kMinArrivalInterval},
    };
    for (const Case& c : cases) {
        // The fields are written straight into the record, with no refresh call after them, so the
        // getters must read it each time.
        data->set_orderduration(c.duration);
        data->set_orderinterval(c.interval);
        data->set_ordercapacity(c.capacity);
        EXPECT_FLOAT_EQ(levels->CustomerPatience(40), c.patience);
        EXPECT_FLOAT_EQ(levels->ArrivalInterval(10), c.arrival);
        EXPECT_EQ(levels->OrderCapacity(), c.capacity);
    }
    // A stage already quicker than the floor is not slowed down.
    data->set_orderinterval(1);
    // 2 - 1 = 1 lies below the floor, but raising it stops at the stage's own interval of 2.
    EXPECT_FLOAT_EQ(levels->ArrivalInterval(2), 2);
}

}  // namespace
