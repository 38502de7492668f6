#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cfg {

class Tables;

// A countable good: coin 1001, diamond 1002, energy 1003.
struct Prop {
    int32_t Id = 0;        // "id"
    std::string Name;      // "name": text key of the name
    int32_t IconId = 0;    // "icon_id": id in TbIcon
    int32_t Count = 0;     // "count": amount a new save starts with
    int32_t MaxCount = 0;  // "max_count": cap of the amount; 0 or less: no cap when adding

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static Prop FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace cfg
