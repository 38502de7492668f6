#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cfg {

class Tables;

// The single row of game constants.
struct Constant {
    int32_t OrderCapacity = 0;  // "order_capacity": order capacity a new save starts with

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static Constant FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace cfg
