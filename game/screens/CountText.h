#pragma once
#include <cstdint>
#include <string>

#include "framework/ELanguage.h"

namespace Chaatara::Game {

// The count text of every counter, where space is short: below one million
// the number with the language's group separators (1234 gives "1,234" in
// English, "1.234" in Vietnamese); from one million on one truncated decimal
// and a unit, "M", "B", "T" or "Qa" (1234567 gives "1.2M", 2000000 gives "2M").
std::string GetTextCount(int64_t count);
std::string GetTextCount(int64_t count, Orlenta::ELanguage language);

// A whole number written out in the player's language: groups of three with
// a comma (a point in Vietnamese); in Hindi the Indian grouping, three then
// twos (12,34,567).
std::string FormatNumber(int64_t value);
std::string FormatNumber(int64_t value, Orlenta::ELanguage language);
// A number with at most `decimals` decimals, rounded, trailing zeros dropped,
// with the language's decimal mark (a comma in Vietnamese) and grouping.
std::string FormatDecimal(double value, int decimals);
std::string FormatDecimal(double value, int decimals, Orlenta::ELanguage language);
// A share as a percentage with at most one decimal: 0.22772 gives "22.8%".
std::string FormatPercent(double share);
// "{0}/{1}" of a progress, both numbers written out.
std::string FormatProgress(int64_t value, int64_t target);
// Seconds with the language's unit ("2.5s", "2,5 giây"), at most two decimals.
std::string FormatSeconds(double seconds);

}  // namespace Chaatara::Game
