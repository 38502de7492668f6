/*
 * Turns the constants row into a record from its one key.
 */
#include "game/config/Constant.h"

#include "game/config/JsonRead.h"

namespace cfg {

Constant Constant::FromJson(const nlohmann::json& o) {
    using namespace detail;
    Constant r;
    r.OrderCapacity = ReadInt(o, "order_capacity");
    return r;
}

}  // namespace cfg
