#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Orlenta {

// The game's languages; also the column order of the localization table.
enum class ELanguage : int32_t { en = 0, hi = 1, ms = 2, th = 3, tl = 4, vi = 5 };

inline constexpr int32_t ELanguageCount = 6;

inline constexpr bool IsValidLanguage(int32_t value) {
    return value >= 0 && value < ELanguageCount;
}

// "en", "hi", "ms", "th", "tl", "vi".
inline constexpr std::string_view LanguageName(ELanguage language) {
    constexpr std::string_view names[] = {"en", "hi", "ms", "th", "tl", "vi"};
    const auto i = static_cast<int32_t>(language);
    return IsValidLanguage(i) ? names[i] : std::string_view();
}

inline std::optional<ELanguage> LanguageFromName(std::string_view name) {
    for (int32_t i = 0; i < ELanguageCount; ++i)
        if (LanguageName(static_cast<ELanguage>(i)) == name) return static_cast<ELanguage>(i);
    return std::nullopt;
}

}  // namespace Orlenta
