/*
 * Converts colours between text, JSON values and Color. A JSON string goes through the same parser
 * as plain text, and both readers write their result only once the whole input has passed.
 */
#include "engine/render/RenderJson.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/DrawBatcher.h"

namespace engine::renderjson {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool HexColor(std::string_view s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // Alpha starts at 1, so the six-digit form is opaque: "#FF8000" gives 1, 128/255 and 0, and
    // v[3] keeps its default.
    float v[4] = {0, 0, 0, 1};
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        v[k] = (hi * 16 + lo) / 255.0f;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool ReadColor(const nlohmann::json& j, Color& out) {
    if (j.is_string()) return HexColor(j.get_ref<const std::string&>(), out);
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
    float v[4] = {0, 0, 0, 1};
    // Array numbers are taken unclamped, so an integer 255 stays 255 and does not become 1.
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        v[i] = j[i].get<float>();
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

std::string ToHex(Color c) {
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", ColorByte(c.r), ColorByte(c.g), ColorByte(c.b),
                  ColorByte(c.a));
    return buf;
}

}  // namespace engine::renderjson
