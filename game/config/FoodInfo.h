#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cfg {

class Tables;

// A dish that customers order.
struct FoodInfo {
    int32_t Id = 0;                          // "Id": dish id
    std::vector<int32_t> MainIngredientIds;  // "MainIngredientIds": not read
    std::vector<int32_t> IngredientIds;  // "IngredientIds": the dish price is the sum of their current prices
    int32_t EquipmentId =
        0;  // "EquipmentId": 1 or more: the equipment that unlocks the dish and picks its chance
    int32_t IngredientId = 0;  // "IngredientId": used when EquipmentId < 1: the same, by an ingredient
    int32_t ShowImgId = 0;     // "ShowImgId": equipment or ingredient whose level picks the picture
    std::vector<std::pair<int32_t, float>> ProbabilityMap;  // "ProbabilityMap": level -> chance to join an
                                                            // order, as [level, chance] pairs in JSON order
    std::vector<std::string> FoodImgPath;                   // "FoodImgPath": picture names by level - 1

    // The chance at `level` (the first pair with that level), or null.
    const float* FindChance(int32_t level) const;

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static FoodInfo FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace cfg
