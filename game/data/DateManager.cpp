/*
 * Tracks the local calendar day for the save and tells the rest of the game when it changes. Init
 * reads the saved dates, works out the time spent away and starts a timer; the timer callback then
 * writes the current time into the save and compares day numbers to decide whether to raise
 * DayRefresh. The offline span has to be taken before the first tick, because that tick overwrites
 * the date it is measured from. User data is looked up afresh for each use, so a replaced save is
 * picked up by the next tick.
 */
#include "game/data/DateManager.h"

#include <fmt/format.h>

#include "engine/platform/Clock.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "framework/TimerManager.h"
#include "game/data/StorageManager.h"

namespace {

constexpr int kMonday = 1;

int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    // C++ division rounds toward zero, so -1 / 10 gives 0; the signs differ and a remainder is
    // left, which brings the result down to -1.
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}

::UserData* SavedUser() {
    StorageManager* storage = StorageManager::Instance();
    ::GameData* data = storage ? storage->GameData() : nullptr;
    return data ? data->mutable_userdata() : nullptr;
}

}  // namespace

int64_t DateManager::CurrentTime() {
    return engine::Clock::LocalNowTicks();
}

int64_t DateManager::GetZeroOfDay(int64_t dateTime) {
    return GetDays(dateTime) * TicksPerDay;
}

int64_t DateManager::GetLocalDate(int64_t ticks) {
    return ticks;
}

int64_t DateManager::GetDays(int64_t dateTime) {
    return FloorDiv(dateTime, TicksPerDay);
}

int64_t DateManager::NextDayCountdown() {
    const int64_t now = CurrentTime();
    return GetZeroOfDay(now) + TicksPerDay - now;
}

std::string DateManager::FormatSpan(int64_t span) {
    const bool negative = span < 0;
    // Whole seconds toward zero; the magnitude of int64 min still fits once divided.
    int64_t seconds = span / engine::Clock::kTicksPerSecond;
    if (negative) seconds = -seconds;
    // 93784 seconds split into 1 day and a rest of 7384, which prints as "1.02:03:04".
    const int64_t days = seconds / 86400;
    const int64_t rest = seconds % 86400;
    return fmt::format("{}{}.{:02}:{:02}:{:02}", negative ? "-" : "", days, rest / 3600, rest / 60 % 60,
                       rest % 60);
}

void DateManager::StopTimer() {
    if (_timer != 0 && Orlenta::TimerManager::HasInstance())
        Orlenta::TimerManager::Instance()->StopTimer(_timer);
    _timer = 0;
}

void DateManager::Init() {
    // A repeated Init would otherwise leave the earlier timer ticking beside the new one.
    StopTimer();
    ::UserData* user = SavedUser();
    if (!user) {
        Orlenta::GameLogger::LogError("日历启动失败 ---> 游戏数据不存在！");
        return;
    }
    _startTime = GetLocalDate(user->startdate());
    // A save that has never ticked was away only since it was made: a first
    // run is never offline (its first tick still sees a new day).
    const int64_t lastSeen = user->currentdate() != 0 ? user->currentdate() : user->startdate();
    _offlineSpan = CurrentTime() - GetLocalDate(lastSeen);
    Orlenta::GameLogger::Log("本次离线时长: " + FormatSpan(_offlineSpan));
    auto* timers = Orlenta::TimerManager::Instance();
    if (!timers) return;
    // The singleton stops this timer before it goes, so the callback never outlives it.
    _timer = timers->StartTimer(
        0, 0, 1, [this](float dt) { OnTimer(dt); }, nullptr, nullptr);
}

void DateManager::OnTimer(float) {
    ::UserData* user = SavedUser();
    if (!user) return;
    const int64_t old = GetLocalDate(user->currentdate());
    const int64_t now = CurrentTime();
    // Stored before the event is raised, so a DayRefresh listener already finds the new date in
    // the save.
    user->set_currentdate(now);
    const int64_t today = GetDays(now);
    // Compares for difference, not order: a clock set back across midnight raises the event too.
    if (GetDays(old) == today) return;
    // The save's start day counts as a new week whatever its weekday; after that Mondays do.
    const bool newWeek = GetDays(_startTime) == today || engine::Clock::FromTicks(now).dayOfWeek == kMonday;
    Orlenta::GameEvent::Instance()->Raise<Orlenta::GameEventType::DayRefresh>(newWeek);
}

void DateManager::Dispose() {
    StopTimer();
    Singleton<DateManager>::Dispose();
}
