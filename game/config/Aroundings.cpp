/*
 * Builds a decoration record from JSON, handing the nested ladder to its own reader. The ladder's
 * keys are capitalised and the row's are not. List lengths are not compared here; the content
 * check does that.
 */
#include "game/config/Aroundings.h"

#include "game/config/JsonRead.h"

namespace cfg {

game::AroundingsLevelInfo game::AroundingsLevelInfo::FromJson(const nlohmann::json& o) {
    using namespace detail;
    game::AroundingsLevelInfo r;
    r.ParamName = ReadString(o, "ParamName");
    r.Values = ReadIntList(o, "Values");
    r.Consumes = ReadIntList(o, "Consumes");
    r.ShowDesc = ReadStringList(o, "ShowDesc");
    r.ShowType = ReadInt(o, "ShowType");
    return r;
}

Aroundings Aroundings::FromJson(const nlohmann::json& o) {
    using namespace detail;
    Aroundings r;
    r.Id = ReadInt(o, "id");
    r.Icon = ReadInt(o, "icon");
    r.Name = ReadString(o, "name");
    r.Level = ReadInt(o, "level");
    r.Levels = ReadObject<game::AroundingsLevelInfo>(o, "levels", game::AroundingsLevelInfo::FromJson);
    return r;
}

}  // namespace cfg
