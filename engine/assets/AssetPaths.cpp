/*
 * Checks asset addresses and names as text and turns addresses into file paths under the asset
 * root. ReadText goes through Resolve, and Resolve through IsSafeAddress, so the text is checked
 * before the file system is touched. Resolve then compares real paths, which the text alone cannot
 * settle because of links.
 */
#include "engine/assets/AssetPaths.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"

namespace engine::AssetPaths {
namespace {

// Returns false in every case, so that a caller can write the message and refuse in one statement.
bool Refuse(std::string* error, std::string_view address, std::string_view why) {
    if (error) {
        *error = "unsafe address '";
        for (char c : address) {
            // Bytes below 0x20 print as '?', so a line break in the address cannot split the
            // message.
            if (static_cast<unsigned char>(c) < 0x20)
                *error += '?';
            else
                *error += c;
        }
        *error += "': ";
        *error += why;
    }
    return false;
}

// The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and count as
// control characters.
bool IsControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

}  // namespace

bool IsSafeAddress(std::string_view address, std::string* error) {
    if (address.empty()) return Refuse(error, address, "empty");
    for (char c : address) {
        if (c == '\0') return Refuse(error, address, "contains NUL");
        if (c == '\\') return Refuse(error, address, "contains a backslash");
        if (IsControl(c)) return Refuse(error, address, "contains a control character");
    }
    if (address.front() == '/') return Refuse(error, address, "starts at the file system root");
    if (address.size() >= 2 && address[1] == ':' &&
        ((address[0] >= 'A' && address[0] <= 'Z') || (address[0] >= 'a' && address[0] <= 'z')))
        return Refuse(error, address, "starts with a drive");
    if (address.front() == '~') return Refuse(error, address, "starts with a home prefix");
    size_t start = 0;
    // `<=` lets a trailing slash be seen: for "a/" the last round starts at 2, the size, and finds
    // an empty segment.
    while (start <= address.size()) {
        size_t end = address.find('/', start);
        if (end == std::string_view::npos) end = address.size();
        std::string_view seg = address.substr(start, end - start);
        if (seg.empty()) return Refuse(error, address, "has an empty segment");
        // Compares whole segments, so "a..b" passes here, while IsSafeName refuses it.
        if (seg == "..") return Refuse(error, address, "contains '..'");
        if (seg == ".") return Refuse(error, address, "contains '.' as a segment");
        if (seg.find(':') != std::string_view::npos) return Refuse(error, address, "contains ':'");
        start = end + 1;
    }
    return true;
}

bool IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find("..") != std::string_view::npos) return false;
    for (char c : name) {
        if (c == '/' || c == '\\' || c == ':' || IsControl(c)) return false;
    }
    return true;
}

std::optional<std::string> Resolve(std::string_view address) {
    if (!IsSafeAddress(address)) return std::nullopt;
    if (address.substr(0, kAddressPrefix.size()) != kAddressPrefix || address.size() == kAddressPrefix.size())
        return std::nullopt;
    const std::string& root = AppInfo::AssetRoot();
    std::string path = Files::Join(root, address.substr(kAddressPrefix.size()));
    // A link inside the tree must not lead out of it.
    std::error_code ec;
    // Only an existing path can be followed through its links; for a missing one the joined path
    // is returned, so callers must still expect the file to be absent.
    if (std::filesystem::exists(path, ec)) {
        // The root is made canonical too, or a root that is itself reached through a link would
        // match none of its files.
        auto canonRoot = std::filesystem::weakly_canonical(root, ec);
        if (ec) return std::nullopt;
        auto canonPath = std::filesystem::weakly_canonical(path, ec);
        if (ec) return std::nullopt;
        auto r = canonRoot.native();
        auto p = canonPath.native();
        // Without the closing slash, the root "/data/game" would also accept "/data/game2/x".
        if (!r.empty() && r.back() != '/') r += '/';
        if (p.compare(0, r.size(), r) != 0) return std::nullopt;
    }
    return path;
}

std::optional<std::string> ReadText(std::string_view address) {
    auto path = Resolve(address);
    if (!path) return std::nullopt;
    return Files::ReadAll(*path);
}

}  // namespace engine::AssetPaths
