/*
 * Poses a skeleton from keyed animations and draws a sprite for each visible slot. A frame enters
 * through Advance, which calls Update to move the track times and then ApplyPose. ApplyPose starts
 * again from the setup pose, lets the tracks overwrite what they key, and chains the bones' local
 * transforms into puppet space. Draw and the query methods read the arrays it leaves behind.
 * Changing a track only marks the pose dirty, so queries give the previous pose until Update,
 * ApplyPose or Draw has run.
 */
#include "engine/render/Puppet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The keys around `time`: index of the last key at or before it (or 0) and
// the blend towards the next.
template <class K>
std::pair<size_t, float> Locate(const std::vector<K>& keys, float time) {
    // An empty list also gives index 0, so callers check for emptiness before indexing. A blend of
    // 0 tells them not to read the key after the index.
    if (keys.size() < 2 || time <= keys.front().time) return {0, 0.0f};
    if (time >= keys.back().time) return {keys.size() - 1, 0.0f};
    // Needs keys sorted by time. With keys at 0, 1 and 3 and time 1.5, upper_bound stops at index
    // 2, so the index is 1 and the blend (1.5 - 1) / (3 - 1) = 0.25. The returns above guarantee
    // that a next key exists.
    size_t i = static_cast<size_t>(
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const K& k) { return t < k.time; }) -
        keys.begin() - 1);
    const float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0 ? (time - keys[i].time) / span : 0.0f};
}

Color LerpColor(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

float PuppetTrackEntry::AnimationTime() const {
    const float span = animationEnd - animationStart;
    if (span <= 0) return animationStart;
    if (loop) {
        // fmod keeps the sign of trackTime, so a negative remainder is moved up by one span. For a
        // stretch from 1 to 3, trackTime 5 samples at 2 and trackTime -0.5 samples at 2.5.
        float t = std::fmod(trackTime, span);
        if (t < 0) t += span;
        return animationStart + t;
    }
    return std::clamp(animationStart + trackTime, animationStart, animationEnd);
}

// An entry whose start equals its end counts as complete from time 0, unless it loops.
bool PuppetTrackEntry::IsComplete() const {
    return !loop && trackTime >= animationEnd - animationStart;
}

void Puppet::SetData(std::shared_ptr<const PuppetData> data) {
    _data = std::move(data);
    // Track entries hold raw pointers into the previous data's animations, so they must go before
    // ApplyPose could follow them.
    _tracks.clear();
    _poseDirty = true;
    ApplyPose();
}

bool Puppet::HasAnimation(std::string_view name) const {
    return _data && _data->FindAnimation(name);
}

PuppetTrackEntry* Puppet::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0 || track > 63) return nullptr;
    const PuppetData::Animation* anim = _data ? _data->FindAnimation(name) : nullptr;
    if (!anim) {
        Log::Warning("Puppet: no animation '" + std::string(name) + "' on " +
                     (GetNode() ? GetNode()->Name() : std::string("?")));
        return nullptr;
    }
    // Skipped tracks become null entries: setting track 2 on an empty puppet leaves 0 and 1 null,
    // which is why loops over _tracks test each pointer. Entries are allocated separately, so
    // growing the vector does not move those already handed out.
    if (_tracks.size() <= static_cast<size_t>(track)) _tracks.resize(track + 1);
    auto entry = std::make_unique<PuppetTrackEntry>();
    entry->animationName = anim->name;
    // Points into _data, which this puppet keeps alive for as long as the entry can refer to it.
    entry->animation = anim;
    entry->loop = loop;
    entry->animationEnd = anim->duration;
    _tracks[track] = std::move(entry);
    _poseDirty = true;
    return _tracks[track].get();
}

PuppetTrackEntry* Puppet::Track(int track) {
    return track >= 0 && static_cast<size_t>(track) < _tracks.size() ? _tracks[track].get() : nullptr;
}

void Puppet::ClearTrack(int track) {
    // The entry is emptied, not erased, so the other tracks keep their numbers.
    if (track >= 0 && static_cast<size_t>(track) < _tracks.size()) _tracks[track].reset();
    _poseDirty = true;
}

void Puppet::ClearTracks() {
    _tracks.clear();
    _poseDirty = true;
}

