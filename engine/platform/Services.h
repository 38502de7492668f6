#pragma once
#include <functional>
#include <string>

// Small services of the device: clipboard, web addresses, vibration.
namespace engine::Services {

// The system clipboard while the video subsystem runs; otherwise a
// process-local clipboard, so headless runs behave the same.
bool SetClipboardText(const std::string& text);
std::string GetClipboardText();

// Opens a web address in the system browser. Only "https:" addresses are
// opened; anything else is refused with an error line and answers false.
bool OpenUrl(const std::string& url);
// Replaces the browser for addresses that passed the check (tests, the
// headless runner); an empty function restores the system browser.
void SetOpenUrlHandler(std::function<bool(const std::string& url)> handler);

// A short vibration through the first haptic device SDL finds (the phone's
// vibrator on Android, a rumble pad on a desktop); nothing on a device
// without one or for a length of 0 or less.
void Vibrate(int milliseconds);
// Replaces the device for vibrations (tests, the headless runner); an empty
// function restores it.
void SetVibrateHandler(std::function<void(int milliseconds)> handler);

}  // namespace engine::Services
