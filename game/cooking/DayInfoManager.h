#pragma once
#include <memory>

#include "framework/Singleton.h"
#include "game/config/Tables.h"

namespace Chaatara::Game {

// The length of each working day, from TbDayInfo.
class DayInfoManager : public Orlenta::Singleton<DayInfoManager> {
public:
    void Init() override;
    // Seconds of day `day`: the row at position day - 1 in file order, or the
    // last row past the end (the row's own Day is not consulted). 0 with an
    // error line when there is no row.
    float GetLimitTime(int32_t day) const;
    static float LimitTimeOf(const cfg::game::TbDayInfo& table, int32_t day);

private:
    std::shared_ptr<const cfg::Tables> _tables;
    const cfg::game::TbDayInfo* _dayInfoTable = nullptr;
};

}  // namespace Chaatara::Game
