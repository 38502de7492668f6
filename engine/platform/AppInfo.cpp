#include "engine/platform/AppInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/platform/Files.h"

#ifndef CHAATARA_VERSION
#define CHAATARA_VERSION "0.0.0"
#endif

namespace engine::AppInfo {
namespace {

constexpr const char* kCompany = "Orlenta";
constexpr const char* kProduct = "Chaatara";

struct Paths {
    std::string persistent;
    std::string persistentError;
    std::string assets;
};
Paths& State() {
    static Paths p;
    return p;
}

// Removes every trailing slash but keeps a lone root: "/data//" becomes "/data", while "/" stays
// as it is.
std::string StripTrailingSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// Why `dir` cannot hold the player's files; empty when it can.
std::string UnusableReason(const std::string& dir) {
    if (!Files::MakeDirs(dir)) return "cannot create " + dir + ": " + std::strerror(errno);
    if (::access(dir.c_str(), W_OK | X_OK) != 0)
        return "cannot write in " + dir + ": " + std::strerror(errno);
    return {};
}

// SDL's preference path, the one place the save lives: on desktop Linux
// $XDG_DATA_HOME/Orlenta/Chaatara, else $HOME/.local/share/Orlenta/Chaatara.
// When it cannot be used the game is told why instead of saving elsewhere,
// where the next start would not find the save.
std::string DefaultPersistentPath(std::string& error) {
    if (char* pref = SDL_GetPrefPath(kCompany, kProduct)) {
        std::string p = StripTrailingSlash(pref);
        SDL_free(pref);
        if (!p.empty()) {
            error = UnusableReason(p);
            return p;
        }
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    if (xdg && *xdg)
        base = xdg;
    else if (home && *home)
        base = Files::Join(home, ".local/share");
    if (base.empty()) {
        // No home: a path nothing can be written under (not even as root),
        // so no file lands in a folder the next start would not look in.
        error = "neither XDG_DATA_HOME nor HOME is set";
        return "/dev/null/Orlenta/Chaatara";
    }
    std::string p = Files::Join(Files::Join(base, kCompany), kProduct);
    error = UnusableReason(p);
    if (error.empty()) error = std::string("the preference path is not available: ") + SDL_GetError();
    return p;
}

std::string DefaultAssetRoot() {
    std::string base;
    if (char* b = SDL_GetBasePath()) {
        base = b;
        SDL_free(b);
    }
    if (base.empty()) base = "./";
    return Files::Join(base, "Assets");
}

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}

}  // namespace

const std::string& PersistentDataPath() {
    auto& s = State();
    if (s.persistent.empty()) s.persistent = DefaultPersistentPath(s.persistentError);
    return s.persistent;
}

bool LockPersistentData(std::string* error) {
    static int held = -1;
    if (held >= 0) return true;
    const std::string& dir = PersistentDataPath();
    if (!PersistentDataError().empty()) {
        // Nothing can be written there anyway; the save reports it.
        return true;
    }
    const std::string path = Files::Join(dir, ".lock");
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (error)
            *error = err == EWOULDBLOCK ? "another game is running on " + dir
                                        : "cannot lock " + path + ": " + std::strerror(err);
        return false;
    }
    held = fd;
    return true;
}

const std::string& PersistentDataError() {
    PersistentDataPath();
    return State().persistentError;
}

void SetPersistentDataPath(std::string path) {
    path = StripTrailingSlash(std::move(path));
    if (path.empty()) {
        State().persistent.clear();  // back to the default on next use
        State().persistentError.clear();
        return;
    }
    State().persistentError = UnusableReason(path);
    State().persistent = std::move(path);
}

const std::string& AssetRoot() {
    auto& s = State();
    if (s.assets.empty()) s.assets = DefaultAssetRoot();
    return s.assets;
}

void SetAssetRoot(std::string path) {
    State().assets = StripTrailingSlash(std::move(path));
}

std::string ProductName() {
    return kProduct;
}

std::string Version() {
    return CHAATARA_VERSION;
}

std::string Platform() {
    const char* p = SDL_GetPlatform();
    return (p && *p) ? std::string(p) : std::string("Unknown");
}

std::string DeviceModel() {
    // The kernel ends this one-line file with a newline, which Trimmed removes. Where the file is
    // missing or blank, the system name and machine type stand in, such as "Linux x86_64".
    if (auto name = Files::ReadAll("/sys/devices/virtual/dmi/id/product_name")) {
        std::string model = Trimmed(*name);
        if (!model.empty()) return model;
    }
    struct utsname u {};
    if (::uname(&u) == 0) {
        std::string model = Trimmed(std::string(u.sysname) + " " + u.machine);
        if (!model.empty()) return model;
    }
    return "Unknown device";
}

}  // namespace engine::AppInfo
