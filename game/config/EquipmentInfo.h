#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cfg {

class Tables;

namespace game {

// The working values of one equipment level.
struct EquipmentLevelInfo {
    int32_t Level = 0;          // "Level"
    int32_t UnlockConsume = 0;  // "UnlockConsume": consume group paid to reach this level; 0 = free
    float ProduceCD = 0.0f;     // "ProduceCD": seconds of work per product
    float DestroyCD = 0.0f;     // "DestroyCD": seconds a finished product may wait before it burns; 0 = never
    int32_t Capacity = 0;       // "Capacity": products worked on at once
    int32_t PlaceCapacity = 0;  // "PlaceCapacity": places for finished products
    bool IsAuto = false;        // "IsAuto": works without the player
    std::string SpritePath;     // "SpritePath": picture in the "Food" group; empty = none

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static EquipmentLevelInfo FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace game

// A piece of equipment of the truck.
struct EquipmentInfo {
    int32_t Id = 0;                                // "id"
    std::string Name;                              // "name": text key of the name
    std::vector<int32_t> InputIds;                 // "inputIds": ingredients it accepts
    int32_t OutputId = 0;                          // "outputId": what it produces
    int32_t Level = 0;                             // "level": level in a new save; 0 = locked
    std::vector<game::EquipmentLevelInfo> Levels;  // "levels": entry i describes level i + 1

    // The Level of the last entry (0 without entries).
    int32_t TopLevel() const { return Levels.empty() ? 0 : Levels.back().Level; }

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static EquipmentInfo FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace cfg
