#pragma once
#include <cstdint>
#include <string>

#include "framework/Singleton.h"

// The game's daily rhythm on the device's local calendar. Date-times are
// local ticks (100 ns since 0001-01-01 00:00:00); spans are ticks too.
//
// Keeps the save's userData.currentDate at most a second behind the clock
// and raises DayRefresh(newWeek) at the first tick after the local day
// number changes, whether the game ran across midnight or was closed.
class DateManager : public Orlenta::Singleton<DateManager> {
public:
    static constexpr int64_t TicksPerDay = 864000000000;

    // The current local date-time.
    static int64_t CurrentTime();
    // The local date-time of the save's start.
    int64_t StartTime() const { return _startTime; }
    // From the save's last current date to the moment of Init.
    int64_t OfflineSpan() const { return _offlineSpan; }
    // From now to the next local midnight.
    static int64_t NextDayCountdown();
    // The id of the once-a-second timer; 0 before Init.
    int32_t TimerId() const { return _timer; }

    // Midnight at the start of the date-time's day.
    static int64_t GetZeroOfDay(int64_t dateTime);
    // Saved ticks as a local date-time (saved dates are local already).
    static int64_t GetLocalDate(int64_t ticks);
    // Whole days since the start of year 1.
    static int64_t GetDays(int64_t dateTime);
    // "d.hh:mm:ss" (whole days, then two-digit hours, minutes and seconds);
    // a span that runs backwards carries a leading '-'.
    static std::string FormatSpan(int64_t span);

    // Reads the save's dates, logs the offline span and starts the timer,
    // which ticks once right away and then every second.
    void Init() override;
    void OnTimer(float deltaTime);
    // Stops the timer and frees the instance.
    void Dispose() override;

private:
    void StopTimer();

    int64_t _startTime = 0;
    int64_t _offlineSpan = 0;
    int32_t _timer = 0;
};
