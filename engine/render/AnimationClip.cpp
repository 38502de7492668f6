/*
 * Poses a node tree from keyframe tracks and checks keys and clip length. Sampling takes the
 * tracks in list order, finds each target from the root, evaluates the track into four floats and
 * writes them to the node or its Colorable components. Nothing is remembered between calls, so
 * times may be sampled in any order. Evaluation relies on keys being sorted by time, which the
 * track's validation checks.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/reflect/FieldJson.h"
#include "engine/render/Colorable.h"

namespace engine {
namespace {

// How many values a key of each property holds, at least and at most.
struct ValueCount {
    const char* property;
    size_t min, max;
};
ValueCount CountOf(ClipProperty property) {
    switch (property) {
        case ClipProperty::Position:
            return {"Position", 2, 3};
        case ClipProperty::Scale:
            return {"Scale", 2, 2};
        case ClipProperty::Rotation:
            return {"Rotation", 1, 1};
        case ClipProperty::Color:
            return {"Color", 3, 4};
        case ClipProperty::Active:
            return {"Active", 1, 1};
    }
    return {"?", 0, 0};
}

}  // namespace

namespace {
// Values past the fourth are ignored; a Color key of 1, 0, 0 reads as 1, 0, 0, 1.
void Read(const ClipKey& k, ClipProperty property, float out[4]) {
    out[0] = out[1] = out[2] = 0;
    out[3] = property == ClipProperty::Color ? 1.0f : 0.0f;
    for (size_t i = 0; i < k.value.size() && i < 4; ++i) out[i] = k.value[i];
}
}  // namespace

void ClipTrack::Evaluate(float t, float out[4]) const {
    for (int i = 0; i < 4; ++i) out[i] = 0;
    if (keys.empty()) return;
    if (t <= keys.front().t || keys.size() == 1) return Read(keys.front(), property, out);
    if (t >= keys.back().t) return Read(keys.back(), property, out);
    // The returns above leave t between the first and last key times, so in sorted keys this is
    // neither begin() nor end() and the key before it exists. With keys at 0, 0.5 and 1, t = 0.5
    // picks the pair 0.5 and 1.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const ClipKey& k) { return v < k.t; });
    const ClipKey& b = *it;
    const ClipKey& a = *(it - 1);
    Read(a, property, out);
    // The time test also keeps the division below from a zero span.
    if (property == ClipProperty::Active || b.t <= a.t) return;
    float next[4];
    Read(b, property, next);
    // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25, so values 10 and 20 blend to 12.5.
    const float f = (t - a.t) / (b.t - a.t);
    for (int i = 0; i < 4; ++i) out[i] = Lerp(out[i], next[i], f);
}

void AnimationClip::Sample(Node* root, float t) const {
    if (!root) return;
    for (const ClipTrack& track : tracks) {
        Node* target = track.path.empty() ? root : root->Find(track.path);
        // A track without keys evaluates to zeros, which would move or shrink the node if written.
        if (!target || track.keys.empty()) continue;
        float v[4];
        track.Evaluate(t, v);
        switch (track.property) {
            case ClipProperty::Position: {
                Vec3 p = target->LocalPosition();
                p.x = v[0];
                p.y = v[1];
                // The first key decides for the whole track: if it has no z, the node's own z
                // stays, even where later keys hold one.
                if (track.keys.front().value.size() >= 3) p.z = v[2];
                target->SetLocalPosition(p);
                break;
            }
            case ClipProperty::Scale: {
                const Vec3 s = target->LocalScale();
                target->SetLocalScale({v[0], v[1], s.z});
                break;
            }
            case ClipProperty::Rotation:
                target->SetLocalRotation(v[0]);
                break;
            case ClipProperty::Color:
                for (const auto& c : target->Components())
                    if (auto* col = dynamic_cast<Colorable*>(c.get()); col && !c->IsDestroyRequested())
                        col->SetColor({v[0], v[1], v[2], v[3]});
                break;
            case ClipProperty::Active:
                target->SetActive(v[0] >= 0.5f);
                break;
        }
    }
}

bool ClipTrack::Validate(std::string& error) const {
    const ValueCount count = CountOf(property);
    if (keys.empty()) return Fail(&error, std::string("a ") + count.property + " track needs keys");
    for (size_t i = 0; i < keys.size(); ++i) {
        const size_t n = keys[i].value.size();
        if (n < count.min || n > count.max)
            return Fail(&error, "key " + std::to_string(i) + ": a " + count.property + " key holds " +
                                    std::to_string(count.min) +
                                    (count.max > count.min ? " to " + std::to_string(count.max) : "") +
                                    " values, not " + std::to_string(n));
        // Equal times pass: between the clip's ends they make a jump, and the later key wins at
        // that time.
        if (i > 0 && keys[i].t < keys[i - 1].t)
            return Fail(&error, "key " + std::to_string(i) + ": keys are in time order");
    }
    return true;
}

bool AnimationClip::Validate(std::string& error) const {
    // Written as a negation so that NaN fails too.
    if (!(length > 0)) return Fail(&error, "clip '" + name + "': length must be a positive number");
    return true;
}

}  // namespace engine
