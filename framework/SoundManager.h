#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/Singleton.h"
#include "framework/SoundGroup.h"

namespace engine {
class AudioClip;
struct AudioClipData;
}  // namespace engine

namespace Orlenta {

// Plays sound clips in named groups ("BGM" and "Effect" are the game's).
// Every play request gets a serial id at once, before its clip has loaded;
// the id pauses, resumes or stops that sound while an agent plays it. Clips
// load by file name from the sound folder and stay loaded for the run.
// Created through Instance by the framework start-up; the groups come from
// the sound configuration (LoadSoundConfig). Main thread only.
class SoundManager : public SingletonMono<SoundManager> {
public:
    static inline const std::string BGMGroup = "BGM";
    static inline const std::string EffectGroup = "Effect";
    static inline const std::string ConfigPath = "Assets/GameRes/Configs/SoundConfig.asset";

    // Nothing happens when the component is created: the manager comes into
    // being through Instance.
    void OnCreate() override {}
    void OnUpdate(float deltaTime) override;

    // Loads the sound configuration and makes its groups, each under its key
    // (a later group with the same key replaces an earlier one).
    void LoadSoundConfig();

    // `soundName` is a file name under "Assets/GameRes/Sound/".
    int32_t Play(const std::string& soundName, const std::string& groupKey, const SoundPlayParam& param);
    // In "Effect": no loop, no mute, no force.
    int32_t PlayEffect(const std::string& soundName, float volume = 1.0f, float time = 0);
    // In "BGM": looping, forced.
    int32_t PlayBGM(const std::string& soundName, float volume = 1.0f);

    void Pause(int32_t serialID);
    void Resume(int32_t serialID);
    void Stop(int32_t serialID);
    // Keys without a group are ignored.
    void PauseGroup(const std::string& groupKey);
    void ResumeGroup(const std::string& groupKey);
    void StopGroup(const std::string& groupKey);
    void PauseAll();
    void ResumeAll();
    void StopAll();
    void SetGroupMute(const std::string& key, bool mute);
    void SetGroupVolume(const std::string& key, float volume);

    SoundGroup* GetGroup(const std::string& key) const;
    // A new serial id.
    int32_t GetSerialIndex() { return _serialIndex++; }
    size_t GroupCount() const { return _groups.size(); }

private:
    void OnClipLoaded(int32_t serialID, const std::string& soundName, const std::string& groupKey,
                      const SoundPlayParam& param, const std::string& address,
                      const std::shared_ptr<engine::AudioClipData>& data);

    int32_t _serialIndex = 1;
    std::map<std::string, std::unique_ptr<SoundGroup>> _groups;
    // Clips decoded from the loaded sound files, by address: each file is
    // decoded once per run.
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> _clips;
    // Sounds whose clip is still loading, with their group: a stop that
    // comes first takes them out, and their clip then plays nothing.
    std::unordered_map<int32_t, std::string> _loading;
};

}  // namespace Orlenta
