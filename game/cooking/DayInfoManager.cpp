/*
 * Answers how long a working day lasts by looking its number up in the day table, which Init must
 * have fetched first.
 */
#include "game/cooking/DayInfoManager.h"

#include "framework/GameLogger.h"
#include "framework/TableManager.h"

namespace Chaatara::Game {

void DayInfoManager::Init() {
    _tables = Orlenta::TableManager::Instance()->Tables();
    _dayInfoTable = _tables ? &_tables->TbDayInfo() : nullptr;
}

float DayInfoManager::LimitTimeOf(const cfg::game::TbDayInfo& table, int32_t day) {
    const auto& rows = table.DataList();
    if (rows.empty()) {
        Orlenta::GameLogger::LogError("[Day]: TbDayInfo has no row for day {0}", day);
        return 0.0f;
    }
    // Widened to 64 bits so that the subtraction cannot overflow. With 5 rows, day 1 reads the
    // first, day 0 gives -1 and also the first, and day 9 gives 8 and the last.
    const int64_t index = static_cast<int64_t>(day) - 1;
    if (index < 0) return rows.front().LimitTime;
    if (index >= static_cast<int64_t>(rows.size())) return rows.back().LimitTime;
    return rows[static_cast<size_t>(index)].LimitTime;
}

float DayInfoManager::GetLimitTime(int32_t day) const {
    if (!_dayInfoTable) {
        Orlenta::GameLogger::LogError("[Day]: no day lengths loaded for day {0}", day);
        return 0.0f;
    }
    return LimitTimeOf(*_dayInfoTable, day);
}

}  // namespace Chaatara::Game
