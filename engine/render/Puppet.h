#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Colorable.h"
#include "engine/render/Drawable.h"
#include "engine/render/PuppetData.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class FieldVisitor;

// One animation playing on a puppet track.
struct PuppetTrackEntry {
    std::string animationName;
    const PuppetData::Animation* animation = nullptr;
    bool loop = false;
    float trackTime = 0;  // seconds played on this track (scaled)
    float timeScale = 1;
    // The stretch of the animation played, in its own seconds: a looping
    // entry repeats it, a single one stops at animationEnd. Both equal to t
    // freeze the pose at t.
    float animationStart = 0;
    float animationEnd = 0;

    // The animation's time the pose is sampled at.
    float AnimationTime() const;
    // A non-looping entry that has played to its end.
    bool IsComplete() const;
};

// Draws and animates a skeletal figure (PuppetData). Each frame (after the
// updates) the tracks advance by the scaled frame time times timeScale, and
// the pose is the setup pose with each track's animation applied over it in
// track order. Slots draw in the data's order as one drawable.
class Puppet : public Drawable, public Colorable, public Animated {
public:
    // The puppet document (".puppet"), loaded when the component is created
    // without data; shared between puppets of the same address.
    std::string dataAddress;
    float timeScale = 1;
    bool unscaledTime = false;
    Color color = Color::White();
    bool flipX = false;
    // Played looping on track 0 when enabled with nothing playing; empty: none.
    std::string defaultAnimation;

    void SetData(std::shared_ptr<const PuppetData> data);
    const std::shared_ptr<const PuppetData>& Data() const { return _data; }
    bool HasAnimation(std::string_view name) const;

    // Replaces what plays on `track` (from its start); null (logged) when the
    // animation is missing.
    PuppetTrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    PuppetTrackEntry* Track(int track);
    void ClearTrack(int track);
    // Stops every track: the figure returns to its setup pose.
    void ClearTracks();

    // Advances the tracks by dt (times timeScale) and poses the figure.
    void Update(float dt);
    // Poses the figure for the tracks' current times.
    void ApplyPose();

    // The pose, in world space (after ApplyPose; false for an unknown bone).
    bool BoneWorld(std::string_view bone, Affine2D& out) const;
    Vec2 BoneWorldPosition(std::string_view bone) const;
    // The bone's rotation relative to the puppet's node, degrees.
    float BoneRotation(std::string_view bone) const;
    // The slot's current attachment name (empty when hidden) and colour.
    std::string SlotAttachment(std::string_view slot) const;
    Color SlotColor(std::string_view slot) const;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    void Draw(DrawContext& context) override;
    void Advance(float scaledDt, float unscaledDt) override;
    bool IsMoving() const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Describe(FieldVisitor& v);

private:
    struct BonePose {
        float x, y, rotation, scaleX, scaleY;
    };
    void ResetPose();
    void ApplyAnimation(const PuppetData::Animation& anim, float time);
    std::shared_ptr<const PuppetData> _data;
    std::vector<std::unique_ptr<PuppetTrackEntry>> _tracks;
    std::vector<BonePose> _pose;
    std::vector<float> _boneRotation;  // accumulated, for queries
    std::vector<Affine2D> _boneWorld;  // puppet space
    std::vector<int> _slotAttachment;
    std::vector<Color> _slotColor;
    bool _poseDirty = true;
};

}  // namespace engine
