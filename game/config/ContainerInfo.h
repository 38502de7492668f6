#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cfg {

class Tables;

// A container kind (the tray).
struct ContainerInfo {
    int32_t Id = 0;                                // "Id"
    std::vector<int32_t> CanReceiveIngredientIds;  // "CanReceiveIngredientIds": ingredients it accepts
    std::vector<int32_t>
        UniqueIngredientIds;  // "UniqueIngredientIds": ingredients of which it holds at most one

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static ContainerInfo FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace cfg
