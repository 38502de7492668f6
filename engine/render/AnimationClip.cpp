/*
 * Reads keyframe clips from JSON, applies them to a node tree and writes them back. FromJson
 * checks the tracks and sorts their keys by time, and Evaluate's binary search depends on that
 * order, so tracks built in code must be sorted too. Sample has each track evaluated into four
 * floats and copies the ones its property uses onto the target node. A track or key that fails a
 * check rejects the whole clip, with a message if the caller passed an error string.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/render/Colorable.h"
#include "engine/render/RenderJson.h"

namespace engine {
namespace {

// The limits apply to values given as arrays; the single number, boolean and hex string forms are
// handled before them in FromJson.
struct PropertyName {
    ClipProperty property;
    const char* name;
    size_t minValues, maxValues;
};
constexpr PropertyName kProperties[] = {
    {ClipProperty::Position, "position", 2, 3}, {ClipProperty::Scale, "scale", 2, 2},
    {ClipProperty::Rotation, "rotation", 1, 1}, {ClipProperty::Color, "color", 3, 4},
    {ClipProperty::Active, "active", 1, 1},
};

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

namespace {
// Pads a key to four values, so Evaluate can blend keys of different lengths. Position [1, 2]
// becomes 1, 2, 0, 0 and colour [1, 0, 0] becomes 1, 0, 0, 1, which is opaque.
void Read(const ClipKey& k, ClipProperty property, float out[4]) {
    out[0] = out[1] = out[2] = 0;
    out[3] = property == ClipProperty::Color ? 1.0f : 0.0f;
    for (size_t i = 0; i < k.value.size() && i < 4; ++i) out[i] = k.value[i];
}
}  // namespace

void ClipTrack::Evaluate(float t, float out[4]) const {
    for (int i = 0; i < 4; ++i) out[i] = 0;
    if (keys.empty()) return;
    // These two tests clamp t to the keyed range. They also guarantee that, for a t strictly
    // between the ends, the search below finds neither the first key nor the end, so both *it and
    // *(it - 1) exist.
    if (t <= keys.front().t || keys.size() == 1) return Read(keys.front(), property, out);
    if (t >= keys.back().t) return Read(keys.back(), property, out);
    // Finds the first key later than t. With keys at 0, 0.5, 0.5 and 1, a t of 0.5 picks the
    // second 0.5 key as a and the key at 1 as b, so two keys at one time make an instant jump.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const ClipKey& k) { return v < k.t; });
    const ClipKey& b = *it;
    const ClipKey& a = *(it - 1);
    Read(a, property, out);
    // An active flag is not blended: it holds the earlier key's value. The time test keeps the
    // division below from dividing by zero.
    if (property == ClipProperty::Active || b.t <= a.t) return;
    float next[4];
    Read(b, property, next);
    // With keys at 0.2 and 0.6, a t of 0.3 gives 0.1 / 0.4 = 0.25, a quarter of the way to the
    // next key.
    const float f = (t - a.t) / (b.t - a.t);
    for (int i = 0; i < 4; ++i) out[i] = Lerp(out[i], next[i], f);
}

void AnimationClip::Sample(Node* root, float t) const {
    if (!root) return;
    for (const ClipTrack& track : tracks) {
        Node* target = track.path.empty() ? root : root->Find(track.path);
        // A track without keys evaluates to zeros, so it is skipped to leave the node's own value
        // untouched.
        if (!target || track.keys.empty()) continue;
        float v[4];
        track.Evaluate(t, v);
        switch (track.property) {
            case ClipProperty::Position: {
                Vec3 p = target->LocalPosition();
                p.x = v[0];
                p.y = v[1];
                // The first key alone decides whether the track drives z. If it has three values,
                // a later key with two pulls z towards 0; if it has two, the node keeps its own z.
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
                // Each Colorable on the node takes the colour, not just the first, except those
                // already waiting to be destroyed.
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

std::optional<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, std::string* error) {
    if (!j.is_object()) {
        Fail(error, "a clip must be an object");
        return std::nullopt;
    }
    AnimationClip clip;
    clip.name = j.value("name", std::string());
    if (j.contains("length")) {
        // Compared after conversion to float, since ClipAnimation::Advance divides by this value.
        if (!j["length"].is_number() || j["length"].get<float>() <= 0) {
            Fail(error, "clip '" + clip.name + "': length must be a positive number");
            return std::nullopt;
        }
        clip.length = j["length"].get<float>();
    }
    clip.loop = j.value("loop", false);
    // A clip without tracks is valid; sampling it changes nothing.
    if (!j.contains("tracks")) return clip;
    if (!j["tracks"].is_array()) {
        Fail(error, "clip '" + clip.name + "': tracks must be a list");
        return std::nullopt;
    }
    for (const auto& jt : j["tracks"]) {
        ClipTrack track;
        const std::string where = "clip '" + clip.name + "'";
        if (!jt.is_object() || !jt.contains("property") || !jt["property"].is_string()) {
            Fail(error, where + ": every track needs a property");
            return std::nullopt;
        }
        const std::string prop = jt["property"].get<std::string>();
        const PropertyName* found = nullptr;
        for (const auto& p : kProperties)
            if (prop == p.name) found = &p;
        if (!found) {
            Fail(error, where + ": unknown property '" + prop + "'");
            return std::nullopt;
        }
        track.property = found->property;
        track.path = jt.value("path", std::string());
        if (!jt.contains("keys") || !jt["keys"].is_array() || jt["keys"].empty()) {
            Fail(error, where + ": track '" + prop + "' needs keys");
            return std::nullopt;
        }
        for (const auto& jk : jt["keys"]) {
            ClipKey key;
            if (!jk.is_object() || !jk.contains("t") || !jk["t"].is_number() || !jk.contains("value")) {
                Fail(error, where + ": a key needs \"t\" and \"value\"");
                return std::nullopt;
            }
            key.t = jk["t"].get<float>();
            const auto& v = jk["value"];
            // The short forms are tried first and only for their own property. A plain number for
            // a position therefore falls through to the array branch and is rejected there.
            bool ok = true;
            if (track.property == ClipProperty::Rotation && v.is_number()) {
                key.value = {v.get<float>()};
            } else if (track.property == ClipProperty::Active && v.is_boolean()) {
                key.value = {v.get<bool>() ? 1.0f : 0.0f};
            } else if (track.property == ClipProperty::Color && v.is_string()) {
                Color c;
                ok = renderjson::HexColor(v.get<std::string>(), c);
                // Stored even when the string did not parse; the check on ok below then discards
                // the whole clip.
                key.value = {c.r, c.g, c.b, c.a};
            } else {
                ok = v.is_array() && v.size() >= found->minValues && v.size() <= found->maxValues;
                // Having ok in the loop condition stops the loop at the first element that is not
                // a number.
                for (size_t i = 0; ok && i < v.size(); ++i) {
                    ok = v[i].is_number();
                    if (ok) key.value.push_back(v[i].get<float>());
                }
            }
            if (!ok) {
                Fail(error, where + ": bad value for a '" + prop + "' key");
                return std::nullopt;
            }
            track.keys.push_back(std::move(key));
        }
        // The sort is stable, so keys with equal times keep their listed order, which decides the
        // direction of a jump in Evaluate.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const ClipKey& a, const ClipKey& b) { return a.t < b.t; });
        clip.tracks.push_back(std::move(track));
    }
    return clip;
}

std::optional<AnimationClip> AnimationClip::Parse(std::string_view text, std::string* error) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        Fail(error, "clip: not valid JSON");
        return std::nullopt;
    }
    return FromJson(j, error);
}

nlohmann::json AnimationClip::ToJson() const {
    nlohmann::json j;
    j["name"] = name;
    j["length"] = length;
    j["loop"] = loop;
    j["tracks"] = nlohmann::json::array();
    for (const ClipTrack& t : tracks) {
        nlohmann::json jt;
        if (!t.path.empty()) jt["path"] = t.path;
        for (const auto& p : kProperties)
            if (p.property == t.property) jt["property"] = p.name;
        jt["keys"] = nlohmann::json::array();
        // Values are written as number arrays whatever form they were read from: an active key of
        // true becomes [1.0], which FromJson accepts as a one-element array.
        for (const ClipKey& k : t.keys) jt["keys"].push_back({{"t", k.t}, {"value", k.value}});
        j["tracks"].push_back(std::move(jt));
    }
    return j;
}

}  // namespace engine
