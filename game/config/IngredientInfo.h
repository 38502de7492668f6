#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cfg {

class Tables;

namespace game {

// One level of an ingredient's ladder.
struct IngredientLevelInfo {
    int32_t Level = 0;          // "Level": the level this entry describes
    int32_t UnlockConsume = 0;  // "UnlockConsume": consume group paid to reach this level; 0 = free
    int32_t Price = 0;          // "Price": sale price at this level
    std::string SpritePath;     // "SpritePath": picture in the "Food" group; empty = none

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static IngredientLevelInfo FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace game

// An ingredient: raw goods, intermediate products and finished food.
struct IngredientInfo {
    int32_t Id = 0;                                 // "Id"
    bool IsFood = false;                            // "IsFood": can be sold by itself
    std::string PrefabPath;                         // "PrefabPath": name of its scene object template
    int32_t Level = 0;                              // "level": level in a new save; 0 = locked
    std::vector<game::IngredientLevelInfo> Levels;  // "Levels": entry i describes level i + 1

    // The Level of the last entry (0 without entries).
    int32_t TopLevel() const { return Levels.empty() ? 0 : Levels.back().Level; }

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static IngredientInfo FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace cfg
