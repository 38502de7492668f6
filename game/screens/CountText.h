#pragma once
#include <cstdint>
#include <string>

namespace Chaatara::Game {

// The count text of every counter: below one million the number with comma
// group separators (1234 gives "1,234"); from one million on one truncated
// decimal and a unit, "M", "B", "T" or "Qa" (1234567 gives "1.2M", 2000000
// gives "2M").
std::string GetTextCount(int64_t count);

}  // namespace Chaatara::Game
