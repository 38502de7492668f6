/*
 * Builds a pace stage from one JSON row; the float fields take whole JSON numbers too, so an
 * Interval of 5 gives 5.0.
 */
#include "game/config/GameProgress.h"

#include "game/config/JsonRead.h"

namespace cfg {

GameProgress GameProgress::FromJson(const nlohmann::json& o) {
    using namespace detail;
    GameProgress r;
    r.Id = ReadInt(o, "Id");
    r.EquipmentProgress = ReadFloat(o, "EquipmentProgress");
    r.Interval = ReadFloat(o, "Interval");
    r.MinWaitTime = ReadFloat(o, "MinWaitTime");
    r.MaxWaitTime = ReadFloat(o, "MaxWaitTime");
    return r;
}

}  // namespace cfg
