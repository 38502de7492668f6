/*
 * Works out where the application keeps its files and what it and its device are called. The
 * persistent folder and the asset root sit in one shared state; each is computed on first read
 * while empty, then kept, and a setter replaces it. The remaining functions compute their answer
 * on each call from constants, SDL or the system, with a fixed text as the last resort.
 */
#include "engine/platform/AppInfo.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>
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

std::string DefaultPersistentPath() {
    // SDL hands over a string the caller must release with SDL_free, so it is copied before being
    // freed.
    if (char* pref = SDL_GetPrefPath(kCompany, kProduct)) {
        std::string p = StripTrailingSlash(pref);
        SDL_free(pref);
        if (!p.empty()) return p;
    }
    const char* home = std::getenv("HOME");
    std::string base = (home && *home) ? std::string(home) : std::string("/tmp");
    std::string p = Files::Join(base, ".local/share/Chaatara");
    Files::MakeDirs(p);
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
    if (s.persistent.empty()) s.persistent = DefaultPersistentPath();
    return s.persistent;
}

void SetPersistentDataPath(std::string path) {
    path = StripTrailingSlash(std::move(path));
    // Clearing the stored path, rather than storing a default here, lets the next
    // PersistentDataPath() call compute it again.
    if (path.empty()) {
        State().persistent.clear();  // back to the default on next use
        return;
    }
    Files::MakeDirs(path);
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
