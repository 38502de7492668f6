#pragma once
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

// Small readers shared by the drawing data formats (clips, puppets, particles).
namespace engine::renderjson {

// "#RRGGBB" or "#RRGGBBAA".
bool HexColor(std::string_view text, Color& out);
// A colour as "#RRGGBB[AA]" or [r, g, b] / [r, g, b, a] in 0..1.
[[nodiscard]] bool ReadColor(const nlohmann::json& value, Color& out);
// "#RRGGBBAA".
std::string ToHex(Color c);

}  // namespace engine::renderjson
