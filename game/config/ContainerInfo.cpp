/*
 * Builds a container record from JSON; whether the two ingredient lists agree is left to the
 * content check.
 */
#include "game/config/ContainerInfo.h"

#include "game/config/JsonRead.h"

namespace cfg {

ContainerInfo ContainerInfo::FromJson(const nlohmann::json& o) {
    using namespace detail;
    ContainerInfo r;
    r.Id = ReadInt(o, "Id");
    r.CanReceiveIngredientIds = ReadIntList(o, "CanReceiveIngredientIds");
    r.UniqueIngredientIds = ReadIntList(o, "UniqueIngredientIds");
    return r;
}

}  // namespace cfg
