#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// A skeletal figure in our own JSON format. Lengths are in pixels of the art
// (turned into world units with "pixelsPerUnit", default 100), angles in
// degrees counter-clockwise, y up:
//
// {"pixelsPerUnit": 100,
//  "atlas": "Assets/GameRes/Sprites/Atlas/Customer.spriteatlas",  // where sprites come from
//                                                  // when the loader is given no sprite source
//  "bones": [{"name": "hip"},                          // the first bone is the root
//            {"name": "torso", "parent": "hip", "x": 0, "y": 10, "rotation": 0,
//             "scaleX": 1, "scaleY": 1}],              // parents come before children
//  "slots": [{"name": "body", "bone": "torso", "attachment": "cus_student_torso",
//             "color": "#FFFFFFFF"}],                  // slots draw in list order
//  "attachments": {"cus_student_torso": {"sprite": "cus_student_torso", "x": 0, "y": 0,
//                                        "rotation": 0, "scaleX": 1, "scaleY": 1}},
//  "animations": {"Walk": {"duration": 1,                // default: the last key's time
//      "bones": {"torso": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 10}],
//                          "translate": [{"time": 0, "x": 0, "y": 6, "curve": "stepped"}],
//                          "scale": [{"time": 0, "x": 1, "y": 1}]}},
//      "slots": {"body": {"attachment": [{"time": 0, "name": "cus_student_torso"}],
//                         "color": [{"time": 0, "color": "#FFFFFFFF"}]}}}}}
//
// An attachment is a sprite placed with its pivot at the bone's origin (plus
// its own offset). An attachment name missing from "attachments" names a
// sprite directly. Animation values are relative to the setup pose: angles
// and translations are added, scales multiplied. Keys are linear unless
// "curve": "stepped" holds a key's value until the next.
class PuppetData {
public:
    using SpriteLookup = std::function<std::shared_ptr<Sprite>(std::string_view name)>;

    struct Bone {
        std::string name;
        int parent = -1;
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // world units, degrees
    };
    struct Attachment {
        std::string name;
        std::string spriteName;
        std::shared_ptr<Sprite> sprite;  // null when the source had none
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        int attachment = -1;  // -1: empty
        Color color = Color::White();
    };
    struct Key {
        float time = 0;
        float a = 0, b = 0;  // angle, or x and y
        bool stepped = false;
    };
    enum class BoneProperty { Rotate, Translate, Scale };
    struct BoneTimeline {
        int bone = 0;
        BoneProperty property = BoneProperty::Rotate;
        std::vector<Key> keys;
    };
    struct AttachmentKey {
        float time = 0;
        int attachment = -1;
    };
    struct ColorKey {
        float time = 0;
        Color color;
        bool stepped = false;
    };
    struct SlotTimeline {
        int slot = 0;
        std::vector<AttachmentKey> attachments;
        std::vector<ColorKey> colors;
    };
    struct Animation {
        std::string name;
        float duration = 0;
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> slots;
    };

    // Null with `error` set when the document is malformed. Sprites the
    // source does not have are listed in MissingSprites() (and drawn as nothing).
    [[nodiscard]] static std::shared_ptr<PuppetData> Parse(std::string_view json, const SpriteLookup& sprites,
                                                           std::string* error = nullptr);
    // Reads and parses an asset address.
    [[nodiscard]] static std::shared_ptr<PuppetData> Load(std::string_view address,
                                                          const SpriteLookup& sprites,
                                                          std::string* error = nullptr);
    // The data of an address, loaded once and shared while in use; sprites
    // come from the document's "atlas" address.
    [[nodiscard]] static std::shared_ptr<const PuppetData> Shared(std::string_view address,
                                                                  std::string* error = nullptr);

    const std::vector<Bone>& Bones() const { return _bones; }
    const std::vector<Slot>& Slots() const { return _slots; }
    const std::vector<Attachment>& Attachments() const { return _attachments; }
    const std::vector<Animation>& Animations() const { return _animations; }
    const std::vector<std::string>& MissingSprites() const { return _missing; }
    float PixelsPerUnit() const { return _ppu; }

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    int FindAttachment(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;

private:
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::vector<Attachment> _attachments;
    std::vector<Animation> _animations;
    std::vector<std::string> _missing;
    float _ppu = 100.0f;
};

}  // namespace engine
