#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/SoundAgent.h"

namespace engine {
class AudioClip;
class FieldVisitor;
}  // namespace engine

namespace Orlenta {

// What a play request asks for.
struct SoundPlayParam {
    float volume = 1.0f;
    // Length limit in seconds; 0 or less plays the whole clip.
    float time = 0;
    bool loop = false;
    bool mute = false;
    // Take a playing agent when none is free.
    bool force = false;
};

// A named group of sound agents with its own volume and mute switch; the
// group plays at most as many sounds at once as it has agents. Authored in
// the sound configuration:
//   {"key":"Effect","agentCount":3,"_mute":false,"_volume":1}
class SoundGroup {
public:
    std::string key;
    int32_t agentCount = 3;

private:
    bool _mute = false;
    float _volume = 1.0f;
    std::vector<std::unique_ptr<SoundAgent>> _agents;

public:
    // The switch and the volume; setting them passes them to every agent.
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    const std::vector<std::unique_ptr<SoundAgent>>& Agents() const { return _agents; }

    // Makes the agents (none when agentCount is 0 or less) and gives them the
    // group's switch and volume.
    void Init();
    void Update(float deltaTime);
    // Plays on the first free agent; with param.force and no free agent, on
    // the playing one with the smallest planned length (the first of equals).
    // Without a free agent and without force the sound is dropped.
    void Play(int32_t serialID, std::shared_ptr<engine::AudioClip> clip, const SoundPlayParam& param);
    void Stop(int32_t serialID);
    void Pause(int32_t serialID);
    void Resume(int32_t serialID);
    void PauseAll();
    void ResumeAll();
    void StopAll();
    // Some agent has that serial id.
    bool HasSound(int32_t serialID) const;

    void Describe(engine::FieldVisitor& v);
};

}  // namespace Orlenta
