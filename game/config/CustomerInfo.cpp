/*
 * Turns one JSON row into a customer record; the first missing key or wrong kind throws, so the
 * caller never gets a half-filled record.
 */
#include "game/config/CustomerInfo.h"

#include "game/config/JsonRead.h"

namespace cfg {

CustomerInfo CustomerInfo::FromJson(const nlohmann::json& o) {
    using namespace detail;
    CustomerInfo r;
    r.Id = ReadInt(o, "Id");
    r.Name = ReadString(o, "Name");
    r.HappyAnims = ReadStringList(o, "HappyAnims");
    r.NormalAnims = ReadStringList(o, "NormalAnims");
    r.SadAnims = ReadStringList(o, "SadAnims");
    r.AngryAnims = ReadStringList(o, "AngryAnims");
    return r;
}

}  // namespace cfg
