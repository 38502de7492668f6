/*
 * Builds a day record from one JSON row; a fractional Day loses its fraction.
 */
#include "game/config/DayInfo.h"

#include "game/config/JsonRead.h"

namespace cfg {

DayInfo DayInfo::FromJson(const nlohmann::json& o) {
    using namespace detail;
    DayInfo r;
    r.Day = ReadInt(o, "Day");
    r.LimitTime = ReadFloat(o, "LimitTime");
    return r;
}

}  // namespace cfg
