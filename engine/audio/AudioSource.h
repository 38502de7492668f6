#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;
class FieldVisitor;

// Plays one clip at a time on a mixer channel of its own (taken at the first
// Play, given back when the component is destroyed).
//
// Play reaches the mixer at the end of the frame, with the volume, the mute
// switch and the loop switch as they are then, so a sound started and set up
// in the same frame starts with its settings; IsPlaying is true at once.
// Pause, UnPause and Stop act at once. Changes of volume, mute and loop reach
// the mixer at the end of each frame. Muting sets the channel's volume to 0:
// the sound goes on silently. A sound that ends by itself is noticed on the
// main thread at the start of a later frame (the mixer tells its audio
// thread, which queues the news): then IsPlaying turns false and onFinished
// runs. Switching the loop on during a single pass makes the sound start
// again when it ends; switching it off lets the pass under way finish.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    // Where documents name the clip; loaded at the first Play without a clip.
    std::string clipAddress;
    float volume = 1;  // 0..1
    bool mute = false;
    bool loop = false;
    bool playOnAwake = false;
    // Runs on the main thread when a sound ends by itself (not on Stop).
    std::function<void()> onFinished;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    // Playing and not paused.
    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _playing && _paused; }

    // The mixer channel (-1 before the first Play) and the volume the mixer
    // applies to it now (0..128; -1 without a channel).
    int Channel() const { return _channel; }
    int MixerVolume() const;

    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Describe(FieldVisitor& v);

private:
    friend class AudioSystem;
    // The end-of-frame hand-over to the mixer.
    void Commit();
    // The news that the channel's sound ended.
    void Finished();
    int DesiredMixerVolume() const;

    AudioSystem* _system = nullptr;
    int _channel = -1;
    std::shared_ptr<AudioClip> _playingClip;
    bool _playing = false;
    bool _paused = false;
    bool _startPending = false;
    bool _mixerPaused = false;
    bool _mixerLooping = false;
    int _appliedVolume = -1;
    uint64_t _passStartTicks = 0;  // SDL ticks at the start of the current pass (for the loop switch)
    uint64_t _pausedSince = 0;
};

}  // namespace engine
