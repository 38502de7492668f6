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

// A group of props: paid for a price (a consume group) or added by a reward
// (a drop group); screens show only the first item.
struct PropGroup {
    int32_t Id = 0;                         // "id"
    std::vector<prop::PropExchange> Items;  // "items": in order
    std::vector<TextColor> ShowTextColor;   // "show_text_color": not read
    int32_t IconId = 0;                     // "IconId": not read
    std::string IconPath;                   // "IconPath": not read

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static PropGroup FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};
using ConsumeGroup = PropGroup;
using DropGroup = PropGroup;

}  // namespace cfg
