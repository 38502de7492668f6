#pragma once
#include <cstdint>
#include <string>

#include "framework/Singleton.h"

namespace engine {
class Preferences;
}

// The player's device settings (music, sound effects, vibration,
// notifications, language, a login flag) in the platform's preference store,
// apart from the save. Getters store their default on the first read; every
// change is written to the store's file at once. Main thread only.
class SettingManager : public Orlenta::Singleton<SettingManager> {
public:
    // Applies the stored sound switches and settles the language: a store
    // without a language starts with the game configuration's start language
    // (which raises ChangeLanguage). Runs first among the game's managers.
    void Init() override;
    bool Initialized() const { return _initialized; }

    // Typed access by key. An empty key answers 0, false or "" and leaves the
    // store alone; an absent key gets the default stored (and written) first.
    // A bool is kept as the int 1 or 0 and reads true for anything but 0.
    bool GetBool(const std::string& key, bool defaultValue);
    int32_t GetInt(const std::string& key, int32_t defaultValue);
    float GetFloat(const std::string& key, float defaultValue);
    std::string GetString(const std::string& key, const std::string& defaultValue);
    // Store and write at once.
    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // The switches (all on by default). Switching music or effects mutes or
    // unmutes the sound group "BGM" or "Effect" before the value is stored.
    bool BGM();
    void SetBGM(bool value);
    bool EffectSound();
    void SetEffectSound(bool value);
    bool Vibration();
    void SetVibration(bool value);
    bool Notification();
    void SetNotification(bool value);
    // Tap a product, then tap where it goes, instead of dragging it. Off by
    // default.
    bool TapToMove();
    void SetTapToMove(bool value);
    // Off by default.
    bool FBLogined();
    void SetFBLogined(bool value);

    // The language value (en 0 ... vi 5). Reading it before Init is a fault
    // (asserted in debug builds): the first read would store English and the
    // configured start language would never apply.
    int32_t Language();
    // Stores the language and raises ChangeLanguage; a value that is no
    // language is refused with an error line.
    void SetLanguage(int32_t value);

    // The store in use: the shared one unless a test gives another.
    engine::Preferences& Store();
    void UseStore(engine::Preferences* store) { _store = store; }

private:
    void Flush();

    engine::Preferences* _store = nullptr;
    bool _initialized = false;
};
