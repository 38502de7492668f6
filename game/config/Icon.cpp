/*
 * Builds an icon record from one JSON row; both keys must be present.
 */
#include "game/config/Icon.h"

#include "game/config/JsonRead.h"

namespace cfg {

Icon Icon::FromJson(const nlohmann::json& o) {
    using namespace detail;
    Icon r;
    r.Id = ReadInt(o, "Id");
    r.IconName = ReadString(o, "IconName");
    return r;
}

}  // namespace cfg
