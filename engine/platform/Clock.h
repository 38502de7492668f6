#pragma once
#include <cstdint>
#include <functional>

// Wall clocks and .NET-style ticks: 100 ns intervals since 0001-01-01 00:00:00
// of the proleptic Gregorian calendar. Saved times are ticks, UTC or local.
namespace engine::Clock {

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 864'000'000'000;
// Ticks of 1970-01-01 00:00:00.
constexpr int64_t kUnixEpochTicks = 621355968000000000;

int64_t UtcNowTicks();
// The local zone's offset from UTC at the given UTC instant (daylight saving included).
int64_t UtcOffsetTicks(int64_t utcTicks);
// UTC now plus the local offset at that instant.
int64_t LocalNowTicks();

struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 1;  // 0 = Sunday ... 6 = Saturday
};

DateTime FromTicks(int64_t ticks);
// The ticks of a calendar date and time; dayOfWeek is ignored.
int64_t ToTicks(const DateTime& dt);

// Replaces the clock (tests, the headless runner). An empty function keeps
// the system's source for that part.
void SetSource(std::function<int64_t()> utcNow, std::function<int64_t(int64_t)> utcOffset);
void ResetSource();

}  // namespace engine::Clock
