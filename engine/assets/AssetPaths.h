#pragma once
#include <optional>
#include <string>
#include <string_view>

// Asset addresses are the game's own strings ("Assets/GameRes/Configs/GameConfig.asset").
// They name files under the runtime asset root (AppInfo::AssetRoot(), which
// holds "GameRes/..."). Everything that turns an address or a name taken from
// data into a file path goes through here, so nothing outside the root is
// ever opened.
namespace engine::AssetPaths {

// The prefix every file address carries; Resolve strips it.
inline constexpr std::string_view kAddressPrefix = "Assets/";

// Whether `address` may be used at all: not empty, no "..", "." or empty
// segments, no backslash, NUL or other control character, no root prefix
// ("/x", "C:..."). On refusal `error` (when given) says why, in one line.
bool IsSafeAddress(std::string_view address, std::string* error = nullptr);

// Whether a name taken from data (a template path piece, a customer name, a
// sprite name) may become part of an address: not empty, no separators
// ('/' or '\\'), no "..", no NUL or control characters, no drive colon.
bool IsSafeName(std::string_view name);

// The file of an "Assets/..." address under the asset root, or none when the
// address is unsafe, lacks the prefix, or (for an existing file) leads out of
// the root through a link.
[[nodiscard]] std::optional<std::string> Resolve(std::string_view address);

// The whole file of an address; none when unsafe or unreadable.
[[nodiscard]] std::optional<std::string> ReadText(std::string_view address);

}  // namespace engine::AssetPaths
