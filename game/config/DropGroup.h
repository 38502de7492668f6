#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/config/PropExchange.h"
#include "game/config/TextColor.h"

namespace cfg {

class Tables;

// A group of props added by a reward; screens show only the first item.
struct DropGroup {
    int32_t Id = 0;                         // "id"
    std::vector<prop::PropExchange> Items;  // "items": in order
    std::vector<TextColor> ShowTextColor;   // "show_text_color": not read
    int32_t IconId = 0;                     // "IconId": not read
    std::string IconPath;                   // "IconPath": not read

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static DropGroup FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace cfg
