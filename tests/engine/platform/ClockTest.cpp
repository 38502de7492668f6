/*
 * Checks that ticks and calendar dates convert both ways, and that the current time, local time
 * and zone offset fit together. Dates are tested twice: against a table of fixed reference values,
 * and by walking day by day through two centuries, each date judged by the one before it. The
 * clock's source and the TZ variable belong to the whole process, so the tests that replace them
 * put them back at their end.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using namespace engine;

// The inner braces fill year, month, day, hour, minute, second, millisecond and day of week, with
// Sunday as 0: 1970-01-01, a Thursday, has 4.
struct DateCase {
    int64_t ticks;
    Clock::DateTime dt;
};

// Reference values from .NET's DateTime (Ticks, DayOfWeek).
const DateCase kDates[] = {
    {0, {1, 1, 1, 0, 0, 0, 0, 1}},
    {314496000000000, {1, 12, 31, 0, 0, 0, 0, 1}},
    {621355968000000000, {1970, 1, 1, 0, 0, 0, 0, 4}},
    {630874655990000000, {2000, 2, 29, 23, 59, 59, 0, 2}},
    {639335808000000000, {2026, 12, 23, 0, 0, 0, 0, 3}},
    {639336350456780000, {2026, 12, 23, 15, 4, 5, 678, 3}},
    {3155378975999990000, {9999, 12, 31, 23, 59, 59, 999, 5}},
};

TEST(ClockTest, TicksAndDatesConvertBothWays) {
    for (const auto& c : kDates) {
        SCOPED_TRACE(c.ticks);
        const auto dt = Clock::FromTicks(c.ticks);
        EXPECT_EQ(dt.year, c.dt.year);
        EXPECT_EQ(dt.month, c.dt.month);
        EXPECT_EQ(dt.day, c.dt.day);
        EXPECT_EQ(dt.hour, c.dt.hour);
        EXPECT_EQ(dt.minute, c.dt.minute);
        EXPECT_EQ(dt.second, c.dt.second);
        EXPECT_EQ(dt.millisecond, c.dt.millisecond);
        EXPECT_EQ(dt.dayOfWeek, c.dt.dayOfWeek);
        // The way back is exact because every tick count in the table is a whole number of
        // milliseconds.
        EXPECT_EQ(Clock::ToTicks(c.dt), c.ticks);
    }
    // Sub-millisecond ticks are dropped by the date, not rounded.
    EXPECT_EQ(Clock::FromTicks(639335808000000000 + 9999).millisecond, 0);
    // Integer division drops a remainder, so this holds only if the epoch falls exactly on a
    // midnight.
    EXPECT_EQ(Clock::kUnixEpochTicks / Clock::kTicksPerDay * Clock::kTicksPerDay, Clock::kUnixEpochTicks);
}

TEST(ClockTest, ConsecutiveDaysKeepCountingAcrossMonthsAndLeapYears) {
    // Every day from 1899-12-25 to 2102-01-15: the date advances by one and
    // the weekday cycles.
    int64_t ticks = Clock::ToTicks({1899, 12, 25, 0, 0, 0, 0, 0});
    // The weekday passed in above is 0, yet 1 is read back: it is worked out from the ticks, not
    // carried over.
    auto prev = Clock::FromTicks(ticks);
    EXPECT_EQ(prev.dayOfWeek, 1);  // a Monday
    int feb29 = 0;
    for (int i = 0; i < 73800; ++i) {
        ticks += Clock::kTicksPerDay;
        const auto d = Clock::FromTicks(ticks);
        // ASSERT stops at the first wrong day; EXPECT could repeat the failure for thousands of
        // days.
        ASSERT_EQ(d.dayOfWeek, (prev.dayOfWeek + 1) % 7);
        const bool nextDay = d.year == prev.year && d.month == prev.month && d.day == prev.day + 1;
        const bool nextMonth = d.day == 1 && ((d.month == prev.month + 1 && d.year == prev.year) ||
                                              (d.month == 1 && prev.month == 12 && d.year == prev.year + 1));
        ASSERT_TRUE(nextDay || nextMonth) << d.year << "-" << d.month << "-" << d.day;
        ASSERT_EQ(Clock::ToTicks(d), ticks);
        // The step check above knows no month lengths and would accept a February 29 in any year;
        // this count catches a wrong leap rule.
        if (d.month == 2 && d.day == 29) ++feb29;
        prev = d;
    }
    // 1900 and 2100 are not leap years, 2000 is: 1904..2096 gives 49.
    EXPECT_EQ(feb29, 49);
}

TEST(ClockTest, LocalTimeIsUtcPlusTheOffsetAtThatInstant) {
    const int64_t utc = 639336350456780000;
    // Optional, so that "never asked" differs from "asked at tick 0".
    std::optional<int64_t> askedAt;
    Clock::SetSource([&] { return utc; },
                     [&](int64_t at) {
                         askedAt = at;
                         return 5 * Clock::kTicksPerHour + 30 * Clock::kTicksPerMinute;
                     });
    EXPECT_EQ(Clock::UtcNowTicks(), utc);
    EXPECT_EQ(Clock::LocalNowTicks(), utc + 5 * Clock::kTicksPerHour + 30 * Clock::kTicksPerMinute);
    EXPECT_EQ(askedAt, utc);
    const auto local = Clock::FromTicks(Clock::LocalNowTicks());
    // 15:04 UTC plus 5:30 is 20:34.
    EXPECT_EQ(local.hour, 20);
    EXPECT_EQ(local.minute, 34);

    Clock::ResetSource();
    const int64_t fromLibc =
        static_cast<int64_t>(std::time(nullptr)) * Clock::kTicksPerSecond + Clock::kUnixEpochTicks;
    // The two clocks are read one after the other and time() counts whole seconds, hence the slack
    // of five seconds.
    EXPECT_NEAR(static_cast<double>(Clock::UtcNowTicks()), static_cast<double>(fromLibc),
                5.0 * Clock::kTicksPerSecond);
}

TEST(ClockTest, SystemOffsetFollowsTheZoneRulesAtTheInstant) {
    const char* old = std::getenv("TZ");
    // Copied, because setenv may invalidate the text getenv points to; afterwards the old pointer
    // only tells whether TZ was set.
    const std::string saved = old ? old : "";
    // POSIX zones count hours west of Greenwich, so EST5 means an offset of -5 hours and IST-5:30
    // below means +5:30. Summer time runs here from the second Sunday of March to the first of
    // November.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
    const int64_t january = Clock::ToTicks({2026, 1, 15, 12, 0, 0, 0, 0});
    const int64_t july = Clock::ToTicks({2026, 7, 15, 12, 0, 0, 0, 0});
    EXPECT_EQ(Clock::UtcOffsetTicks(january), -5 * Clock::kTicksPerHour);
    EXPECT_EQ(Clock::UtcOffsetTicks(july), -4 * Clock::kTicksPerHour);
    setenv("TZ", "IST-5:30", 1);
    tzset();
    EXPECT_EQ(Clock::UtcOffsetTicks(january), 5 * Clock::kTicksPerHour + 30 * Clock::kTicksPerMinute);
    // An unset TZ is not the same as an empty one, so it is removed again rather than set to "".
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace
