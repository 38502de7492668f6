#pragma once
#include <string>
#include <vector>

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

struct EnumInfo;
class FieldVisitor;
const EnumInfo& EnumInfoOf(ClipProperty);

// A key at a normalised time (0 = start of the clip, 1 = its end). Values:
// Position [x, y] or [x, y, z]; Scale [x, y]; Rotation [degrees];
// Color [r, g, b, a]; Active [0 or 1].
struct ClipKey {
    float t = 0;
    std::vector<float> value;
    void Describe(FieldVisitor& v);
};

struct ClipTrack {
    // The target node, as a "a/b" path of child names below the animated
    // node; empty for the node itself.
    std::string path;
    ClipProperty property = ClipProperty::Position;
    std::vector<ClipKey> keys;  // sorted by time

    // The track's value at normalised time t (clamped to its keys); missing
    // values read as 0 (colour alpha as 1).
    void Evaluate(float t, float out[4]) const;
    void Describe(FieldVisitor& v);
    // Keys in time order, each with as many values as its property takes.
    bool Validate(std::string& error) const;
};

// A keyframed animation of a node and its descendants, as documents write it:
//   {"name": "Open", "length": 0.5, "loop": false,
//    "tracks": [{"path": "Panel", "property": "Scale",
//                "keys": [{"t": 0, "value": [0.8, 0.8]}, {"t": 1, "value": [1, 1]}]},
//               {"property": "Color", "keys": [{"t": 0, "value": [1, 1, 1, 0]}, ...]},
//               {"path": "Glow", "property": "Active", "keys": [{"t": 0, "value": [0]}]}]}
struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    bool loop = false;
    std::vector<ClipTrack> tracks;

    // Applies every track at normalised time t to `root` and its descendants
    // (missing targets are skipped).
    void Sample(Node* root, float t) const;

    void Describe(FieldVisitor& v);
    // A positive length.
    bool Validate(std::string& error) const;
};

}  // namespace engine
