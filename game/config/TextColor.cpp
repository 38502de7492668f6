/*
 * Reads the five colours of a text style as strings and keeps them as they come, without parsing
 * them as colours.
 */
#include "game/config/TextColor.h"

#include "game/config/JsonRead.h"

namespace cfg {

TextColor TextColor::FromJson(const nlohmann::json& o) {
    using namespace detail;
    TextColor r;
    r.Vertex = ReadString(o, "vertex");
    r.Gradient1 = ReadString(o, "gradient1");
    r.Gradient2 = ReadString(o, "gradient2");
    r.Outline = ReadString(o, "outline");
    r.Shadow = ReadString(o, "shadow");
    return r;
}

}  // namespace cfg
