#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cfg {

class Tables;

// A stage of the customers' pace, reached by the share of equipment levels bought.
struct GameProgress {
    int32_t Id = 0;                  // "Id"
    float EquipmentProgress = 0.0f;  // "EquipmentProgress": share of gainable equipment levels (0..1)
    float Interval = 0.0f;           // "Interval": seconds between customers
    float MinWaitTime = 0.0f;        // "MinWaitTime": patience bounds in seconds
    float MaxWaitTime = 0.0f;        // "MaxWaitTime"

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static GameProgress FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace cfg
