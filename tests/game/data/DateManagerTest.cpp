/*
 * Drives DateManager with a hand-set clock and hand-stepped timers to pin down when it raises
 * DayRefresh, which flag that event carries and how long the player was away. A typical test sets
 * the local time, writes a start date and a last-tick date into the loaded save, calls Init and
 * then steps the timer, while a listener collects the flags. The dates must be in the save before
 * Init, which works out the offline span from them. The last test needs no engine and checks the
 * static day and span arithmetic.
 */
#include "game/data/DateManager.h"

#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "framework/TimerManager.h"

namespace {

using engine::Clock::DateTime;
using engine::Clock::kTicksPerHour;
using engine::Clock::kTicksPerMinute;
using engine::Clock::kTicksPerSecond;
using engine::Clock::ToTicks;
using Orlenta::GameEvent;
using Orlenta::GameEventType;

// Local calendar moments of one week (2026-12-21 is a Monday).
DateTime At(int day, int hour, int minute = 0, int second = 0) {
    // The month is fixed, so day offsets must stay inside December: kMon - 14 is the 7th and kTue
    // + 7 the 29th.
    return {2026, 12, day, hour, minute, second, 0, 0};
}
constexpr int kMon = 21, kTue = 22, kWed = 23, kFri = 25, kSun = 27, kMon2 = 28;

class DateManagerTest : public ::testing::Test, public savetest::EngineFixture {
protected:
    void SetUp() override {
        // Must be set before SetLocal, which subtracts it to get UTC: 10:00 local becomes 04:30
        // UTC. Local midnight falls at 18:30 UTC, so a day change worked out from UTC would come
        // at the wrong moment.
        clock.offset = 5 * kTicksPerHour + 30 * kTicksPerMinute;  // local midnight is not UTC's
        GameEvent::Instance()->AddListener<bool>(
            GameEventType::DayRefresh, Orlenta::ListenerKey::Tagged(this, 1),
            std::function<void(bool)>([this](bool w) { refreshes.push_back(w); }));
        StorageManager::Instance()->LoadGameData();
    }
    ::UserData& User() { return *StorageManager::Instance()->GameData()->mutable_userdata(); }
    // A save started at `start` whose calendar last ticked at `last`.
    void Saved(const DateTime& start, const DateTime& last) {
        // Both dates are local ticks, not UTC, matching what clock.Local() returns.
        User().set_startdate(ToTicks(start));
        User().set_currentdate(ToTicks(last));
    }
    // One fixed step: right after Init it is the timer's first tick.
    void Step() { Orlenta::TimerManager::Instance()->Step(engine::Time::kFixedStepMicros); }
    // The clock and the game both move on by a second (the timer's next tick).
    void Second() {
        // The clock moves before the steps, so whichever step fires the timer already sees the new
        // second.
        clock.utc += kTicksPerSecond;
        for (int i = 0; i < 50; ++i) Step();
    }

