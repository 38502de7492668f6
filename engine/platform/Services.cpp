/*
 * Puts SDL's clipboard, address opening and haptics behind free functions that share one
 * process-wide state. Clipboard calls choose between SDL and a stored string by whether video runs
 * at that moment; text is not carried from one to the other. An address is checked before a
 * handler or SDL gets it, and a vibration goes to its handler if one is set, else to a haptic
 * device opened on first need.
 */
#include "engine/platform/Services.h"

#include <SDL.h>

#include <cctype>
#include <utility>

#include "engine/platform/Log.h"

namespace engine::Services {
namespace {

struct State {
    std::string clipboard;
    std::function<bool(const std::string&)> openUrl;
    std::function<void(int)> vibrate;
};

// The first haptic device with a simple rumble, or none. It is looked for
// once while SDL's haptic subsystem runs; SDL closes it when it shuts down,
// and a later run of SDL looks again.
SDL_Haptic* HapticDevice() {
    static SDL_Haptic* device = nullptr;
    static bool looked = false;
    if (!SDL_WasInit(SDL_INIT_HAPTIC)) {
        device = nullptr;
        looked = false;
        // When the start fails, looked stays false, so the next call tries again.
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    }
    if (looked) return device;
    // Set before the attempts, so a machine without a usable device is not probed on each
    // vibration.
    looked = true;
    if (SDL_NumHaptics() <= 0) return nullptr;
    // Only device 0 is tried; if it cannot rumble, the others are not looked at.
    SDL_Haptic* opened = SDL_HapticOpen(0);
    if (!opened) return nullptr;
    if (SDL_HapticRumbleSupported(opened) != SDL_TRUE || SDL_HapticRumbleInit(opened) != 0) {
        SDL_HapticClose(opened);
        return nullptr;
    }
    device = opened;
    return device;
}
State& S() {
    static State s;
    return s;
}

bool VideoRunning() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

// "https://" (any case) and a host, with no spaces or control characters.
bool IsHttpsAddress(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    const char first = url[kScheme.size()];
    return first != '/' && first != '?' && first != '#';
}

}  // namespace

bool SetClipboardText(const std::string& text) {
    if (VideoRunning()) {
        if (SDL_SetClipboardText(text.c_str()) == 0) return true;
        Log::Error(std::string("Clipboard write failed ---> ") + SDL_GetError());
        return false;
    }
    S().clipboard = text;
    return true;
}

std::string GetClipboardText() {
    if (VideoRunning()) {
        std::string text;
        if (char* c = SDL_GetClipboardText()) {
            text = c;
            // SDL hands over an allocated copy, which the caller must release with SDL_free.
            SDL_free(c);
        }
        return text;
    }
    return S().clipboard;
}

bool OpenUrl(const std::string& url) {
    if (!IsHttpsAddress(url)) {
        Log::Error("Refused to open an address that is not https ---> 【" + url + "】");
        return false;
    }
    if (S().openUrl) return S().openUrl(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Opening an address failed ---> 【" + url + "】 " + SDL_GetError());
        return false;
    }
    return true;
}

void SetOpenUrlHandler(std::function<bool(const std::string& url)> handler) {
    S().openUrl = std::move(handler);
}

void Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    if (S().vibrate) {
        S().vibrate(milliseconds);
        return;
    }
    SDL_Haptic* device = HapticDevice();
    if (!device) return;
    if (SDL_HapticRumblePlay(device, 0.75f, static_cast<Uint32>(milliseconds)) != 0)
        Log::Warning(std::string("vibration failed: ") + SDL_GetError());
}

void SetVibrateHandler(std::function<void(int milliseconds)> handler) {
    S().vibrate = std::move(handler);
}

}  // namespace engine::Services
