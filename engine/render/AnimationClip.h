#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Node;

// What a clip track drives on its target node.
enum class ClipProperty {
    Position,  // local x, y (and z when keyed with three values)
    Scale,     // local x, y
    Rotation,  // local z rotation, degrees
    Color,     // r, g, b, a of the node's Colorable component (sprite renderer, UI graphic)
    Active,    // the node's active flag (stepped: a key holds until the next)
};

// A key at a normalised time (0 = start of the clip, 1 = its end).
struct ClipKey {
    float time = 0;
    float value[4] = {0, 0, 0, 0};
};

struct ClipTrack {
    // The target node, as a "a/b" path of child names below the animated
    // node; empty for the node itself.
    std::string path;
    ClipProperty property = ClipProperty::Position;
    int components = 2;         // values used per key (Position: 2 or 3)
    std::vector<ClipKey> keys;  // sorted by time

    // The track's value at normalised time t (clamped to its keys).
    void Evaluate(float t, float out[4]) const;
};

// A keyframed animation of a node and its descendants. JSON form:
//   {"name": "Open", "length": 0.5, "loop": false,
//    "tracks": [{"path": "Panel", "property": "scale",
//                "keys": [{"t": 0, "value": [0.8, 0.8]}, {"t": 1, "value": [1, 1]}]},
//               {"property": "color", "keys": [{"t": 0, "value": [1, 1, 1, 0]}, ...]},
//               {"path": "Glow", "property": "active", "keys": [{"t": 0, "value": false}]}]}
// Properties: "position", "scale", "rotation" (a number), "color" ([r, g, b, a]
// in 0..1, or "#RRGGBB[AA]"), "active" (a boolean).
struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    std::vector<ClipTrack> tracks;

    // Applies every track at normalised time t to `root` and its descendants
    // (missing targets are skipped).
    void Sample(Node* root, float t) const;

    static std::optional<AnimationClip> FromJson(const nlohmann::json& json, std::string* error = nullptr);
    static std::optional<AnimationClip> Parse(std::string_view text, std::string* error = nullptr);
    nlohmann::json ToJson() const;
};

}  // namespace engine
