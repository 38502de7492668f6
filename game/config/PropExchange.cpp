/*
 * Reads a prop id and an amount; the JSON keys are capitalised here, unlike those of Prop.
 */
#include "game/config/PropExchange.h"

#include "game/config/JsonRead.h"

namespace cfg {

prop::PropExchange prop::PropExchange::FromJson(const nlohmann::json& o) {
    using namespace detail;
    prop::PropExchange r;
    r.Id = ReadInt(o, "Id");
    r.Count = ReadInt(o, "Count");
    return r;
}

}  // namespace cfg
