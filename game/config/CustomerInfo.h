#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cfg {

class Tables;

// A customer kind with its mood animations.
struct CustomerInfo {
    int32_t Id = 0;                        // "Id"
    std::string Name;                      // "Name": asset name of the customer template
    std::vector<std::string> HappyAnims;   // "HappyAnims"
    std::vector<std::string> NormalAnims;  // "NormalAnims"
    std::vector<std::string> SadAnims;     // "SadAnims"
    std::vector<std::string> AngryAnims;   // "AngryAnims"

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static CustomerInfo FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace cfg
