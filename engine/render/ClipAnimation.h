#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class FieldVisitor;

// A named trigger and the clip it plays.
struct ClipTrigger {
    std::string name;
    std::string clip;
    void Describe(FieldVisitor& v);
};

// Where a clip stands: normalised time (0..1) and speed (1 = the clip's own
// length; negative plays it backwards).
struct ClipState {
    float normalizedTime = 0;
    float speed = 1;
    bool playing = false;
};

// Plays keyframed clips on its node and descendants, one clip at a time.
// Time moves after the frame updates (scaled time unless unscaledTime); a
// clip that does not loop stops at its end (1 going forwards, 0 backwards)
// with that pose applied.
class ClipAnimation : public Component, public Animated {
public:
    std::vector<AnimationClip> clips;
    // The clip Play() and State() use without a name; empty: the first clip.
    std::string defaultClip;
    bool playOnEnable = false;
    bool unscaledTime = false;
    // Named triggers and the clip each plays from its start. A trigger with
    // no entry plays the clip of the same name, else the default clip.
    std::vector<ClipTrigger> triggers;

    const AnimationClip* Clip(std::string_view name = {}) const;
    // The state of a clip (empty name: the default clip); null if there is no such clip.
    ClipState* State(std::string_view name = {});
    // Plays a clip from where its state stands (a clip that ended is
    // rewound first) and applies its pose now; others stop. False if missing.
    bool Play(std::string_view name = {});
    // Stops the playing clip where it is.
    void Stop();
    bool IsPlaying(std::string_view name = {}) const;
    // Plays the trigger's clip from its start (its end when the speed is negative).
    bool SetTrigger(std::string_view trigger);
    // The playing (or last played) clip's name; empty if none.
    std::string CurrentClip() const;
    // Applies the current clip's pose at its state's time.
    void Sample();

    void Advance(float scaledDt, float unscaledDt) override;
    bool IsMoving() const override { return IsPlaying(); }
    void OnEnable() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v);

private:
    int IndexOf(std::string_view name) const;
    std::vector<ClipState> _states;
    int _current = -1;
};

}  // namespace engine
