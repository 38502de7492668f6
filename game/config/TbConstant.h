#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/config/Constant.h"

namespace cfg {
class Tables;
}

namespace cfg::common {

// The single row of game constants. File "common_tbconstant".
class TbConstant {
public:
    static constexpr const char* kFileName = "common_tbconstant";

    // The root must hold exactly one object; otherwise TableFormatError with
    // "table mode=one, but size != 1".
    explicit TbConstant(const nlohmann::json& root);

    const Constant& Data() const { return _data; }
    int32_t OrderCapacity() const { return _data.OrderCapacity; }

    void Resolve(const Tables& tables) { _data.Resolve(tables); }

private:
    Constant _data;
};

}  // namespace cfg::common