void Puppet::Update(float dt) {
    // The two scales multiply: dt 0.5 with a puppet scale of 2 and an entry scale of 0.5 advances
    // that track by 0.5 seconds.
    const float step = dt * timeScale;
    for (auto& t : _tracks)
        if (t) t->trackTime += step * t->timeScale;
    _poseDirty = true;
    ApplyPose();
}

// Needs _data, which ApplyPose checks first. Starting from the setup values stops offsets from
// piling up over frames and returns a property to its setup value once no track keys it.
void Puppet::ResetPose() {
    const auto& bones = _data->Bones();
    _pose.resize(bones.size());
    for (size_t i = 0; i < bones.size(); ++i)
        _pose[i] = {bones[i].x, bones[i].y, bones[i].rotation, bones[i].scaleX, bones[i].scaleY};
    const auto& slots = _data->Slots();
    _slotAttachment.resize(slots.size());
    _slotColor.resize(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        _slotAttachment[i] = slots[i].attachment;
        _slotColor[i] = slots[i].color;
    }
}

void Puppet::ApplyAnimation(const PuppetData::Animation& anim, float time) {
    const auto& bones = _data->Bones();
    for (const auto& tl : anim.bones) {
        if (tl.keys.empty()) continue;
        auto [i, f] = Locate(tl.keys, time);
        const auto& k0 = tl.keys[i];
        float a = k0.a, b = k0.b;
        if (f > 0 && !k0.stepped) {
            a = Lerp(k0.a, tl.keys[i + 1].a, f);
            b = Lerp(k0.b, tl.keys[i + 1].b, f);
        }
        // Keys are relative to the setup pose, not to what an earlier track wrote, so a later
        // track that keys the same property replaces it. With setup rotation 30 and keys 10 and
        // 20, halfway gives 30 + 15 = 45.
        const auto& setup = bones[tl.bone];
        BonePose& p = _pose[tl.bone];
        switch (tl.property) {
            case PuppetData::BoneProperty::Rotate:
                p.rotation = setup.rotation + a;
                break;
            case PuppetData::BoneProperty::Translate:
                p.x = setup.x + a;
                p.y = setup.y + b;
                break;
            case PuppetData::BoneProperty::Scale:
                p.scaleX = setup.scaleX * a;
                p.scaleY = setup.scaleY * b;
                break;
        }
    }
    for (const auto& tl : anim.slots) {
        if (!tl.attachments.empty()) {
            // The last key at or before the time holds; before the first key
            // the setup attachment shows.
            if (time >= tl.attachments.front().time)
                _slotAttachment[tl.slot] = tl.attachments[Locate(tl.attachments, time).first].attachment;
        }
        if (!tl.colors.empty()) {
            // Unlike attachments, the first colour key already applies before its own time.
            auto [i, f] = Locate(tl.colors, time);
            const auto& k0 = tl.colors[i];
            _slotColor[tl.slot] =
                (f > 0 && !k0.stepped) ? LerpColor(k0.color, tl.colors[i + 1].color, f) : k0.color;
        }
    }
}

void Puppet::ApplyPose() {
    if (!_data) return;
    ResetPose();
    for (auto& t : _tracks)
        if (t && t->animation) ApplyAnimation(*t->animation, t->AnimationTime());
    const auto& bones = _data->Bones();
    _boneWorld.resize(bones.size());
    _boneRotation.resize(bones.size());
    // Bones are stored parents first, so the parent's entry has already been computed in this
    // pass.
    for (size_t i = 0; i < bones.size(); ++i) {
        const BonePose& p = _pose[i];
        const Affine2D local = Affine2D::Compose({p.x, p.y}, p.rotation, {p.scaleX, p.scaleY});
        const int parent = bones[i].parent;
        _boneWorld[i] = parent >= 0 ? _boneWorld[parent] * local : local;
        // A plain sum of angles that ignores scaling and flipX: a bone at 15 under a parent at 30
        // reports 45.
        _boneRotation[i] = (parent >= 0 ? _boneRotation[parent] : 0.0f) + p.rotation;
    }
    _poseDirty = false;
}

