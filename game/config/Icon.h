#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cfg {

class Tables;

// An icon: a sprite of the icon atlas.
struct Icon {
    int32_t Id = 0;        // "Id"
    std::string IconName;  // "IconName": sprite name inside the icon atlas

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static Icon FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace cfg
