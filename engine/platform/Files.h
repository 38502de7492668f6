#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whole-file access for saves, preferences and logs. Nothing here throws:
// every failure answers false or none, with a reason where one is asked for.
namespace engine::Files {

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);

// The whole file, byte for byte; none when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadAll(const std::string& path);

// Why ReadFile gave none.
enum class ReadFailure { None, Missing, CannotOpen, NotRegular, TooLarge, ReadError };

// A player's file (a save, the settings): opened without blocking, refused
// unless it is a regular file (a FIFO, a device, a folder) and when it holds
// more than maxBytes. None on failure, with the kind and a reason.
[[nodiscard]] std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes,
                                                  ReadFailure* failure = nullptr,
                                                  std::string* error = nullptr);

// Replaces the file so that a crash leaves either the old or the new content:
// the data goes to path + ".tmp" in the same folder, is flushed and synced,
// then renamed over path, and the folder is synced. On failure the old file
// is untouched and the temporary is removed.
bool WriteAtomic(const std::string& path, std::string_view data, std::string* error = nullptr);

// Appends to the file, creating it when missing.
bool Append(const std::string& path, std::string_view data, std::string* error = nullptr);

// Removes a file (or an empty folder); false when nothing was removed.
bool Delete(const std::string& path);
bool Rename(const std::string& from, const std::string& to);
// Creates the folder and its missing parents; true when it exists afterwards.
bool MakeDirs(const std::string& path);
// The names of the entries in a folder, sorted; empty when it cannot be read.
std::vector<std::string> List(const std::string& dir);
// "a/b" with exactly one separator between the parts.
std::string Join(std::string_view a, std::string_view b);

}  // namespace engine::Files
