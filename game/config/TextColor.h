#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cfg {

class Tables;

// Colours of a text style (not read by the game).
struct TextColor {
    std::string Vertex;     // "vertex"
    std::string Gradient1;  // "gradient1"
    std::string Gradient2;  // "gradient2"
    std::string Outline;    // "outline"
    std::string Shadow;     // "shadow"

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static TextColor FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace cfg
