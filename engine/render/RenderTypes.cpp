// Field descriptions of the drawing components, for node documents.
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipAnimation.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Puppet.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// The parameter has no name because only its type matters: it picks the overload. The tables are
// static, so the returned reference stays valid after the call. Each number must match the value
// of its enumerator.
const EnumInfo& EnumInfoOf(CameraRenderType) {
    static constexpr EnumEntry names[] = {{"Base", 0}, {"Overlay", 1}};
    static constexpr EnumInfo info{names};
    return info;
}

const EnumInfo& EnumInfoOf(CameraClear) {
    static constexpr EnumEntry names[] = {{"SolidColor", 0}, {"None", 1}};
    static constexpr EnumInfo info{names};
    return info;
}

// A new ClipProperty value needs an entry here too, or it has no name to go by in a document.
const EnumInfo& EnumInfoOf(ClipProperty) {
    static constexpr EnumEntry names[] = {
        {"Position", 0}, {"Scale", 1}, {"Rotation", 2}, {"Color", 3}, {"Active", 4}};
    static constexpr EnumInfo info{names};
    return info;
}

// Holds the fields shared by the drawing components, which call this first and then add their own.
// The quoted strings are the names used in node documents, so renaming one affects documents
// already saved, while renaming only the member does not.
void Drawable::Describe(FieldVisitor& v) {
    v.Field("sortingLayerName", sortingLayerName);
    v.Field("sortingOrder", sortingOrder);
}

// This hides the base version, so without the explicit call the sorting fields would be missing
// from the description.
void SpriteRenderer::Describe(FieldVisitor& v) {
    Drawable::Describe(v);
    v.Asset("spriteAtlas", spriteAtlas, ".spriteatlas");
    v.Field("spriteName", spriteName);
    v.Field("color", color);
    v.Field("flipX", flipX);
    v.Field("flipY", flipY);
}

// The values of clear and renderType have their names in the EnumInfoOf tables above. The stack
// matters only on a base camera, as PassOrder does not read it from an overlay.
void Camera::Describe(FieldVisitor& v) {
    v.Field("orthographicSize", orthographicSize);
    v.Field("clear", clear);
    v.Field("backgroundColor", backgroundColor);
    v.Field("depth", depth);
    v.Field("cullingMask", cullingMask);
    v.Field("renderType", renderType);
    v.Field("stack", stack);
}

void ParticleColorKey::Describe(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("color", color);
}

// Each range is described as two separate fields, such as speedMin and speedMax, so either end can
// be given by itself.
void ParticleEmitter::Describe(FieldVisitor& v) {
    Drawable::Describe(v);
    v.Asset("spriteAtlas", spriteAtlas, ".spriteatlas");
    v.Field("spriteName", spriteName);
    v.Field("playOnEnable", playOnEnable);
    v.Field("looping", looping);
    v.Field("duration", duration);
    v.Field("burstCount", burstCount);
    v.Field("rate", rate);
    v.Field("lifetimeMin", lifetimeMin);
    v.Field("lifetimeMax", lifetimeMax);
    v.Field("speedMin", speedMin);
    v.Field("speedMax", speedMax);
    v.Field("direction", direction);
    v.Field("spread", spread);
    v.Field("gravity", gravity);
    v.Field("startSize", startSize);
    v.Field("endSize", endSize);
    v.Field("spinMin", spinMin);
    v.Field("spinMax", spinMax);
    v.Field("colorOverLife", colorOverLife);
    v.Field("maxParticles", maxParticles);
    v.Field("worldSpace", worldSpace);
    v.Field("unscaledTime", unscaledTime);
    v.Field("seed", seed);
}

void ClipKey::Describe(FieldVisitor& v) {
    v.Field("t", t);
    v.Field("value", value);
}

// Tracks and keys each describe their own fields, so a clip's description is built level by level:
// clip, tracks, keys.
void ClipTrack::Describe(FieldVisitor& v) {
    v.Field("path", path);
    v.Field("property", property);
    v.Field("keys", keys);
}

void AnimationClip::Describe(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("length", length);
    v.Field("loop", loop);
    v.Field("tracks", tracks);
}

void ClipTrigger::Describe(FieldVisitor& v) {
    v.Field("name", name);
    v.Field("clip", clip);
}

void ClipAnimation::Describe(FieldVisitor& v) {
    v.Field("clips", clips);
    v.Field("defaultClip", defaultClip);
    v.Field("playOnEnable", playOnEnable);
    v.Field("unscaledTime", unscaledTime);
    v.Field("triggers", triggers);
}

// Only the address of the skeleton data is described, not the bones or animations, which stay in
// the asset itself. Unlike SpriteRenderer there is a flipX but no flipY.
void Puppet::Describe(FieldVisitor& v) {
    Drawable::Describe(v);
    v.Asset("dataAddress", dataAddress, ".puppet");
    v.Field("timeScale", timeScale);
    v.Field("unscaledTime", unscaledTime);
    v.Field("color", color);
    v.Field("flipX", flipX);
    v.Field("defaultAnimation", defaultAnimation);
}

}  // namespace engine
