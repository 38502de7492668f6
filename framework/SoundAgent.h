#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Orlenta {

// One player of a sound group: a scene object with an audio source, under the
// sound manager's object. It plays one clip at a time. Its own volume and mute
// combine with the group's: the source plays at group volume x own volume and
// is silent when either mute is set.
class SoundAgent {
public:
    // Counter for the agents' names, from 0, over all groups.
    static inline int32_t index = 0;

private:
    engine::Ref<engine::AudioSource> _audioSource;

public:
    std::string GroupKey;
    // The serial id of the sound being played; 0 when idle.
    int32_t SerialID = 0;

private:
    float _volume = 0.5f;
    float _groupVolume = 1.0f;

public:
    // A sound is playing or paused.
    bool IsPlaying = false;

private:
    bool _mute = false;
    bool _groupMute = false;

public:
    // Play length limit in seconds; 0 or less plays the whole clip.
    float Time = 0;

private:
    float _playElapsed = 0;

public:
    explicit SoundAgent(std::string groupKey);
    // Destroys the agent's scene object unless it is already going.
    ~SoundAgent();
    SoundAgent(const SoundAgent&) = delete;
    SoundAgent& operator=(const SoundAgent&) = delete;

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float GroupVolume() const { return _groupVolume; }
    void SetGroupVolume(float volume);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    bool GroupMute() const { return _groupMute; }
    void SetGroupMute(bool mute);
    bool Loop() const;
    void SetLoop(bool loop);
    // Seconds played so far (game time, paused time included).
    float PlayElapsed() const { return _playElapsed; }
    // The planned length of the current sound: infinite while looping, else
    // Time when above 0, else the clip's length.
    float RemainTime() const;
    // The audio source; null once its object is gone.
    engine::AudioSource* Source() const;

    // Counts the frame time of a playing sound and stops it at its length
    // limit or at the end of its clip (never while looping).
    void Update(float deltaTime);
    void Play(int32_t serialId, std::shared_ptr<engine::AudioClip> clip);
    void Pause();
    void Resume();
    void Stop();

private:
    float ClipLength() const;
    void ApplyVolume();
    void ApplyMute();
};

}  // namespace Orlenta
