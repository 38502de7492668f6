/*
 * Parses a puppet's JSON text into bones, attachments, slots and animations whose references are
 * list indices instead of names. Parse reads the sections in that order because each one looks up
 * names from those before it, and any error abandons the whole result and comes back as null with
 * a message. Load adds reading the text by address and logging sprites that were not found. Shared
 * puts a cache in front of Load, so users of one address hold the same data while any of them
 * keeps it alive.
 */
#include "engine/render/PuppetData.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetPaths.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderJson.h"
#include "engine/render/SpriteSource.h"

namespace engine {
namespace {

using nlohmann::json;

// Thrown by the helpers below and inside Parse, and caught at the end of Parse, so it does not
// reach callers.
struct ParseError {
    std::string message;
};

// Only a missing key gives the fallback; a key with the wrong type, null included, is an error.
float Num(const json& obj, const char* key, float fallback) {
    if (!obj.contains(key)) return fallback;
    const json& v = obj[key];
    if (!v.is_number()) throw ParseError{std::string("\"") + key + "\" must be a number"};
    return v.get<float>();
}

// For required text: a missing key, another type and an empty string all fail alike. The contains
// test comes first because operator[] on a const json object requires the key to exist.
std::string Str(const json& obj, const char* key, const std::string& where) {
    if (!obj.contains(key) || !obj[key].is_string() || obj[key].get_ref<const std::string&>().empty())
        throw ParseError{where + ": \"" + key + "\" must be a non-empty string"};
    return obj[key].get<std::string>();
}

// Returns a reference, so a missing key needs an empty list that outlives the call, hence the
// static. Otherwise the result points into obj and lasts only as long as obj does.
const json& List(const json& obj, const char* key, const std::string& where) {
    static const json empty = json::array();
    if (!obj.contains(key)) return empty;
    if (!obj[key].is_array()) throw ParseError{where + ": \"" + key + "\" must be a list"};
    return obj[key];
}

// Any other curve value, such as a list of numbers, counts as not stepped and blends linearly.
bool Stepped(const json& key) {
    return key.contains("curve") && key["curve"].is_string() && key["curve"].get<std::string>() == "stepped";
}

// The search in Puppet needs keys in time order. A stable sort keeps keys of equal time in
// document order, so two keys at time 1 make a jump: the blend runs towards the first, and from
// time 1 the second holds.
template <class K>
void SortKeys(std::vector<K>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
}

}  // namespace

// A linear search that gives -1 for an unknown name. Parse also calls it while the list is still
// growing, where it sees just the bones read so far.
int PuppetData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int PuppetData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].name == name) return static_cast<int>(i);
    return -1;
}

