/*
 * Builds the one-row constants table, checking the shape from the outside in: an array, of size
 * one, holding an object. A field fault is raised again with the file and row added.
 */
#include "game/config/TbConstant.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/config/JsonRead.h"
#include "game/config/TableError.h"

namespace cfg::common {

TbConstant::TbConstant(const nlohmann::json& root) {
    const std::string file = std::string(kFileName) + ".json";
    if (!root.is_array())
        throw TableFormatError(
            fmt::format("{}: the root must be a JSON array, found {}", file, detail::KindName(root)));
    // An empty array has to stop here, since root[0] on a const array is not range-checked.
    if (root.size() != 1)
        throw TableFormatError(
            fmt::format("{}: table mode=one, but size != 1 (it has {})", file, root.size()));
    const nlohmann::json& row = root[0];
    if (!row.is_object())
        throw TableFormatError(
            fmt::format("{}: row 1: expected an object, found {}", file, detail::KindName(row)));
    try {
        _data = Constant::FromJson(row);
    } catch (const detail::FieldError& e) {
        throw TableFormatError(fmt::format("{}: row 1: field {}: {}", file, e.Path(), e.Problem()));
    }
}

}  // namespace cfg::common
