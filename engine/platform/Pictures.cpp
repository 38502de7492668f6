#include "engine/platform/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <unordered_map>

#include "engine/platform/BackgroundWork.h"
#include "engine/platform/Files.h"
#include "engine/render/Texture.h"

namespace engine::Pictures {

namespace {

std::string& FolderOverride() {
    static std::string folder;
    return folder;
}

std::string Home() {
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

// XDG_PICTURES_DIR="$HOME/Pictures" from user-dirs.dirs.
std::string FromUserDirs() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string file =
        (config && *config ? std::string(config) : Home() + "/.config") + "/user-dirs.dirs";
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("XDG_PICTURES_DIR=", 0) != 0) continue;
        std::string value = line.substr(17);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = Home() + value.substr(5);
        return value;
    }
    return {};
}

bool EndsWithPictureName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* ext : {".jpg", ".jpeg", ".png"}) {
        const std::string e = ext;
        if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0) return true;
    }
    return false;
}

struct Decoded {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    std::string error;
};

void Decode(const std::string& path, Decoded& out, const std::atomic<bool>& cancelled) {
    if (Check(path, &out.error).empty()) return;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        out.error = std::string("cannot decode: ") + IMG_GetError();
        return;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba || cancelled) {
        if (rgba) SDL_FreeSurface(rgba);
        if (!out.error.size() && !cancelled) out.error = std::string("cannot convert: ") + SDL_GetError();
        return;
    }
    const double scale = std::min(1.0, double(kThumbnailSide) / std::max(rgba->w, rgba->h));
    const int w = std::max(1, int(rgba->w * scale + 0.5)), h = std::max(1, int(rgba->h * scale + 0.5));
    out.width = w;
    out.height = h;
    out.rgba.assign(size_t(w) * h * 4, 0);
    // Box filter: every thumbnail pixel is the mean of the source pixels under it.
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < h; ++y) {
        const int y0 = int(int64_t(y) * rgba->h / h),
                  y1 = std::max(y0 + 1, int(int64_t(y + 1) * rgba->h / h));
        for (int x = 0; x < w; ++x) {
            const int x0 = int(int64_t(x) * rgba->w / w),
                      x1 = std::max(x0 + 1, int(int64_t(x + 1) * rgba->w / w));
            uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const uint8_t* row = src + size_t(sy) * rgba->pitch;
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c) sum[c] += row[size_t(sx) * 4 + c];
            }
            const uint64_t n = uint64_t(y1 - y0) * (x1 - x0);
            for (int c = 0; c < 4; ++c) out.rgba[(size_t(y) * w + x) * 4 + c] = uint8_t(sum[c] / n);
        }
    }
    SDL_FreeSurface(rgba);
}

}  // namespace

std::string Folder() {
    if (!FolderOverride().empty()) return FolderOverride();
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env) return env;
    if (std::string dirs = FromUserDirs(); !dirs.empty()) return dirs;
    return Home() + "/Pictures";
}

void SetFolder(std::string path) {
    FolderOverride() = std::move(path);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> out;
    for (const std::string& name : Files::List(folder)) {
        if (name.empty() || name[0] == '.' || !EndsWithPictureName(name)) continue;
        const std::string path = Files::Join(folder, name);
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) out.push_back(path);
    }
    return out;
}

std::string Check(const std::string& path, std::string* why) {
    auto fail = [why](const char* reason) {
        if (why) *why = reason;
        return std::string();
    };
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return fail("the file cannot be read");
    if (st.st_size > kMaxFileBytes) return fail("the file is too large");
    std::ifstream in(path, std::ios::binary);
    unsigned char head[8] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    const std::streamsize got = in.gcount();
    if (got >= 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) return "image/jpeg";
    static constexpr unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got == 8 && std::equal(png, png + 8, head)) return "image/png";
    if (!in && got == 0) return fail("the file cannot be read");
    return fail("the file is not a JPEG or PNG picture");
}

namespace {
// Thumbnails still shown somewhere, by path, with the file's size and time
// of change when it was decoded: a picture is decoded once while it is in use.
struct CachedThumbnail {
    int64_t size = 0;
    int64_t changed = 0;
    std::weak_ptr<Texture> texture;
};
std::unordered_map<std::string, CachedThumbnail>& Cache() {
    static std::unordered_map<std::string, CachedThumbnail> cache;
    return cache;
}
}  // namespace

std::shared_ptr<BackgroundWork::Job> LoadThumbnail(
    const std::string& path, std::function<void(std::shared_ptr<Texture>, const std::string& error)> done) {
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    const int64_t changed = exists ? int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec : 0;
    std::erase_if(Cache(), [](const auto& e) { return e.second.texture.expired(); });
    if (auto it = Cache().find(path);
        exists && it != Cache().end() && it->second.size == st.st_size && it->second.changed == changed) {
        if (auto texture = it->second.texture.lock())
            return BackgroundWork::Start([](const std::atomic<bool>&) {},
                                         [texture, done = std::move(done)](bool) {
                                             if (done) done(texture, {});
                                         });
    }
    auto decoded = std::make_shared<Decoded>();
    return BackgroundWork::Start(
        [path, decoded](const std::atomic<bool>& cancelled) { Decode(path, *decoded, cancelled); },
        [path, decoded, exists, st, changed, done = std::move(done)](bool) {
            if (!done) return;
            if (!decoded->error.empty() || decoded->rgba.empty()) {
                done(nullptr, decoded->error.empty() ? "cannot decode" : decoded->error);
                return;
            }
            auto texture =
                Texture::FromPixels(decoded->width, decoded->height, std::move(decoded->rgba), path);
            if (texture && exists) Cache()[path] = {int64_t(st.st_size), changed, texture};
            done(texture, texture ? std::string() : std::string("cannot make a texture"));
        });
}

}  // namespace engine::Pictures
