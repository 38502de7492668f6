/*
 * Keeps the player's device settings in a key-value preference store and applies those that act at
 * once, such as sound mutes and the language. The named switches are thin pairs over the typed
 * getters and setters, which reach the store through Store() and write it out after a change. A
 * bool passes through the int functions, so the rules for empty and absent keys are settled there.
 * Init has to run before the language is read, since it puts the start language into a new store.
 */
#include "game/data/SettingManager.h"

#include <cassert>

#include "engine/platform/Preferences.h"
#include "framework/ELanguage.h"
#include "framework/GameEvent.h"
#include "framework/GameLogger.h"
#include "framework/GameManager.h"
#include "framework/SoundManager.h"
#include "game/data/GameConstant.h"

namespace Setting = GameConstant::Setting;

namespace {

// Mutes a sound group when its switch is off.
void ApplySoundSwitch(const std::string& group, bool on) {
    // The switch says "on" while the group takes a mute flag, hence the negation. Without a sound
    // manager the call has no effect.
    if (Orlenta::SoundManager* sound = Orlenta::SoundManager::Instance()) sound->SetGroupMute(group, !on);
}

}  // namespace

engine::Preferences& SettingManager::Store() {
    // Looked up on each call, so a store given through UseStore takes over from the next access.
    // The pointer is borrowed and must outlive its use here.
    return _store ? *_store : engine::Preferences::Shared();
}

void SettingManager::Flush() {
    // A failed write has written its own error line; the value stays in
    // memory for this run.
    Store().Save();
}

void SettingManager::Init() {
    // The reads store their defaults on a first run.
    ApplySoundSwitch(Orlenta::SoundManager::BGMGroup, BGM());
    ApplySoundSwitch(Orlenta::SoundManager::EffectGroup, EffectSound());
    // Set before the language is settled: SetLanguage raises ChangeLanguage, and a listener that
    // calls Language() in answer would otherwise run into its assertion.
    _initialized = true;
    // A new store (or one whose value is no language) starts with the
    // configured start language.
    if (!Orlenta::IsValidLanguage(Store().GetInt(Setting::Lanuage, -1))) {
        // English stands when there is no game manager or it has no configuration.
        auto language = Orlenta::ELanguage::en;
        if (Orlenta::GameManager::HasInstance()) {
            if (const auto& config = Orlenta::GameManager::Instance()->Config) language = config->language;
        }
        SetLanguage(static_cast<int32_t>(language));
    }
}

bool SettingManager::GetBool(const std::string& key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

int32_t SettingManager::GetInt(const std::string& key, int32_t defaultValue) {
    if (key.empty()) return 0;
    engine::Preferences& store = Store();
    // HasKey tells an absent key from a stored 0. Once the default is written it counts as a
    // stored value, so a default changed later in the code reaches only stores that lack the key.
    if (!store.HasKey(key)) {
        store.SetInt(key, defaultValue);
        Flush();
    }
    return store.GetInt(key, defaultValue);
}

float SettingManager::GetFloat(const std::string& key, float defaultValue) {
    if (key.empty()) return 0.0f;
    engine::Preferences& store = Store();
    if (!store.HasKey(key)) {
        store.SetFloat(key, defaultValue);
        Flush();
    }
    return store.GetFloat(key, defaultValue);
}

std::string SettingManager::GetString(const std::string& key, const std::string& defaultValue) {
    if (key.empty()) return {};
    engine::Preferences& store = Store();
    if (!store.HasKey(key)) {
        store.SetString(key, defaultValue);
        Flush();
    }
    return store.GetString(key, defaultValue);
}

void SettingManager::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void SettingManager::SetInt(const std::string& key, int32_t value) {
    if (key.empty()) return;
    Store().SetInt(key, value);
    Flush();
}

void SettingManager::SetFloat(const std::string& key, float value) {
    if (key.empty()) return;
    Store().SetFloat(key, value);
    Flush();
}

void SettingManager::SetString(const std::string& key, const std::string& value) {
    if (key.empty()) return;
    Store().SetString(key, value);
    Flush();
}

bool SettingManager::BGM() {
    return GetBool(Setting::BGMSwitch, true);
}

void SettingManager::SetBGM(bool value) {
    // The mute is applied ahead of the store's file write, so it does not depend on whether that
    // write succeeds.
    ApplySoundSwitch(Orlenta::SoundManager::BGMGroup, value);
    SetBool(Setting::BGMSwitch, value);
}

bool SettingManager::EffectSound() {
    return GetBool(Setting::EffectSoundSwtich, true);
}

void SettingManager::SetEffectSound(bool value) {
    ApplySoundSwitch(Orlenta::SoundManager::EffectGroup, value);
    SetBool(Setting::EffectSoundSwtich, value);
}

bool SettingManager::Vibration() {
    return GetBool(Setting::VibrationSwitch, true);
}

void SettingManager::SetVibration(bool value) {
    SetBool(Setting::VibrationSwitch, value);
}

bool SettingManager::TapToMove() {
    return GetBool(Setting::TapToMoveSwitch, false);
}

void SettingManager::SetTapToMove(bool value) {
    SetBool(Setting::TapToMoveSwitch, value);
}

bool SettingManager::Notification() {
    return GetBool(Setting::NotificationSwitch, true);
}

void SettingManager::SetNotification(bool value) {
    SetBool(Setting::NotificationSwitch, value);
}

bool SettingManager::FBLogined() {
    return GetBool(Setting::FBLogined, false);
}

void SettingManager::SetFBLogined(bool value) {
    SetBool(Setting::FBLogined, value);
}

int32_t SettingManager::Language() {
    // With NDEBUG defined the assertion vanishes, and the branch below answers instead.
    assert(_initialized && "SettingManager::Language read before SettingManager::Init");
    if (!_initialized) {
        // Release builds: answer without storing the default, so that Init
        // still gives a new store its start language.
        Orlenta::GameLogger::LogError("读取语言设置错误 ---> 设置管理器尚未初始化！");
        return Store().GetInt(Setting::Lanuage, 0);
    }
    // Stores 0 if the key is still absent, for instance after UseStore has switched to an empty
    // store since Init.
    return GetInt(Setting::Lanuage, 0);
}

void SettingManager::SetLanguage(int32_t value) {
    if (!Orlenta::IsValidLanguage(value)) {
        Orlenta::GameLogger::LogError("设置语言失败 ---> 不存在语言【{0}】", value);
        return;
    }
    SetInt(Setting::Lanuage, value);
    // Raised after the value is stored, so listeners that call Language() get the new one. Setting
    // the language already in use raises it as well.
    Orlenta::GameEvent::Instance()->TriggerEvent(Orlenta::GameEventType::ChangeLanguage);
}
