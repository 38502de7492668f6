/*
 * Plays one clip at a time, with a ClipState for each clip matched by index rather than by name.
 * Play selects the current clip and shows its pose at once; Advance then moves its time and
 * samples it again. Because clips is public and can change size, State and Play resize the states
 * to match, and Play, Stop, Advance and Sample check the current index before using it.
 */
#include "engine/render/ClipAnimation.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/platform/Log.h"

namespace engine {

int ClipAnimation::IndexOf(std::string_view name) const {
    // An empty name means defaultClip, and the first clip if that is empty too. A defaultClip that
    // matches no clip gives -1, not the first clip.
    if (name.empty()) name = defaultClip;
    if (name.empty()) return clips.empty() ? -1 : 0;
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

const AnimationClip* ClipAnimation::Clip(std::string_view name) const {
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &clips[i];
}

ClipState* ClipAnimation::State(std::string_view name) {
    const int i = IndexOf(name);
    if (i < 0) return nullptr;
    // Resizing may move the states, so a pointer returned earlier must not be kept once the number
    // of clips changes.
    if (_states.size() != clips.size()) _states.resize(clips.size());
    return &_states[i];
}

bool ClipAnimation::Play(std::string_view name) {
    const int i = IndexOf(name);
    if (i < 0) {
        Log::Warning("ClipAnimation: no clip '" + std::string(name.empty() ? defaultClip : name) + "' on " +
                     (GetNode() ? GetNode()->Name() : std::string("?")));
        return false;
    }
    if (_states.size() != clips.size()) _states.resize(clips.size());
    // The clip being replaced keeps its time and resumes from there when played again.
    if (_current >= 0 && _current != i && _current < static_cast<int>(_states.size()))
        _states[_current].playing = false;
    ClipState& s = _states[i];
    // Without this rewind, a finished clip would stop again on its next Advance. At speed 1 a time
    // of 1 goes back to 0; at speed -1 a time of 0 goes to 1.
    if (!clips[i].loop) {
        if (s.speed >= 0 && s.normalizedTime >= 1) s.normalizedTime = 0;
        if (s.speed < 0 && s.normalizedTime <= 0) s.normalizedTime = 1;
    }
    s.playing = true;
    _current = i;
    Sample();
    return true;
}

void ClipAnimation::Stop() {
    if (_current >= 0 && _current < static_cast<int>(_states.size())) _states[_current].playing = false;
}

bool ClipAnimation::IsPlaying(std::string_view name) const {
    if (_current < 0 || _current >= static_cast<int>(_states.size()) || !_states[_current].playing)
        return false;
    return name.empty() || clips[_current].name == name;
}

bool ClipAnimation::SetTrigger(std::string_view trigger) {
    std::string_view clip = trigger;
    // There is no early exit, so the last of several entries with the same name wins.
    for (const ClipTrigger& t : triggers)
        if (t.name == trigger) clip = t.clip;
    // An entry that names a missing clip also falls back to the default clip.
    if (IndexOf(clip) < 0) clip = {};
    ClipState* s = State(clip);
    if (!s) {
        Log::Warning("ClipAnimation: trigger '" + std::string(trigger) + "' has no clip to play");
        return false;
    }
    // Set before Play, which would otherwise continue an interrupted clip from where it stood.
    s->normalizedTime = s->speed >= 0 ? 0.0f : 1.0f;
    return Play(clip.empty() ? std::string_view{} : clip);
}

std::string ClipAnimation::CurrentClip() const {
    return _current >= 0 && _current < static_cast<int>(clips.size()) ? clips[_current].name : std::string();
}

void ClipAnimation::Sample() {
    if (_current < 0 || _current >= static_cast<int>(clips.size()) ||
        _current >= static_cast<int>(_states.size()))
        return;
    clips[_current].Sample(GetNode(), _states[_current].normalizedTime);
}

void ClipAnimation::Advance(float scaledDt, float unscaledDt) {
    if (_current < 0 || _current >= static_cast<int>(clips.size()) ||
        _current >= static_cast<int>(_states.size()))
        return;
    ClipState& s = _states[_current];
    if (!s.playing) return;
    const AnimationClip& clip = clips[_current];
    const float dt = unscaledTime ? unscaledDt : scaledDt;
    const float length = clip.length > 0 ? clip.length : 1.0f;
    // With dt 0.1, speed 2 and length 0.5 the time moves by 0.4.
    float t = s.normalizedTime + dt * s.speed / length;
    if (clip.loop) {
        // Subtracting the floor wraps in both directions: 1.25 becomes 0.25 and -0.25 becomes
        // 0.75.
        t -= std::floor(t);
    } else if (t >= 1 && s.speed > 0) {
        t = 1;
        s.playing = false;
    } else if (t <= 0 && s.speed < 0) {
        t = 0;
        s.playing = false;
    }
    s.normalizedTime = t;
    // Sampled even on the step that stops the clip, so the exact end pose is applied.
    clip.Sample(GetNode(), t);
}

void ClipAnimation::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->RegisterAnimated(this);
    // Play does not reset the time, so a clip cut short by disabling picks up where it was.
    if (playOnEnable) Play();
}

void ClipAnimation::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->UnregisterAnimated(this);
}

}  // namespace engine
