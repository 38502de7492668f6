/*
 * Turns play requests into sounds on the agents of named groups. Play hands out a serial id, notes
 * it in _loading and starts an asynchronous load; OnClipLoaded then takes the note out, finds or
 * decodes the clip and passes it to the group. The stop calls work on both _loading and the
 * groups, so they also reach sounds that have not begun. LoadSoundConfig has to run before clips
 * arrive, since a clip whose group is missing ends in an error line.
 */
#include "framework/SoundManager.h"

#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "framework/AAPath.h"
#include "framework/GameLogger.h"
#include "framework/ResourceManager.h"
#include "framework/SoundConfig.h"

namespace Orlenta {

void SoundManager::LoadSoundConfig() {
    std::shared_ptr<SoundConfig> config = ResourceManager::Instance()->LoadAsset<SoundConfig>(ConfigPath);
    if (!config) {
        GameLogger::LogError("初始化声音管理器失败 ---> 未找到声音配置文件！");
        return;
    }
    // Cleared only once the new configuration is there, so a failed load leaves the old groups
    // working.
    _groups.clear();
    for (const SoundGroup& authored : config->groups) {
        // A SoundGroup owns its agents through unique_ptr and cannot be copied, so the authored
        // values are carried over one by one.
        auto group = std::make_unique<SoundGroup>();
        group->key = authored.key;
        group->agentCount = authored.agentCount;
        // No agents exist yet, so these two calls only store the values; Init hands them to the
        // agents.
        group->SetMute(authored.Mute());
        group->SetVolume(authored.Volume());
        // The move below empties `group`, while the object itself stays at this address.
        SoundGroup* raw = group.get();
        _groups[authored.key] = std::move(group);
        raw->Init();
    }
}

int32_t SoundManager::Play(const std::string& soundName, const std::string& groupKey,
                           const SoundPlayParam& param) {
    const std::string address = AAPathPrefix::SoundPrefix + soundName;
    const int32_t serialID = GetSerialIndex();
    // Noted before the load starts: a callback that ran at once would otherwise find no entry and
    // take the sound for stopped.
    _loading.emplace(serialID, groupKey);
    engine::Ref<SoundManager> self(this);
    ResourceManager::Instance()->LoadAssetAsync<engine::AudioClipData>(
        address,
        [self, serialID, soundName, groupKey, param, address](std::shared_ptr<engine::AudioClipData> data) {
            // The callback may outlive the manager; the clip is then ignored.
            if (SoundManager* manager = self.Get())
                manager->OnClipLoaded(serialID, soundName, groupKey, param, address, data);
        },
        false);
    return serialID;
}

void SoundManager::OnClipLoaded(int32_t serialID, const std::string& soundName, const std::string& groupKey,
                                const SoundPlayParam& param, const std::string& address,
                                const std::shared_ptr<engine::AudioClipData>& data) {
    // Erase answers 0 when Stop, StopGroup or StopAll has already removed the id.
    const bool stopped = _loading.erase(serialID) == 0;
    std::shared_ptr<engine::AudioClip> clip;
    // Two requests for one file can be loading together; the second to arrive finds the clip the
    // first one stored and decodes nothing.
    if (auto it = _clips.find(address); it != _clips.end()) {
        clip = it->second;
    } else if (data) {
        clip = engine::AudioClip::FromAsset(*data);
        if (clip) _clips.emplace(address, clip);
    }
    // Tested after the cache is filled, so the clip of a stopped sound is still kept for the next
    // request.
    if (stopped) return;
    if (!clip) {
        GameLogger::LogError("播放音频失败！");
        return;
    }
    SoundGroup* group = GetGroup(groupKey);
    if (!group) {
        GameLogger::LogError("播放音频失败！--- 资源【" + soundName + "】 不存在组【" + groupKey + "】");
        return;
    }
    group->Play(serialID, std::move(clip), param);
    // One line a sound that an agent took, so that a run's log tells what
    // played and whether it was muted.
    if (group->HasSound(serialID))
        GameLogger::Log("Play Sound: {0} [{1}]{2}", soundName, groupKey,
                        group->Mute() || param.mute ? " muted" : "");
}

// Without force an effect is dropped when its group is full: with three agents all playing, a
// fourth effect is not heard.
int32_t SoundManager::PlayEffect(const std::string& soundName, float volume, float time) {
    SoundPlayParam param;
    param.volume = volume;
    param.time = time;
    param.loop = false;
    param.mute = false;
    param.force = false;
    return Play(soundName, EffectGroup, param);
}

// Force lets new music take over a playing agent; in a group with a single agent it replaces the
// current track.
int32_t SoundManager::PlayBGM(const std::string& soundName, float volume) {
    SoundPlayParam param;
    param.volume = volume;
    param.time = 0;
    param.loop = true;
    param.mute = false;
    param.force = true;
    return Play(soundName, BGMGroup, param);
}

void SoundManager::Pause(int32_t serialID) {
    for (auto& [key, group] : _groups)
        if (group->HasSound(serialID)) group->Pause(serialID);
}

void SoundManager::Resume(int32_t serialID) {
    for (auto& [key, group] : _groups)
        if (group->HasSound(serialID)) group->Resume(serialID);
}

void SoundManager::Stop(int32_t serialID) {
    // The sound is either still loading or already handed to a group, so both places are handled.
    _loading.erase(serialID);
    for (auto& [key, group] : _groups)
        if (group->HasSound(serialID)) group->Stop(serialID);
}

void SoundManager::PauseGroup(const std::string& groupKey) {
    if (SoundGroup* group = GetGroup(groupKey)) group->PauseAll();
}

void SoundManager::ResumeGroup(const std::string& groupKey) {
    if (SoundGroup* group = GetGroup(groupKey)) group->ResumeAll();
}

void SoundManager::StopGroup(const std::string& groupKey) {
    // Runs before the group lookup and matches by key, so sounds loading for other groups go on.
    std::erase_if(_loading, [&](const auto& entry) { return entry.second == groupKey; });
    if (SoundGroup* group = GetGroup(groupKey)) group->StopAll();
}

void SoundManager::PauseAll() {
    for (auto& [key, group] : _groups) group->PauseAll();
}

void SoundManager::ResumeAll() {
    for (auto& [key, group] : _groups) group->ResumeAll();
}

void SoundManager::StopAll() {
    _loading.clear();
    for (auto& [key, group] : _groups) group->StopAll();
}

void SoundManager::SetGroupMute(const std::string& key, bool mute) {
    if (SoundGroup* group = GetGroup(key)) group->SetMute(mute);
}

void SoundManager::SetGroupVolume(const std::string& key, float volume) {
    if (SoundGroup* group = GetGroup(key)) group->SetVolume(volume);
}

// The group stays owned by _groups; a later LoadSoundConfig that succeeds destroys it, so the
// pointer must not be kept across one.
SoundGroup* SoundManager::GetGroup(const std::string& key) const {
    auto it = _groups.find(key);
    return it == _groups.end() ? nullptr : it->second.get();
}

void SoundManager::OnUpdate(float deltaTime) {
    for (auto& [key, group] : _groups) group->Update(deltaTime);
}

}  // namespace Orlenta
