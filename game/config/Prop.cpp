/*
 * Builds one prop record from a JSON object, reading field by field, so the first fault ends the
 * read.
 */
#include "game/config/Prop.h"

#include "game/config/JsonRead.h"

namespace cfg {

Prop Prop::FromJson(const nlohmann::json& o) {
    using namespace detail;
    Prop r;
    r.Id = ReadInt(o, "id");
    r.Name = ReadString(o, "name");
    r.IconId = ReadInt(o, "icon_id");
    r.Count = ReadInt(o, "count");
    r.MaxCount = ReadInt(o, "max_count");
    return r;
}

}  // namespace cfg
