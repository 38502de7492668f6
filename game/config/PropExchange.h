#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cfg {

class Tables;

namespace prop {

// An amount of one prop, paid or given.
struct PropExchange {
    int32_t Id = 0;     // "Id": prop id
    int32_t Count = 0;  // "Count"

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static PropExchange FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace prop

}  // namespace cfg
