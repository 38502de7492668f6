#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;
namespace BackgroundWork {
class Job;
}

// The player's picture files: where they are, which may be attached, and
// small decoded copies to show.
namespace Pictures {

// A file larger than this is refused.
inline constexpr int64_t kMaxFileBytes = 10 * 1024 * 1024;
// The longest side of a thumbnail, in pixels.
inline constexpr int kThumbnailSide = 256;

// The user's pictures folder: the override when set, else XDG_PICTURES_DIR
// (from the environment or the user-dirs.dirs file), else ~/Pictures.
std::string Folder();
// Replaces the folder (tests, the headless runner); empty restores it.
void SetFolder(std::string path);

// The JPEG and PNG files (by their name's ending) right in `folder`, as
// full paths sorted by name.
std::vector<std::string> List(const std::string& folder);

// "image/jpeg" or "image/png" from the file's first bytes; empty, with the
// reason, when it cannot be read, is larger than kMaxFileBytes or is neither.
std::string Check(const std::string& path, std::string* why = nullptr);

// Decodes the picture on a worker thread into a thumbnail whose longer side
// is at most kThumbnailSide, and hands it to `done` on the main thread (none,
// with the reason, when the file is refused or cannot be decoded). Cancel
// the job to drop the result.
std::shared_ptr<BackgroundWork::Job> LoadThumbnail(
    const std::string& path, std::function<void(std::shared_ptr<Texture>, const std::string& error)> done);

}  // namespace Pictures
}  // namespace engine