bool Puppet::BoneWorld(std::string_view bone, Affine2D& out) const {
    const int i = _data ? _data->FindBone(bone) : -1;
    if (i < 0 || static_cast<size_t>(i) >= _boneWorld.size()) return false;
    Affine2D node = GetNode() ? GetNode()->LocalToWorld() : Affine2D{};
    // Multiplying on the right mirrors the figure about the node's origin before the node's own
    // transform: puppet point (2, 1) becomes (-2, 1).
    if (flipX) node = node * Affine2D{-1, 0, 0, 1, 0, 0};
    out = node * _boneWorld[i];
    return true;
}

// An unknown bone gives the zero vector, just like a bone at the origin; BoneWorld tells the two
// apart.
Vec2 Puppet::BoneWorldPosition(std::string_view bone) const {
    Affine2D m;
    return BoneWorld(bone, m) ? Vec2{m.tx, m.ty} : Vec2{};
}

float Puppet::BoneRotation(std::string_view bone) const {
    const int i = _data ? _data->FindBone(bone) : -1;
    return i >= 0 && static_cast<size_t>(i) < _boneRotation.size() ? _boneRotation[i] : 0.0f;
}

std::string Puppet::SlotAttachment(std::string_view slot) const {
    const int i = _data ? _data->FindSlot(slot) : -1;
    if (i < 0 || static_cast<size_t>(i) >= _slotAttachment.size() || _slotAttachment[i] < 0) return {};
    return _data->Attachments()[_slotAttachment[i]].name;
}

// The slot's own colour, without the puppet's tint, which Draw multiplies in. An unknown slot
// gives white.
Color Puppet::SlotColor(std::string_view slot) const {
    const int i = _data ? _data->FindSlot(slot) : -1;
    return i >= 0 && static_cast<size_t>(i) < _slotColor.size() ? _slotColor[i] : Color::White();
}

void Puppet::Draw(DrawContext& context) {
    if (!_data) return;
    if (_poseDirty) ApplyPose();
    Affine2D node = GetNode()->LocalToWorld();
    if (flipX) node = node * Affine2D{-1, 0, 0, 1, 0, 0};
    const auto& slots = _data->Slots();
    const auto& atts = _data->Attachments();
    for (size_t i = 0; i < slots.size() && i < _slotAttachment.size(); ++i) {
        const int a = _slotAttachment[i];
        // A negative index hides the slot, and an attachment whose sprite was not found is passed
        // over.
        if (a < 0 || !atts[a].sprite) continue;
        const auto& att = atts[a];
        // Applied from right to left: the attachment's offset on its bone, the bone in puppet
        // space, then the node. Any flip is already in `node`, so AddSprite gets no flip flags.
        const Affine2D model = node * _boneWorld[slots[i].bone] *
                               Affine2D::Compose({att.x, att.y}, att.rotation, {att.scaleX, att.scaleY});
        context.AddSprite(*att.sprite, model, Mul(color, _slotColor[i]));
    }
}

void Puppet::Advance(float scaledDt, float unscaledDt) {
    if (_data) Update(unscaledTime ? unscaledDt : scaledDt);
}

bool Puppet::IsMoving() const {
    if (!_data || timeScale == 0) return false;
    // A finished single entry or one with an empty stretch holds a still pose, so it does not
    // count as movement.
    for (const auto& t : _tracks)
        if (t && t->timeScale != 0 && !t->IsComplete() && t->animationEnd > t->animationStart) return true;
    return false;
}

void Puppet::OnCreate() {
    // Data set before creation takes precedence over the address. A failed load is logged and
    // leaves the puppet without data, so it draws nothing.
    if (!_data && !dataAddress.empty()) {
        std::string error;
        auto data = PuppetData::Shared(dataAddress, &error);
        if (!data) Log::Error(error);
        SetData(std::move(data));
    }
}

void Puppet::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->RegisterAnimated(this);
    // Tracks kept through a disable carry on instead of being replaced by the default.
    // HasAnimation is asked first so that a missing default does not log SetAnimation's warning.
    if (!defaultAnimation.empty() && _tracks.empty() && HasAnimation(defaultAnimation))
        SetAnimation(0, defaultAnimation, true);
}

void Puppet::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->UnregisterAnimated(this);
}

}  // namespace engine
