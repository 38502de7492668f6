#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cfg {

class Tables;

// One text key and its text in the six languages; the columns follow the
// language order en 0, hi 1, ms 2, th 3, tl 4, vi 5.
struct Localization {
    std::string Key;  // "key"
    std::string En;   // "en"
    std::string Hi;   // "hi"
    std::string Ms;   // "ms"
    std::string Th;   // "th"
    std::string Tl;   // "tl"
    std::string Vi;   // "vi"

    static constexpr int kLanguageCount = 6;
    // The text of column `language` (0..5), or null for any other value.
    const std::string* TextAt(int language) const;

    // Reads the fields in declared order; a fault raises detail::FieldError.
    static Localization FromJson(const nlohmann::json& o);
    // Binds references into other tables; no record holds one yet.
    void Resolve(const Tables&) {}
};

}  // namespace cfg