int PuppetData::FindAttachment(std::string_view name) const {
    for (size_t i = 0; i < _attachments.size(); ++i)
        if (_attachments[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into this object's own list, so the caller must keep the data alive while
// using it, as Puppet does by holding a shared_ptr.
const PuppetData::Animation* PuppetData::FindAnimation(std::string_view name) const {
    for (const auto& a : _animations)
        if (a.name == name) return &a;
    return nullptr;
}

std::shared_ptr<PuppetData> PuppetData::Parse(std::string_view text, const SpriteLookup& sprites,
                                              std::string* error) {
    // With exceptions turned off, bad text gives a discarded value, which the first check in the
    // try block reports like other errors.
    const json doc = json::parse(text, nullptr, false);
    auto data = std::make_shared<PuppetData>();
    try {
        if (doc.is_discarded() || !doc.is_object()) throw ParseError{"not a JSON object"};
        data->_ppu = Num(doc, "pixelsPerUnit", 100.0f);
        if (data->_ppu <= 0) throw ParseError{"pixelsPerUnit must be positive"};
        // Lengths in the document are in pixels: at 100 pixels per unit, x = 50 is stored as 0.5.
        // Angles and scales are not converted.
        const float unit = 1.0f / data->_ppu;
        std::string atlas;
        if (doc.contains("atlas")) atlas = Str(doc, "atlas", "puppet");

        // Bones, parents first.
        const json& bones = List(doc, "bones", "puppet");
        if (bones.empty()) throw ParseError{"a puppet needs at least one bone"};
        for (const json& jb : bones) {
            if (!jb.is_object()) throw ParseError{"every bone must be an object"};
            Bone b;
            b.name = Str(jb, "name", "bone");
            const std::string where = "bone '" + b.name + "'";
            if (data->FindBone(b.name) >= 0) throw ParseError{where + " is listed twice"};
            if (jb.contains("parent")) {
                const std::string parent = Str(jb, "parent", where);
                // The bone itself is not in the list yet, so it cannot be its own parent, and a
                // parent must come earlier. This rules out cycles and lets Puppet::ApplyPose work
                // in one forward pass.
                b.parent = data->FindBone(parent);
                if (b.parent < 0)
                    throw ParseError{where + ": parent '" + parent + "' must be listed before it"};
            } else if (!data->_bones.empty()) {
                // Together with the parent lookup this leaves exactly one root, at index 0, since
                // a first bone that names a parent finds none.
                throw ParseError{where + ": only the first bone may have no parent"};
            }
            b.x = Num(jb, "x", 0) * unit;
            b.y = Num(jb, "y", 0) * unit;
            b.rotation = Num(jb, "rotation", 0);
            b.scaleX = Num(jb, "scaleX", 1);
            b.scaleY = Num(jb, "scaleY", 1);
            data->_bones.push_back(std::move(b));
        }

        // Attachments: the declared ones, and sprites named directly.
        const json attachments = doc.contains("attachments") ? doc["attachments"] : json::object();
        if (!attachments.is_object()) throw ParseError{"\"attachments\" must be an object"};
        // Finds or creates the attachment and returns its index. An index stays right as the list
        // grows, where a pointer would not. A name that is not declared becomes a plain attachment
        // showing the sprite of the same name.
        auto attachmentFor = [&](const std::string& name) -> int {
            if (int i = data->FindAttachment(name); i >= 0) return i;
            Attachment a;
            a.name = name;
            a.spriteName = name;
            if (attachments.contains(name)) {
                const json& ja = attachments[name];
                const std::string where = "attachment '" + name + "'";
                if (!ja.is_object()) throw ParseError{where + " must be an object"};
                if (ja.contains("sprite")) a.spriteName = Str(ja, "sprite", where);
                a.x = Num(ja, "x", 0) * unit;
                a.y = Num(ja, "y", 0) * unit;
                a.rotation = Num(ja, "rotation", 0);
                a.scaleX = Num(ja, "scaleX", 1);
                a.scaleY = Num(ja, "scaleY", 1);
            }
            // A lookup given by the caller replaces the atlas entirely; with neither, the sprite
            // stays null.
            if (sprites)
                a.sprite = sprites(a.spriteName);
            else if (!atlas.empty())
                a.sprite = engine::SpriteSource::Find(atlas, a.spriteName);
            // A sprite that is not found is no error: it is noted once, even when several
            // attachments use it, and the attachment is kept so that indices and names still work.
            if (!a.sprite &&
                std::find(data->_missing.begin(), data->_missing.end(), a.spriteName) == data->_missing.end())
                data->_missing.push_back(a.spriteName);
            data->_attachments.push_back(std::move(a));
            return static_cast<int>(data->_attachments.size() - 1);
        };
        // Declared attachments are added even when no slot uses them; names met later in slots and
        // animations are appended after them.
        for (auto it = attachments.begin(); it != attachments.end(); ++it) attachmentFor(it.key());

        // List order is kept, and it is the order Puppet::Draw draws in, so later slots cover
        // earlier ones.
        for (const json& js : List(doc, "slots", "puppet")) {
            if (!js.is_object()) throw ParseError{"every slot must be an object"};
            Slot s;
            s.name = Str(js, "name", "slot");
            const std::string where = "slot '" + s.name + "'";
            if (data->FindSlot(s.name) >= 0) throw ParseError{where + " is listed twice"};
            const std::string bone = Str(js, "bone", where);
            s.bone = data->FindBone(bone);
            if (s.bone < 0) throw ParseError{where + ": no bone '" + bone + "'"};
            // An absent or null attachment leaves the slot at its default.
            if (js.contains("attachment") && !js["attachment"].is_null())
                s.attachment = attachmentFor(Str(js, "attachment", where));
            if (js.contains("color") && !renderjson::ReadColor(js["color"], s.color))
                throw ParseError{where + ": bad colour"};
            data->_slots.push_back(std::move(s));
        }

        const json anims = doc.contains("animations") ? doc["animations"] : json::object();
        if (!anims.is_object()) throw ParseError{"\"animations\" must be an object"};
        for (auto it = anims.begin(); it != anims.end(); ++it) {
            Animation anim;
            anim.name = it.key();
            const std::string where = "animation '" + anim.name + "'";
            const json& ja = it.value();
            if (!ja.is_object()) throw ParseError{where + " must be an object"};
            // The latest key time over all of the animation's timelines, used as the duration when
            // the document gives none.
            float last = 0;
            const json boneMap = ja.contains("bones") ? ja["bones"] : json::object();
            if (!boneMap.is_object()) throw ParseError{where + ": \"bones\" must be an object"};
            for (auto bt = boneMap.begin(); bt != boneMap.end(); ++bt) {
                const int bone = data->FindBone(bt.key());
                if (bone < 0) throw ParseError{where + ": no bone '" + bt.key() + "'"};
                if (!bt.value().is_object())
                    throw ParseError{where + ": bone '" + bt.key() + "' must be an object"};
                static constexpr std::pair<const char*, BoneProperty> kinds[] = {
                    {"rotate", BoneProperty::Rotate},
                    {"translate", BoneProperty::Translate},
                    {"scale", BoneProperty::Scale}};
                // Each property becomes its own timeline, so rotation can be keyed at other times
                // than translation. A property without keys adds none and leaves the setup value
                // in force.
                for (const auto& [key, prop] : kinds) {
                    const json& keys = List(bt.value(), key, where);
                    if (keys.empty()) continue;
                    BoneTimeline tl;
                    tl.bone = bone;
                    tl.property = prop;
                    for (const json& jk : keys) {
                        if (!jk.is_object()) throw ParseError{where + ": keys must be objects"};
                        Key k;
                        k.time = Num(jk, "time", 0);
                        if (k.time < 0) throw ParseError{where + ": key times must not be negative"};
                        k.stepped = Stepped(jk);
                        if (prop == BoneProperty::Rotate) {
                            // "angle" wins over "value". The inner Num runs first, so a "value"
                            // that is not a number is an error even beside a good "angle".
                            k.a = Num(jk, "angle", Num(jk, "value", 0));
                        } else if (prop == BoneProperty::Translate) {
                            // Translation is an offset in pixels and is converted; the scale below
                            // is a factor, so it defaults to 1 and is not.
                            k.a = Num(jk, "x", 0) * unit;
                            k.b = Num(jk, "y", 0) * unit;
                        } else {
                            k.a = Num(jk, "x", 1);
                            k.b = Num(jk, "y", 1);
                        }
                        last = std::max(last, k.time);
                        tl.keys.push_back(k);
                    }
                    // Keys may be listed in any order in the document.
                    SortKeys(tl.keys);
                    anim.bones.push_back(std::move(tl));
                }
            }
            const json slotMap = ja.contains("slots") ? ja["slots"] : json::object();
            if (!slotMap.is_object()) throw ParseError{where + ": \"slots\" must be an object"};
            for (auto st = slotMap.begin(); st != slotMap.end(); ++st) {
                SlotTimeline tl;
                tl.slot = data->FindSlot(st.key());
                if (tl.slot < 0) throw ParseError{where + ": no slot '" + st.key() + "'"};
                if (!st.value().is_object())
                    throw ParseError{where + ": slot '" + st.key() + "' must be an object"};
                for (const json& jk : List(st.value(), "attachment", where)) {
                    if (!jk.is_object()) throw ParseError{where + ": keys must be objects"};
                    AttachmentKey k;
                    k.time = Num(jk, "time", 0);
                    if (jk.contains("name") && !jk["name"].is_null())
                        k.attachment = attachmentFor(Str(jk, "name", where));
                    last = std::max(last, k.time);
                    tl.attachments.push_back(k);
                }
                for (const json& jk : List(st.value(), "color", where)) {
                    if (!jk.is_object()) throw ParseError{where + ": keys must be objects"};
                    ColorKey k;
                    k.time = Num(jk, "time", 0);
                    k.stepped = Stepped(jk);
                    if (!jk.contains("color") || !renderjson::ReadColor(jk["color"], k.color))
                        throw ParseError{where + ": bad colour key"};
                    last = std::max(last, k.time);
                    tl.colors.push_back(k);
                }
                SortKeys(tl.attachments);
                SortKeys(tl.colors);
                anim.slots.push_back(std::move(tl));
            }
            // With rotation keys up to 0.8 and a colour key at 1.2 the default is 1.2. A given
            // duration is used as it is, even if it cuts keys off or leaves a hold after the last
            // one.
            anim.duration = Num(ja, "duration", last);
            if (anim.duration < 0) throw ParseError{where + ": duration must not be negative"};
            data->_animations.push_back(std::move(anim));
        }
    } catch (const ParseError& e) {
        // The partly filled data is released on return, so callers get a complete puppet or null.
        if (error) *error = "puppet: " + e.message;
        return nullptr;
    } catch (const json::exception& e) {
        if (error) *error = std::string("puppet: ") + e.what();
        return nullptr;
    }
    return data;
}

std::shared_ptr<PuppetData> PuppetData::Load(std::string_view address, const SpriteLookup& sprites,
                                             std::string* error) {
    auto text = AssetPaths::ReadText(address);
    if (!text) {
        if (error) *error = "puppet: cannot read " + std::string(address);
        return nullptr;
    }
    std::string err;
    auto data = Parse(*text, sprites, &err);
    // Parse does not know where its text came from, so the address is added here.
    if (!data && error) *error = err + " (" + std::string(address) + ")";
    // Missing sprites are only warned about, and the puppet still loads; after a failed parse the
    // empty list makes this loop do nothing.
    for (const auto& m : data ? data->MissingSprites() : std::vector<std::string>{})
        Log::Warning("puppet " + std::string(address) + ": no sprite '" + m + "'");
    return data;
}

// The cache holds weak pointers, so it does not keep a puppet alive: once the last user lets go,
// the next call loads it again and overwrites the expired entry. Failed loads are not stored, so a
// later call tries again.
std::shared_ptr<const PuppetData> PuppetData::Shared(std::string_view address, std::string* error) {
    // std::less<> lets find take the string_view without building a string.
    static std::map<std::string, std::weak_ptr<const PuppetData>, std::less<>> cache;
    if (auto it = cache.find(address); it != cache.end())
        if (auto live = it->second.lock()) return live;
    // The empty lookup means sprites come from the atlas named in the document.
    std::shared_ptr<const PuppetData> data = Load(address, {}, error);
    if (data) cache[std::string(address)] = data;
    return data;
}

}  // namespace engine