    savetest::ManualClock clock;
    // The flag of each DayRefresh in order of arrival; the size tells how often the event was
    // raised.
    std::vector<bool> refreshes;
};

TEST_F(DateManagerTest, AFreshSaveRefreshesOnTheFirstTickWithTheWeekFlag) {
    clock.SetLocal(At(kWed, 10));
    // SetUp already loaded a save at the clock's default 10:00 UTC, which is 15:30 local. It has
    // to go, or the start time would not be 10:00.
    StorageManager::Instance()->DeleteGameData();
    StorageManager::Instance()->LoadGameData();  // a new save, created now
    ASSERT_EQ(User().currentdate(), 0);
    DateManager::Instance()->Init();
    EXPECT_EQ(DateManager::Instance()->StartTime(), ToTicks(At(kWed, 10)));
    // A save made now was never away: no span from year 1.
    EXPECT_EQ(Find("本次离线时长: ").at(0).text, "本次离线时长: 0.00:00:00");
    EXPECT_EQ(DateManager::Instance()->OfflineSpan(), 0);
    EXPECT_TRUE(refreshes.empty());
    Step();
    EXPECT_EQ(refreshes, std::vector<bool>{true});  // started today, though not a Monday
    EXPECT_EQ(User().currentdate(), clock.Local());
    for (int i = 0; i < 5; ++i) Second();
    EXPECT_EQ(refreshes.size(), 1u);
    EXPECT_EQ(User().currentdate(), clock.Local());
}

TEST_F(DateManagerTest, RunningAcrossMidnightRefreshesOnceWithinASecond) {
    // The start date is an earlier Monday, so the "started today" rule cannot set the flag.
    // Tuesday to Wednesday gives false, Sunday to Monday gives true.
    struct Case {
        int eveningDay;
        bool newWeek;
    } cases[] = {{kTue, false}, {kSun, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eveningDay);
        refreshes.clear();
        clock.SetLocal(At(c.eveningDay, 23, 59, 57));
        Saved(At(kMon - 7, 9), At(c.eveningDay, 23, 59, 56));
        DateManager::Instance()->Init();
        // This first tick runs at 23:59:57, still on the day of the stored last tick, so nothing
        // may be raised yet.
        Step();
        ASSERT_TRUE(refreshes.empty());
        Second();  // 23:59:58
        Second();  // 23:59:59
        EXPECT_TRUE(refreshes.empty());
        Second();  // 00:00:00
        EXPECT_EQ(refreshes, std::vector<bool>{c.newWeek});
        for (int i = 0; i < 3; ++i) Second();
        EXPECT_EQ(refreshes.size(), 1u);
    }
}

TEST_F(DateManagerTest, ADayChangeWhileClosedShowsOnTheFirstTick) {
    struct Case {
        const char* name;
        DateTime last, now;
        // The flag depends on the day of arrival, not on whether a Monday went by: Sunday to
        // Tuesday passes one and still expects false.
        std::vector<bool> refreshes;
        const char* span;
    } cases[] = {
        {"Sunday evening to Tuesday", At(kSun, 20), At(kTue + 7, 9), {false}, "1.13:00:00"},
        {"a week and more", At(kSun - 7, 20), At(kTue + 7, 9), {false}, "8.13:00:00"},
        {"Friday night to Monday", At(kFri, 22), At(kMon2, 8), {true}, "2.10:00:00"},
        {"twenty-five hours", At(kTue, 8), At(kWed, 9), {false}, "1.01:00:00"},
        {"the same day", At(kWed, 8), At(kWed, 21, 30, 5), {}, "0.13:30:05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        refreshes.clear();
        // Find(...).at(0) takes the oldest matching line, which would otherwise belong to the
        // previous case.
        lines.clear();
        clock.SetLocal(c.now);
        Saved(At(kMon - 14, 9), c.last);
        DateManager::Instance()->Init();
        EXPECT_EQ(Find("本次离线时长: ").at(0).text, std::string("本次离线时长: ") + c.span);
        EXPECT_EQ(DateManager::Instance()->OfflineSpan(), ToTicks(c.now) - ToTicks(c.last));
        Step();
        EXPECT_EQ(refreshes, c.refreshes);
        // A second tick on the same day must not raise the refresh again.
        Second();
        EXPECT_EQ(refreshes, c.refreshes);
    }
}

TEST_F(DateManagerTest, SettingTheClockBackADayRefreshes) {
    clock.SetLocal(At(kWed, 12));
    Saved(At(kMon - 7, 9), At(kWed, 11));
    DateManager::Instance()->Init();
    Step();
    ASSERT_TRUE(refreshes.empty());
    // The day number drops by one here, so the refresh has to react to a different day, not just a
    // later one.
    clock.SetLocal(At(kTue, 12));
    Second();
    EXPECT_EQ(refreshes, std::vector<bool>{false});
    EXPECT_EQ(User().currentdate(), ToTicks(At(kTue, 12, 0, 1)));
    // A negative span carries one leading sign, with the remaining parts written as for a positive
    // one: 25 hours back is 1 day and 1 hour.
    EXPECT_EQ(DateManager::FormatSpan(-25 * kTicksPerHour), "-1.01:00:00");
}

TEST_F(DateManagerTest, AnotherInitReplacesTheTimer) {
    clock.SetLocal(At(kWed, 12));
    Saved(At(kMon, 9), At(kWed, 11));
    DateManager::Instance()->Init();
    // Kept now because the next Init puts a new id in TimerId().
    const int32_t first = DateManager::Instance()->TimerId();
    DateManager::Instance()->Init();
    EXPECT_FALSE(Orlenta::TimerManager::Instance()->IsLive(first));
    EXPECT_TRUE(Orlenta::TimerManager::Instance()->IsLive(DateManager::Instance()->TimerId()));
    DateManager::Instance()->Dispose();
    // A count of zero also shows that the replaced timer left nothing behind.
    EXPECT_EQ(Orlenta::TimerManager::Instance()->Count(), 0u);
}

TEST(DateManagerCalendarTest, DayNumbersMidnightsAndSpans) {
    EXPECT_EQ(DateManager::GetDays(0), 0);
    EXPECT_EQ(DateManager::GetDays(DateManager::TicksPerDay - 1), 0);
    EXPECT_EQ(DateManager::GetDays(ToTicks(At(kWed, 0))),
              DateManager::GetDays(ToTicks(At(kWed, 23, 59, 59))));
    EXPECT_EQ(DateManager::GetDays(ToTicks(At(kWed, 0))) + 1, DateManager::GetDays(ToTicks(At(kWed + 1, 0))));
    EXPECT_EQ(DateManager::GetZeroOfDay(ToTicks(At(kWed, 15, 4, 5))), ToTicks(At(kWed, 0)));
    {
        // Scoped so that its destructor restores the clock source at the end of the block. The
        // offset stays 0 here, so 23:00 local leaves exactly one hour to midnight.
        savetest::ManualClock clock;
        clock.SetLocal(At(kWed, 23));
        EXPECT_EQ(DateManager::NextDayCountdown(), kTicksPerHour);
    }
    // Parts of a second are cut off, not rounded, and days grow past four digits without wrapping.
    // The third row is 183845 seconds: 2 days (172800), 3 hours (10800), 4 minutes (240) and 5
    // seconds.
    struct Span {
        int64_t ticks;
        const char* text;
    } spans[] = {
        {0, "0.00:00:00"},
        {kTicksPerSecond - 1, "0.00:00:00"},
        {((2 * 24 + 3) * 60 + 4) * 60 * kTicksPerSecond + 5 * kTicksPerSecond, "2.03:04:05"},
        {25 * kTicksPerHour, "1.01:00:00"},
        {10000 * DateManager::TicksPerDay + 23 * kTicksPerHour + 59 * kTicksPerMinute, "10000.23:59:00"},
    };
    for (const auto& s : spans) EXPECT_EQ(DateManager::FormatSpan(s.ticks), s.text) << s.ticks;
}

}  // namespace
