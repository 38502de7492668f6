/*
 * Reads the current time as ticks and converts between ticks and calendar dates. Both conversions
 * pass through a day count relative to 1970-01-01, shifted by kUnixEpochDays to the ticks' own
 * starting day. The time and zone offset come from a replaceable source held in one shared state,
 * and the system answers for whichever half is empty.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace engine::Clock {
namespace {

struct Source {
    std::function<int64_t()> utcNow;
    std::function<int64_t(int64_t)> utcOffset;
};
Source& Current() {
    static Source s;
    return s;
}

// C++ division truncates toward zero, which would put instants before an epoch in the wrong day or
// era. This rounds down instead: -1 / 7 gives 0, corrected here to -1.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2 ? 1 : 0;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // Months are counted from March, so a leap day falls at the end of the counted year and shifts
    // no other month. 1 March gives day 0 and 1 January gives (153 * 10 + 2) / 5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil. For z = 0 the shifted count is 719468, giving era 4, day 135080 of
// the era, year 369 and day 306; that is month index 10, so 1 January. January and February belong
// to the next calendar year, hence 1600 + 369 + 1 = 1970.
void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = kUnixEpochTicks / kTicksPerDay;

int64_t SystemUtcNow() {
    using namespace std::chrono;
    auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return since / 100 + kUnixEpochTicks;
}

int64_t SystemUtcOffset(int64_t utcTicks) {
    // Rounding down keeps a fractional second before 1970 in the second that contains it.
    std::time_t t = static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, kTicksPerSecond));
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace

int64_t UtcNowTicks() {
    auto& s = Current();
    return s.utcNow ? s.utcNow() : SystemUtcNow();
}

int64_t UtcOffsetTicks(int64_t utcTicks) {
    auto& s = Current();
    return s.utcOffset ? s.utcOffset(utcTicks) : SystemUtcOffset(utcTicks);
}

int64_t LocalNowTicks() {
    // The clock is read once, so the offset belongs to the same instant it is added to.
    const int64_t utc = UtcNowTicks();
    return utc + UtcOffsetTicks(utc);
}

DateTime FromTicks(int64_t ticks) {
    DateTime dt;
    // Rounding down keeps the rest within 0 to one day even for negative ticks: -1 is day -1 with
    // kTicksPerDay - 1 left over. Anything finer than a millisecond is dropped below, so ToTicks
    // cannot restore it.
    const int64_t days = FloorDiv(ticks, kTicksPerDay);
    int64_t rest = ticks - days * kTicksPerDay;
    CivilFromDays(days - kUnixEpochDays, dt.year, dt.month, dt.day);
    dt.hour = static_cast<int>(rest / kTicksPerHour);
    rest %= kTicksPerHour;
    dt.minute = static_cast<int>(rest / kTicksPerMinute);
    rest %= kTicksPerMinute;
    dt.second = static_cast<int>(rest / kTicksPerSecond);
    rest %= kTicksPerSecond;
    dt.millisecond = static_cast<int>(rest / kTicksPerMillisecond);
    // 0001-01-01 was a Monday.
    dt.dayOfWeek = static_cast<int>(((days + 1) % 7 + 7) % 7);
    return dt;
}

int64_t ToTicks(const DateTime& dt) {
    const int64_t days = DaysFromCivil(dt.year, dt.month, dt.day) + kUnixEpochDays;
    return days * kTicksPerDay + dt.hour * kTicksPerHour + dt.minute * kTicksPerMinute +
           dt.second * kTicksPerSecond + dt.millisecond * kTicksPerMillisecond;
}

void SetSource(std::function<int64_t()> utcNow, std::function<int64_t(int64_t)> utcOffset) {
    auto& s = Current();
    s.utcNow = std::move(utcNow);
    s.utcOffset = std::move(utcOffset);
}

void ResetSource() {
    SetSource({}, {});
}

}  // namespace engine::Clock
