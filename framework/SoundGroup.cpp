/*
 * Shares a fixed set of agents among the sounds of one group. Init builds the agents from the
 * authored count, Play hands a clip to one of them, and the calls that take a serial id find their
 * agent by comparing ids. The group keeps its own mute and volume, so they can be set before any
 * agent exists.
 */
#include "framework/SoundGroup.h"

#include "engine/reflect/TypeRegistry.h"

namespace Orlenta {

void SoundGroup::SetMute(bool mute) {
    _mute = mute;
    for (auto& agent : _agents) agent->SetGroupMute(mute);
}

void SoundGroup::SetVolume(float volume) {
    _volume = volume;
    for (auto& agent : _agents) agent->SetGroupVolume(volume);
}

// A count of 0 or less returns before the clear, so agents from an earlier Init stay.
void SoundGroup::Init() {
    if (agentCount <= 0) return;
    _agents.clear();
    _agents.reserve(static_cast<size_t>(agentCount));
    for (int32_t i = 0; i < agentCount; ++i) _agents.push_back(std::make_unique<SoundAgent>(key));
    // The new agents know nothing of the group's stored values until these two calls pass them on.
    SetMute(_mute);
    SetVolume(_volume);
}

void SoundGroup::Update(float deltaTime) {
    for (auto& agent : _agents) agent->Update(deltaTime);
}

void SoundGroup::Play(int32_t serialID, std::shared_ptr<engine::AudioClip> clip,
                      const SoundPlayParam& param) {
    SoundAgent* chosen = nullptr;
    SoundAgent* candidate = nullptr;
    for (auto& agent : _agents) {
        if (!agent->IsPlaying) {
            chosen = agent.get();
            break;
        }
        // Strict less-than keeps the earlier agent on a tie: remaining times 5, 3, 3 pick the
        // second. A free agent found later in the walk still wins over the candidate.
        if (param.force && (!candidate || agent->RemainTime() < candidate->RemainTime()))
            candidate = agent.get();
    }
    if (!chosen) chosen = candidate;
    if (!chosen) return;
    chosen->Play(serialID, std::move(clip));
    chosen->SetVolume(param.volume);
    chosen->SetMute(param.mute);
    chosen->Time = param.time;
    chosen->SetLoop(param.loop);
}

void SoundGroup::Stop(int32_t serialID) {
    for (auto& agent : _agents)
        if (agent->SerialID == serialID) agent->Stop();
}

void SoundGroup::Pause(int32_t serialID) {
    for (auto& agent : _agents)
        if (agent->SerialID == serialID) agent->Pause();
}

void SoundGroup::Resume(int32_t serialID) {
    for (auto& agent : _agents)
        if (agent->SerialID == serialID) agent->Resume();
}

void SoundGroup::PauseAll() {
    for (auto& agent : _agents) agent->Pause();
}

void SoundGroup::ResumeAll() {
    for (auto& agent : _agents) agent->Resume();
}

void SoundGroup::StopAll() {
    for (auto& agent : _agents) agent->Stop();
}

// Compares ids only and does not look at IsPlaying.
bool SoundGroup::HasSound(int32_t serialID) const {
    for (const auto& agent : _agents)
        if (agent->SerialID == serialID) return true;
    return false;
}

void SoundGroup::Describe(engine::FieldVisitor& v) {
    v.Field("key", key);
    v.Field("agentCount", agentCount);
    v.Field("_mute", _mute);
    v.Field("_volume", _volume);
}

}  // namespace Orlenta
