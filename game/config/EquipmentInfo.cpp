/*
 * Parses a piece of equipment together with its level ladder: the outer reader hands each element
 * of the levels array to the level reader, which fills one entry. An empty array is accepted and
 * makes TopLevel return 0.
 */
#include "game/config/EquipmentInfo.h"

#include "game/config/JsonRead.h"

namespace cfg {

game::EquipmentLevelInfo game::EquipmentLevelInfo::FromJson(const nlohmann::json& o) {
    using namespace detail;
    game::EquipmentLevelInfo r;
    r.Level = ReadInt(o, "Level");
    r.UnlockConsume = ReadInt(o, "UnlockConsume");
    r.ProduceCD = ReadFloat(o, "ProduceCD");
    r.DestroyCD = ReadFloat(o, "DestroyCD");
    r.Capacity = ReadInt(o, "Capacity");
    r.PlaceCapacity = ReadInt(o, "PlaceCapacity");
    r.IsAuto = ReadBool(o, "IsAuto");
    r.SpritePath = ReadString(o, "SpritePath");
    return r;
}

EquipmentInfo EquipmentInfo::FromJson(const nlohmann::json& o) {
    using namespace detail;
    EquipmentInfo r;
    // Key look-up is case-sensitive: this row uses lower-case initials, the level entries
    // capitals.
    r.Id = ReadInt(o, "id");
    r.Name = ReadString(o, "name");
    r.InputIds = ReadIntList(o, "inputIds");
    r.OutputId = ReadInt(o, "outputId");
    r.Level = ReadInt(o, "level");
    r.Levels = ReadObjectList<game::EquipmentLevelInfo>(o, "levels", game::EquipmentLevelInfo::FromJson);
    return r;
}

}  // namespace cfg
