/*
 * Checks how finished days are added to the record in the save, and when listeners are told. Init
 * ties the manager to the loaded save and to the day refresh event, so LoadGameData has to come
 * first. RecordADay then raises the bests, adds to the sums and sends an update, while a day
 * refresh clears today's values without sending one. The fixture counts the updates.
 */
#include "game/data/RecordManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "SaveTestSupport.h"

namespace {

using Orlenta::GameEvent;
using Orlenta::GameEventType;

class RecordManagerTest : public ::testing::Test, public savetest::EngineFixture {
protected:
    void SetUp() override {
        GameEvent::Instance()->AddListener<>(GameEventType::RecordUpadte,
                                             Orlenta::ListenerKey::Tagged(this, 1),
                                             std::function<void()>([this] { ++updates; }));
    }
    RecordManager* Records() { return RecordManager::Instance(); }
    ::RecordData& Saved() { return *StorageManager::Instance()->GameData()->mutable_recorddata(); }
    int updates = 0;
};

TEST_F(RecordManagerTest, InitWithoutASaveLogsAndNeitherRaisesNorListens) {
    // No save has been loaded, so Init must leave nothing half set up: no listener, no record and
    // day 0.
    Records()->Init();
    EXPECT_EQ(Find("记录数据不存在！").size(), 1u);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(GameEvent::Instance()->ListenerCount(GameEventType::DayRefresh), 0u);
    EXPECT_EQ(Records()->RecordData(), nullptr);
    EXPECT_EQ(Records()->CurDay(), 0);
}

TEST_F(RecordManagerTest, DaysAddUpBestsStayBestAndADayChangeClearsToday) {
    StorageManager::Instance()->LoadGameData();
    Records()->Init();
    EXPECT_EQ(updates, 1);
    // The same address shows that the manager works on the save's own record and keeps no copy.
    EXPECT_EQ(Records()->RecordData(), &Saved());

    // The info fields are day, play time, revenue, customers and favour. In the second row the
    // best revenue stays at 500, favour rises from 80 to 90, customers are 10 + 5 = 15 and play
    // time is 60 + 30 = 90.
    struct Day {
        RecordInfo info;
        int32_t todayBestRevenue, todayBestFavorable, todayCustomer, todayPlayTime;
    } days[] = {
        {{1, 60, 500, 10, 80}, 500, 80, 10, 60},
        // Lower revenue, higher favour: one best moves, the sums grow, curDay follows.
        {{2, 30, 300, 5, 90}, 500, 90, 15, 90},
        {{3, 45, 900, 0, 10}, 900, 90, 15, 135},
    };
    int expectedUpdates = 1;
    for (const auto& d : days) {
        SCOPED_TRACE(d.info.day);
        Records()->RecordADay(d.info);
        EXPECT_EQ(updates, ++expectedUpdates);
        EXPECT_EQ(Saved().todaybestrevenue(), d.todayBestRevenue);
        EXPECT_EQ(Saved().todaybestfavorable(), d.todayBestFavorable);
        EXPECT_EQ(Saved().todaycustomer(), d.todayCustomer);
        EXPECT_EQ(Saved().todayplaytime(), d.todayPlayTime);
        EXPECT_EQ(Saved().totalcustomer(), d.todayCustomer);
        EXPECT_EQ(Records()->CurDay(), d.info.day);
    }

    GameEvent::Instance()->TriggerEvent(GameEventType::DayRefresh, true);
    EXPECT_EQ(Saved().todaybestrevenue(), 0);
    EXPECT_EQ(Saved().todaybestfavorable(), 0);
    EXPECT_EQ(Saved().todaycustomer(), 0);
    EXPECT_EQ(Saved().todayplaytime(), 0);
    EXPECT_EQ(Saved().totalbestrevenue(), 900);
    EXPECT_EQ(Saved().totalbestfavorable(), 90);
    EXPECT_EQ(Saved().totalcustomer(), 15);
    EXPECT_EQ(Saved().totalplaytime(), 135);
    EXPECT_EQ(Saved().curday(), 3);
    EXPECT_EQ(updates, expectedUpdates);  // a day change raises nothing

    // After Dispose the old instance no longer follows the day change.
    Records()->Dispose();
    EXPECT_EQ(GameEvent::Instance()->ListenerCount(GameEventType::DayRefresh), 0u);
}

TEST_F(RecordManagerTest, SumsClampInsteadOfWrapping) {
    StorageManager::Instance()->LoadGameData();
    // Five below the maximum plus 100 customers would overflow, so the total stops at the maximum.
    // Today's count starts at 0 and takes the full 100.
    Saved().set_totalcustomer(std::numeric_limits<int32_t>::max() - 5);
    Saved().set_totalplaytime(std::numeric_limits<int32_t>::max());
    Records()->Init();
    Records()->RecordADay(1, 1000, 10, 100, 1);
    EXPECT_EQ(Saved().totalcustomer(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Saved().totalplaytime(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Saved().todaycustomer(), 100);
}

TEST_F(RecordManagerTest, ResetPutsAFreshRecordIntoTheSave) {
    StorageManager::Instance()->LoadGameData();
    Records()->Init();
    Records()->RecordADay(4, 10, 20, 30, 40);
    Records()->ResetRecord();
    EXPECT_EQ(Records()->RecordData(), &Saved());
    // A size of zero bytes means every field is back at its default.
    EXPECT_EQ(Saved().ByteSizeLong(), 0u);
    // One update each from Init, RecordADay and ResetRecord.
    EXPECT_EQ(updates, 3);
    Records()->RecordADay(5, 1, 2, 3, 4);
    EXPECT_EQ(Saved().curday(), 5);
}

}  // namespace
