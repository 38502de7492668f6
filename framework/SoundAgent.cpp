/*
 * Plays one clip at a time through an audio source on its own node and tracks by elapsed time when
 * the sound ends. Play resets everything through Stop and then starts the clip; Update must be
 * called with the frame time to end it. Own volume, mute, loop and time limit last for one sound,
 * while the group values survive Stop. Without a source the calls still keep the agent's state but
 * make no sound.
 */
#include "framework/SoundAgent.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "framework/SoundManager.h"

namespace Orlenta {

SoundAgent::SoundAgent(std::string groupKey) : GroupKey(std::move(groupKey)) {
    // The number is used up even when no node is created. Group "UI" with number 3 gives
    // "SoundAgent_UI_3".
    const int32_t number = index++;
    SoundManager* manager = SoundManager::Instance();
    engine::Node* parent = manager ? manager->GetNode() : nullptr;
    if (engine::Node* node =
            engine::Node::Create(fmt::format("SoundAgent_{0}_{1}", GroupKey, number), parent)) {
        node->SetLocalPosition({0, 0, 0});
        node->SetLocalRotation(0);
        node->SetLocalScale({1, 1, 1});
        engine::AudioSource* source = node->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        _audioSource = source;
    }
    Stop();
}

SoundAgent::~SoundAgent() {
    if (engine::AudioSource* source = _audioSource.Get()) {
        engine::Node* node = source->GetNode();
        if (node && !node->IsDestroyRequested()) engine::Destroy(node);
    }
}

engine::AudioSource* SoundAgent::Source() const {
    return _audioSource.Get();
}

void SoundAgent::SetVolume(float volume) {
    _volume = volume;
    ApplyVolume();
}

void SoundAgent::SetGroupVolume(float volume) {
    _groupVolume = volume;
    ApplyVolume();
}

void SoundAgent::SetMute(bool mute) {
    _mute = mute;
    ApplyMute();
}

void SoundAgent::SetGroupMute(bool mute) {
    _groupMute = mute;
    ApplyMute();
}

bool SoundAgent::Loop() const {
    const engine::AudioSource* source = _audioSource.Get();
    return source && source->loop;
}

void SoundAgent::SetLoop(bool loop) {
    if (engine::AudioSource* source = _audioSource.Get()) source->loop = loop;
}

void SoundAgent::ApplyVolume() {
    // Own volume 0.5 in a group at 0.8 plays at 0.4.
    if (engine::AudioSource* source = _audioSource.Get()) source->volume = _groupVolume * _volume;
}

void SoundAgent::ApplyMute() {
    if (engine::AudioSource* source = _audioSource.Get()) source->mute = _mute || _groupMute;
}

float SoundAgent::ClipLength() const {
    const engine::AudioSource* source = _audioSource.Get();
    return source && source->clip ? source->clip->Length() : 0.0f;
}

// Elapsed time is not subtracted, and a limit longer than the clip is returned as it is.
float SoundAgent::RemainTime() const {
    if (Loop()) return std::numeric_limits<float>::infinity();
    if (Time > 0) return Time;
    return ClipLength();
}

void SoundAgent::Update(float deltaTime) {
    if (!IsPlaying) return;
    _playElapsed += deltaTime;
    if (Loop()) return;
    // With a limit of 3 and a clip of 5 seconds the sound ends at 3; with a limit of 8 it ends at
    // 5. Without a clip the end is 0, so the first Update stops the agent.
    const float end = Time > 0 ? std::min(Time, ClipLength()) : ClipLength();
    if (_playElapsed >= end)
        Stop();
    else
        engine::WakeWithin(end - _playElapsed);  // a sound cut short stops on time
}

void SoundAgent::Play(int32_t serialId, std::shared_ptr<engine::AudioClip> clip) {
    // Resets volume, mute, loop and Time, so a caller must set these after Play, not before.
    Stop();
    SerialID = serialId;
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->clip = std::move(clip);
        source->Play();
    }
    IsPlaying = true;
}

// IsPlaying stays true, so Update keeps counting and can end a paused sound.
void SoundAgent::Pause() {
    if (engine::AudioSource* source = _audioSource.Get()) source->Pause();
}

void SoundAgent::Resume() {
    if (engine::AudioSource* source = _audioSource.Get()) source->UnPause();
}

void SoundAgent::Stop() {
    if (engine::AudioSource* source = _audioSource.Get()) {
        source->Stop();
        source->clip.reset();
    }
    SerialID = 0;
    IsPlaying = false;
    Time = 0;
    _playElapsed = 0;
    SetVolume(0.5f);
    SetMute(false);
    SetLoop(false);
}

}  // namespace Orlenta
