#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cfg {

class Tables;

// The length of a working day.
struct DayInfo {
    int32_t Day = 0;         // "Day": working day number
    float LimitTime = 0.0f;  // "LimitTime": seconds the day lasts

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static DayInfo FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace cfg
