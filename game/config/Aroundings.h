#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cfg {

class Tables;

namespace game {

// The level ladder of a surroundings decoration, as parallel lists by level.
struct AroundingsLevelInfo {
    std::string ParamName;          // "ParamName": the level parameter it sets
    std::vector<int32_t> Values;    // "Values": element L: the parameter value at level L
    std::vector<int32_t> Consumes;  // "Consumes": element L: consume group paid to reach level L; 0 = free
    std::vector<std::string> ShowDesc;  // "ShowDesc": element L: text key of the description of level L
    int32_t ShowType = 0;               // "ShowType": 0 = the upgrade window shows old and new values

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static AroundingsLevelInfo FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace game

// A decoration of the truck's surroundings.
struct Aroundings {
    int32_t Id = 0;                    // "id"
    int32_t Icon = 0;                  // "icon": id in TbIcon
    std::string Name;                  // "name": text key
    int32_t Level = 0;                 // "level": level in a new save
    game::AroundingsLevelInfo Levels;  // "levels": the whole ladder

    // Levels run from 0 to the length of Values minus 1.
    int32_t TopLevel() const { return static_cast<int32_t>(Levels.Values.size()) - 1; }

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static Aroundings FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace cfg
