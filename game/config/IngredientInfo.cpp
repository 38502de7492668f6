/*
 * Parses an ingredient row and its ladder, with the outer reader handing each element of Levels to
 * the level reader in file order.
 */
#include "game/config/IngredientInfo.h"

#include "game/config/JsonRead.h"

namespace cfg {

game::IngredientLevelInfo game::IngredientLevelInfo::FromJson(const nlohmann::json& o) {
    using namespace detail;
    game::IngredientLevelInfo r;
    r.Level = ReadInt(o, "Level");
    r.UnlockConsume = ReadInt(o, "UnlockConsume");
    r.Price = ReadInt(o, "Price");
    r.SpritePath = ReadString(o, "SpritePath");
    return r;
}

IngredientInfo IngredientInfo::FromJson(const nlohmann::json& o) {
    using namespace detail;
    IngredientInfo r;
    r.Id = ReadInt(o, "Id");
    r.IsFood = ReadBool(o, "IsFood");
    r.PrefabPath = ReadString(o, "PrefabPath");
    // Lower-case here, unlike the other keys of the row; the case-sensitive look-up keeps it apart
    // from Levels below.
    r.Level = ReadInt(o, "level");
    r.Levels = ReadObjectList<game::IngredientLevelInfo>(o, "Levels", game::IngredientLevelInfo::FromJson);
    return r;
}

}  // namespace cfg
