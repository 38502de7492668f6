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

struct PropertyName {
    ClipProperty property;
    const char* name;
    int components;
};
constexpr PropertyName kProperties[] = {
    {ClipProperty::Position, "position", 2}, {ClipProperty::Scale, "scale", 2},
    {ClipProperty::Rotation, "rotation", 1}, {ClipProperty::Color, "color", 4},
    {ClipProperty::Active, "active", 1},
};

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

}  // namespace

void ClipTrack::Evaluate(float t, float out[4]) const {
    for (int i = 0; i < 4; ++i) out[i] = 0;
    if (keys.empty()) return;
    if (t <= keys.front().time || keys.size() == 1) {
        std::copy(keys.front().value, keys.front().value + 4, out);
        return;
    }
    if (t >= keys.back().time) {
        std::copy(keys.back().value, keys.back().value + 4, out);
        return;
    }
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const ClipKey& k) { return v < k.time; });
    const ClipKey& b = *it;
    const ClipKey& a = *(it - 1);
    if (property == ClipProperty::Active || b.time <= a.time) {
        std::copy(a.value, a.value + 4, out);
        return;
    }
    const float f = (t - a.time) / (b.time - a.time);
    for (int i = 0; i < 4; ++i) out[i] = Lerp(a.value[i], b.value[i], f);
}

void AnimationClip::Sample(Node* root, float t) const {
    if (!root) return;
    for (const ClipTrack& track : tracks) {
        Node* target = track.path.empty() ? root : root->Find(track.path);
        if (!target || track.keys.empty()) continue;
        float v[4];
        track.Evaluate(t, v);
        switch (track.property) {
            case ClipProperty::Position: {
                Vec3 p = target->LocalPosition();
                p.x = v[0];
                p.y = v[1];
                if (track.components >= 3) p.z = v[2];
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

std::optional<AnimationClip> AnimationClip::FromJson(const nlohmann::json& j, std::string* error) {
    if (!j.is_object()) {
        Fail(error, "a clip must be an object");
        return std::nullopt;
    }
    AnimationClip clip;
    clip.name = j.value("name", std::string());
    if (j.contains("length")) {
        if (!j["length"].is_number() || j["length"].get<float>() <= 0) {
            Fail(error, "clip '" + clip.name + "': length must be a positive number");
            return std::nullopt;
        }
        clip.length = j["length"].get<float>();
    }
    clip.loop = j.value("loop", false);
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
        track.components = found->components;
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
            key.time = jk["t"].get<float>();
            const auto& v = jk["value"];
            bool ok = true;
            switch (track.property) {
                case ClipProperty::Rotation:
                    ok = v.is_number();
                    if (ok) key.value[0] = v.get<float>();
                    break;
                case ClipProperty::Active:
                    ok = v.is_boolean();
                    if (ok) key.value[0] = v.get<bool>() ? 1.0f : 0.0f;
                    break;
                case ClipProperty::Color: {
                    Color c;
                    ok = renderjson::ReadColor(v, c);
                    key.value[0] = c.r;
                    key.value[1] = c.g;
                    key.value[2] = c.b;
                    key.value[3] = c.a;
                    break;
                }
                case ClipProperty::Position:
                case ClipProperty::Scale: {
                    const size_t maxN = track.property == ClipProperty::Scale ? 2 : 3;
                    ok = v.is_array() && v.size() >= 2 && v.size() <= maxN;
                    if (ok) {
                        for (size_t i = 0; i < v.size() && ok; ++i) {
                            ok = v[i].is_number();
                            if (ok) key.value[i] = v[i].get<float>();
                        }
                        if (track.property == ClipProperty::Position && v.size() == 3) track.components = 3;
                    }
                    break;
                }
            }
            if (!ok) {
                Fail(error, where + ": bad value for a '" + prop + "' key");
                return std::nullopt;
            }
            track.keys.push_back(key);
        }
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
        clip.tracks.push_back(std::move(track));
    }
    return clip;
}

std::optional<AnimationClip> AnimationClip::Parse(std::string_view text, std::string* error) {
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
        for (const ClipKey& k : t.keys) {
            nlohmann::json v;
            if (t.property == ClipProperty::Rotation) {
                v = k.value[0];
            } else if (t.property == ClipProperty::Active) {
                v = k.value[0] >= 0.5f;
            } else {
                v = std::vector<float>(k.value, k.value + t.components);
            }
            jt["keys"].push_back({{"t", k.time}, {"value", v}});
        }
        j["tracks"].push_back(std::move(jt));
    }
    return j;
}

}  // namespace engine
