#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/CustomerInfo.h"
#include "game/config/MapTable.h"

namespace cfg::game {

// Customer kinds by id. File "game_tbcustomerinfo".
class TbCustomerInfo : public MapTable<int32_t, CustomerInfo> {
public:
    static constexpr const char* kFileName = "game_tbcustomerinfo";

    // Builds the table from the parsed root of its file; raises
    // TableFormatError when the file breaks the table format.
    explicit TbCustomerInfo(const nlohmann::json& root);
};

}  // namespace cfg::game
