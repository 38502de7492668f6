/*
 * Builds a price or reward group from one JSON row, nested lists included; a bad Count in the
 * second item surfaces as field "items[1].Count".
 */
#include "game/config/PropGroup.h"

#include "game/config/JsonRead.h"

namespace cfg {

PropGroup PropGroup::FromJson(const nlohmann::json& o) {
    using namespace detail;
    PropGroup r;
    r.Id = ReadInt(o, "id");
    r.Items = ReadObjectList<prop::PropExchange>(o, "items", prop::PropExchange::FromJson);
    r.ShowTextColor = ReadObjectList<TextColor>(o, "show_text_color", TextColor::FromJson);
    r.IconId = ReadInt(o, "IconId");
    r.IconPath = ReadString(o, "IconPath");
    return r;
}

}  // namespace cfg
