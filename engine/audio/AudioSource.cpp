/*
 * Turns play, pause and stop requests into mixer calls on one channel per source. Play only
 * records a pending start, which Commit later hands to the mixer with the current volume and loop
 * settings; pausing, resuming and stopping a sound already started go to the mixer directly. The
 * _playing and _paused flags hold what was asked for, while the _mixer fields and _appliedVolume
 * hold what the mixer was last told, so Commit can send just the differences. Finished handles a
 * natural end and may start the clip again when looping.
 */
#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/AssetTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Node.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

// Blocks the caller until the load completes, so a first Play by address can stall the frame.
// Every failure is logged here and gives null.
std::shared_ptr<AudioClip> LoadClip(const std::string& address) {
    AssetHandle op = AssetSystem::Get().Load(address);
    op->WaitForCompletion();
    if (!op->Succeeded()) {
        Log::Error("AudioSource: " + address + " cannot be loaded: " + op->Error());
        return nullptr;
    }
    auto data = op->ResultAs<AudioClipData>();
    if (!data) {
        Log::Error("AudioSource: " + address + " is not a sound");
        return nullptr;
    }
    return AudioClip::FromAsset(*data);
}

// The mixer notes a pause as the tick count when it began, and a count of 0
// as no pause: in the first millisecond after SDL started a pause would not
// hold. Wait that millisecond out.
void PauseChannel(int channel) {
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Mix_Pause(channel);
}

}  // namespace

int AudioSource::DesiredMixerVolume() const {
    if (mute) return 0;
    // Scales 0..1 to the mixer's whole steps, with values outside the range clamped: 0.5 of 128
    // gives 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

int AudioSource::MixerVolume() const {
    // Passing -1 to Mix_Volume reads the volume without changing it.
    return _channel < 0 ? -1 : Mix_Volume(_channel, -1);
}

void AudioSource::Play() {
    // The loaded clip is kept in the public field, so later plays skip the load; a new clipAddress
    // has no effect while clip is set.
    if (!clip && !clipAddress.empty()) clip = LoadClip(clipAddress);
    if (!clip) {
        Log::Error("AudioSource.Play: no clip on " + (GetNode() ? GetNode()->Name() : std::string("?")));
        return;
    }
    if (!_system) _system = AudioSystem::Current();
    if (!_system || !_system->IsOpen()) return;
    // The channel is kept after Stop and reused by later plays; OnDestroy gives it back.
    if (_channel < 0) _channel = _system->AcquireChannel(this);
    if (_channel < 0) return;
    // Playing again starts from the beginning; the news of the halted sound is stale.
    if (_playing && !_startPending) Mix_HaltChannel(_channel);
    // A separate reference keeps the sound's samples alive while the mixer reads them, even if
    // clip is changed meanwhile.
    _playingClip = clip;
    _playing = true;
    _paused = false;
    _startPending = true;
}

void AudioSource::Pause() {
    if (!_playing || _paused) return;
    _paused = true;
    // Before Commit the mixer has nothing to pause yet; the flag alone is enough, and Commit
    // pauses the channel right after starting it.
    if (!_startPending) {
        PauseChannel(_channel);
        _mixerPaused = true;
        _pausedSince = SDL_GetTicks64();
    }
}

void AudioSource::UnPause() {
    if (!_playing || !_paused) return;
    _paused = false;
    if (!_startPending && _mixerPaused) {
        Mix_Resume(_channel);
        _mixerPaused = false;
        // Moves the pass start forward by the time spent paused, so that elapsed time counts sound
        // only. Started at 1000 and paused from 3000 to 8000, the start becomes 6000, and at 8000
        // the pass is 2000 ms in.
        _passStartTicks += SDL_GetTicks64() - _pausedSince;
    }
}

void AudioSource::Stop() {
    if (_channel >= 0 && _playing && !_startPending && _system && _system->IsOpen())
        Mix_HaltChannel(_channel);
    // With _playing off, the news queued by the halt above is ignored by
    // AudioSystem::PumpFinished, so a stopped sound does not run onFinished.
    _playing = false;
    _paused = false;
    _startPending = false;
    _mixerPaused = false;
    _playingClip.reset();
}

void AudioSource::Commit() {
    if (_channel < 0) return;
    const int vol = DesiredMixerVolume();
    if (_startPending) {
        _startPending = false;
        // Set before the sound starts, so that its first samples already have the right volume.
        Mix_Volume(_channel, vol);
        _appliedVolume = vol;
        if (Mix_PlayChannel(_channel, _playingClip->Chunk(), loop ? -1 : 0) < 0) {
            Log::Error("AudioSource: " + _playingClip->Name() + " cannot play: " + Mix_GetError());
            _playing = false;
            _paused = false;
            _playingClip.reset();
            return;
        }
        _mixerLooping = loop;
        _passStartTicks = SDL_GetTicks64();
        _mixerPaused = false;
        if (_paused) {
            PauseChannel(_channel);
            _mixerPaused = true;
            _pausedSince = _passStartTicks;
        }
        return;
    }
    if (!_playing) return;
    if (vol != _appliedVolume) {
        Mix_Volume(_channel, vol);
        _appliedVolume = vol;
    }
    if (_mixerLooping && !loop && _playingClip) {
        // The loop was switched off: the pass under way is the last one.
        const auto length = static_cast<uint64_t>(std::max(1.0f, _playingClip->Length() * 1000.0f));
        const uint64_t now = _mixerPaused ? _pausedSince : SDL_GetTicks64();
        // Finds the position in the current pass and lets the channel expire at that pass's end.
        // With a 2000 ms clip started at 10000 and a clock of 15300, into is 1300 and the channel
        // stops after 700 ms. The minimum length of 1 above keeps the modulo from dividing by
        // zero.
        const uint64_t into = (now - _passStartTicks) % length;
        Mix_ExpireChannel(_channel, static_cast<int>(length - into));
        _mixerLooping = false;
    }
}

// Called on the main thread by AudioSystem::PumpFinished, which has already dropped stale news. If
// a repeat cannot start, the sound counts as ended.
void AudioSource::Finished() {
    if (loop && _playingClip) {
        // The loop was switched on during a single pass: go round again.
        if (Mix_PlayChannel(_channel, _playingClip->Chunk(), -1) >= 0) {
            _mixerLooping = true;
            _passStartTicks = SDL_GetTicks64();
            return;
        }
    }
    _playing = false;
    _paused = false;
    _mixerPaused = false;
    _playingClip.reset();
    if (onFinished) {
        // The state is cleared first, so the callback may call Play again. Running a copy lets it
        // replace onFinished while it runs, and no member is touched afterwards.
        auto callback = onFinished;
        callback();
    }
}

void AudioSource::OnStart() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
    // Existing is used because it does not create the audio system; the channel goes back only if
    // the current engine still has the system it came from.
    if (_channel >= 0 && _system && _system == AudioSystem::Existing()) _system->ReleaseChannel(_channel);
    _channel = -1;
}

void AudioSource::Describe(FieldVisitor& v) {
    v.Asset("clip", clipAddress);
    v.Field("volume", volume);
    v.Field("mute", mute);
    v.Field("loop", loop);
    v.Field("playOnAwake", playOnAwake);
}

}  // namespace engine
