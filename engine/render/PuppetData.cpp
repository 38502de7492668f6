/*
 * Turns a JSON puppet document into bones, attachments, slots and animations. Parse reads them in
 * that order because later sections name earlier ones and store their indices. Structural errors
 * stop the read at once, while a bad single value is noted in Faults and rejected at a later
 * check, at the latest before the data is returned. Load adds reading the text by address and
 * warnings for missing sprites. Shared sits on top and lets users of one address hold the same
 * data.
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

// The first fault met while reading. The readers of single values give a
// neutral value after a fault, so reading goes on harmlessly until the next
// check stops it with the first fault.
struct Faults {
    std::string first;
    // Later faults are dropped, and an empty `first` means that none has been met.
    void Add(std::string what) {
        if (first.empty()) first = std::move(what);
    }
};

float Num(Faults& f, const json& obj, const char* key, float fallback) {
    // A missing key is not a fault, but a value of the wrong type is. The test must come before
    // the lookup, because operator[] on a const json requires the key to exist.
    if (!obj.contains(key)) return fallback;
    const json& v = obj[key];
    if (!v.is_number()) {
        f.Add(std::string("\"") + key + "\" must be a number");
        return fallback;
    }
    return v.get<float>();
}

// For required strings: missing, of another type and empty are all faults. Callers reading an
// optional key test for its presence first.
std::string Str(Faults& f, const json& obj, const char* key, const std::string& where) {
    if (!obj.contains(key) || !obj[key].is_string() || obj[key].get_ref<const std::string&>().empty()) {
        f.Add(where + ": \"" + key + "\" must be a non-empty string");
        return {};
    }
    return obj[key].get<std::string>();
}

const json& List(Faults& f, const json& obj, const char* key, const std::string& where) {
    // Static because the function returns a reference, which must outlive the call. Otherwise the
    // reference points into `obj`, so the caller has to keep that alive while using the list.
    static const json empty = json::array();
    if (!obj.contains(key)) return empty;
    if (!obj[key].is_array()) {
        f.Add(where + ": \"" + key + "\" must be a list");
        return empty;
    }
    return obj[key];
}

// Any other curve value, or none, means the key blends linearly into the next.
bool Stepped(const json& key) {
    return key.contains("curve") && key["curve"].is_string() && key["curve"].get<std::string>() == "stepped";
}

template <class K>
void SortKeys(std::vector<K>& keys) {
    // Stable, so keys at the same time keep their document order. Inside a timeline the last of
    // them wins: with keys at 0, 1 (A), 1 (B) and 2, time 1 samples B, which allows an instant
    // jump.
    std::stable_sort(keys.begin(), keys.end(), [](const K& a, const K& b) { return a.time < b.time; });
}

}  // namespace

// Parse calls this while the list is still growing, so it finds just the bones read so far; the
// parent and duplicate checks depend on that.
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

const PuppetData::Animation* PuppetData::FindAnimation(std::string_view name) const {
    // The pointer refers to an element of _animations, so whoever keeps it must also keep this
    // object alive.
    for (const auto& a : _animations)
        if (a.name == name) return &a;
    return nullptr;
}

std::shared_ptr<PuppetData> PuppetData::Parse(std::string_view text, const SpriteLookup& sprites,
                                              std::string* error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // first check below catches.
    const json doc = json::parse(text, nullptr, false);
    auto data = std::make_shared<PuppetData>();
    Faults faults;
    // Stops the read with the first fault met.
    auto fail = [&](std::string what) -> std::shared_ptr<PuppetData> {
        // Add keeps an earlier fault, so the message names the first problem met, not necessarily
        // the one that stopped the read. A bone with a bad \"x\" followed by a duplicate bone
        // reports the \"x\".
        faults.Add(std::move(what));
        if (error) *error = "puppet: " + faults.first;
        return nullptr;
    };
    {
        if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
        data->_ppu = Num(faults, doc, "pixelsPerUnit", 100.0f);
        if (data->_ppu <= 0) return fail("pixelsPerUnit must be positive");
        // Positions in the document are in pixels and are stored in units: at 100 pixels per unit,
        // an x of 250 becomes 2.5. Rotations and scales are not converted.
        const float unit = 1.0f / data->_ppu;
        std::string atlas;
        if (doc.contains("atlas")) atlas = Str(faults, doc, "atlas", "puppet");

        // Bones, parents first.
        const json& bones = List(faults, doc, "bones", "puppet");
        // A \"bones\" value that is not a list also ends here, since List returns an empty one,
        // but the error then says that it must be a list.
        if (bones.empty()) return fail("a puppet needs at least one bone");
        for (const json& jb : bones) {
            if (!jb.is_object()) return fail("every bone must be an object");
            Bone b;
            b.name = Str(faults, jb, "name", "bone");
            const std::string where = "bone '" + b.name + "'";
            if (data->FindBone(b.name) >= 0) return fail(where + " is listed twice");
            if (jb.contains("parent")) {
                const std::string parent = Str(faults, jb, "parent", where);
                // A bone that comes later, or the bone itself, is not in the list yet and so is
                // refused. Every parent index is therefore lower than its child's, which
                // Puppet::ApplyPose relies on to pose the skeleton in one pass.
                b.parent = data->FindBone(parent);
                if (b.parent < 0) return fail(where + ": parent '" + parent + "' must be listed before it");
            } else if (!data->_bones.empty()) {
                // Together with the parent rule this makes the first bone the single root.
                return fail(where + ": only the first bone may have no parent");
            }
            b.x = Num(faults, jb, "x", 0) * unit;
            b.y = Num(faults, jb, "y", 0) * unit;
            b.rotation = Num(faults, jb, "rotation", 0);
            b.scaleX = Num(faults, jb, "scaleX", 1);
            b.scaleY = Num(faults, jb, "scaleY", 1);
            data->_bones.push_back(std::move(b));
        }

        // Attachments: the declared ones, and sprites named directly.
        const json attachments = doc.contains("attachments") ? doc["attachments"] : json::object();
        if (!attachments.is_object()) return fail("\"attachments\" must be an object");
        // Gives the index for an attachment name, adding the attachment on first use so that
        // repeated names share one entry. A name that is not declared is taken as a sprite name
        // with no offset. The result is -1 when the declaration is not an object, and the fault
        // noted then fails the whole read.
        auto attachmentFor = [&](const std::string& name) -> int {
            if (int i = data->FindAttachment(name); i >= 0) return i;
            Attachment a;
            a.name = name;
            a.spriteName = name;
            if (attachments.contains(name)) {
                const json& ja = attachments[name];
                const std::string where = "attachment '" + name + "'";
                if (!ja.is_object()) {
                    faults.Add(where + " must be an object");
                    return -1;
                }
                if (ja.contains("sprite")) a.spriteName = Str(faults, ja, "sprite", where);
                a.x = Num(faults, ja, "x", 0) * unit;
                a.y = Num(faults, ja, "y", 0) * unit;
                a.rotation = Num(faults, ja, "rotation", 0);
                a.scaleX = Num(faults, ja, "scaleX", 1);
                a.scaleY = Num(faults, ja, "scaleY", 1);
            }
            // A lookup passed by the caller replaces the atlas entirely. With neither, the sprite
            // stays null and its name is listed as missing.
            if (sprites)
                a.sprite = sprites(a.spriteName);
            else if (!atlas.empty())
                a.sprite = engine::SpriteSource::Find(atlas, a.spriteName);
            // Each missing name is listed once. The attachment itself is still added, so indices
            // stay valid and drawing just skips it.
            if (!a.sprite &&
                std::find(data->_missing.begin(), data->_missing.end(), a.spriteName) == data->_missing.end())
                data->_missing.push_back(a.spriteName);
            data->_attachments.push_back(std::move(a));
            return static_cast<int>(data->_attachments.size() - 1);
        };
        // Resolves the declared attachments up front, including those that no slot or key uses.
        for (auto it = attachments.begin(); it != attachments.end(); ++it) attachmentFor(it.key());

        // The order of this list is kept, and it is the order in which Puppet::Draw paints, later
        // slots over earlier ones.
        for (const json& js : List(faults, doc, "slots", "puppet")) {
            if (!js.is_object()) return fail("every slot must be an object");
            Slot s;
            s.name = Str(faults, js, "name", "slot");
            const std::string where = "slot '" + s.name + "'";
            if (data->FindSlot(s.name) >= 0) return fail(where + " is listed twice");
            const std::string bone = Str(faults, js, "bone", where);
            s.bone = data->FindBone(bone);
            if (s.bone < 0) return fail(where + ": no bone '" + bone + "'");
            // An absent or null attachment keeps the slot's default index, without counting as a
            // fault.
            if (js.contains("attachment") && !js["attachment"].is_null())
                s.attachment = attachmentFor(Str(faults, js, "attachment", where));
            if (js.contains("color") && !renderjson::ReadColor(js["color"], s.color))
                return fail(where + ": bad colour");
            data->_slots.push_back(std::move(s));
        }

        // Comes after bones and slots because timelines store their indices, and a name that
        // matches neither stops the read.
        const json anims = doc.contains("animations") ? doc["animations"] : json::object();
        if (!anims.is_object()) return fail("\"animations\" must be an object");
        for (auto it = anims.begin(); it != anims.end(); ++it) {
            Animation anim;
            anim.name = it.key();
            const std::string where = "animation '" + anim.name + "'";
            const json& ja = it.value();
            if (!ja.is_object()) return fail(where + " must be an object");
            // Latest key time over all of this animation's timelines, used as its duration when
            // the document gives none.
            float last = 0;
            const json boneMap = ja.contains("bones") ? ja["bones"] : json::object();
            if (!boneMap.is_object()) return fail(where + ": \"bones\" must be an object");
            for (auto bt = boneMap.begin(); bt != boneMap.end(); ++bt) {
                const int bone = data->FindBone(bt.key());
                if (bone < 0) return fail(where + ": no bone '" + bt.key() + "'");
                if (!bt.value().is_object())
                    return fail(where + ": bone '" + bt.key() + "' must be an object");
                static constexpr std::pair<const char*, BoneProperty> kinds[] = {
                    {"rotate", BoneProperty::Rotate},
                    {"translate", BoneProperty::Translate},
                    {"scale", BoneProperty::Scale}};
                // Each property gets a timeline of its own, so one bone can add up to three.
                for (const auto& [key, prop] : kinds) {
                    const json& keys = List(faults, bt.value(), key, where);
                    // Leaving out empty lists means that a bone timeline stored here has at least
                    // one key.
                    if (keys.empty()) continue;
                    BoneTimeline tl;
                    tl.bone = bone;
                    tl.property = prop;
                    for (const json& jk : keys) {
                        if (!jk.is_object()) return fail(where + ": keys must be objects");
                        Key k;
                        k.time = Num(faults, jk, "time", 0);
                        if (k.time < 0) return fail(where + ": key times must not be negative");
                        k.stepped = Stepped(jk);
                        if (prop == BoneProperty::Rotate) {
                            // \"angle\" wins over \"value\". The inner call runs either way, so a
                            // \"value\" that is not a number is a fault even beside a good
                            // \"angle\".
                            k.a = Num(faults, jk, "angle", Num(faults, jk, "value", 0));
                        } else if (prop == BoneProperty::Translate) {
                            k.a = Num(faults, jk, "x", 0) * unit;
                            k.b = Num(faults, jk, "y", 0) * unit;
                        } else {
                            // Scale keys multiply the setup scale, so an axis left out defaults to
                            // 1 and stays as it was; rotation and translation are added, so theirs
                            // default to 0.
                            k.a = Num(faults, jk, "x", 1);
                            k.b = Num(faults, jk, "y", 1);
                        }
                        last = std::max(last, k.time);
                        tl.keys.push_back(k);
                    }
                    // Puppet finds keys by binary search, which needs them in time order; the
                    // document may list them in any order.
                    SortKeys(tl.keys);
                    anim.bones.push_back(std::move(tl));
                }
            }
            const json slotMap = ja.contains("slots") ? ja["slots"] : json::object();
            if (!slotMap.is_object()) return fail(where + ": \"slots\" must be an object");
            for (auto st = slotMap.begin(); st != slotMap.end(); ++st) {
                SlotTimeline tl;
                tl.slot = data->FindSlot(st.key());
                if (tl.slot < 0) return fail(where + ": no slot '" + st.key() + "'");
                if (!st.value().is_object())
                    return fail(where + ": slot '" + st.key() + "' must be an object");
                for (const json& jk : List(faults, st.value(), "attachment", where)) {
                    if (!jk.is_object()) return fail(where + ": keys must be objects");
                    AttachmentKey k;
                    k.time = Num(faults, jk, "time", 0);
                    if (jk.contains("name") && !jk["name"].is_null())
                        k.attachment = attachmentFor(Str(faults, jk, "name", where));
                    last = std::max(last, k.time);
                    tl.attachments.push_back(k);
                }
                for (const json& jk : List(faults, st.value(), "color", where)) {
                    if (!jk.is_object()) return fail(where + ": keys must be objects");
                    ColorKey k;
                    k.time = Num(faults, jk, "time", 0);
                    k.stepped = Stepped(jk);
                    // Unlike a slot's optional colour, a colour key without a colour is an error.
                    if (!jk.contains("color") || !renderjson::ReadColor(jk["color"], k.color))
                        return fail(where + ": bad colour key");
                    last = std::max(last, k.time);
                    tl.colors.push_back(k);
                }
                SortKeys(tl.attachments);
                SortKeys(tl.colors);
                anim.slots.push_back(std::move(tl));
            }
            // Puppet::SetAnimation plays up to this time. If the last key is at 1.2, a duration of
            // 2 holds the final values for 0.8 seconds, while a duration of 1 cuts the end off.
            anim.duration = Num(faults, ja, "duration", last);
            if (anim.duration < 0) return fail(where + ": duration must not be negative");
            data->_animations.push_back(std::move(anim));
        }
    }
    // Catches bad single values that no earlier check stopped at, so data built from fallback
    // values is not returned.
    if (!faults.first.empty()) return fail(faults.first);
    return data;
}

std::shared_ptr<PuppetData> PuppetData::Load(std::string_view address, const SpriteLookup& sprites,
                                             std::string* error) {
    auto text = AssetPaths::ReadText(address);
    if (!text) {
        if (error) *error = "puppet: cannot read " + std::string(address);
        return nullptr;
    }
    // Collected locally so that the address can be added to the message, and so that a null
    // `error` needs no special case in the parse.
    std::string err;
    auto data = Parse(*text, sprites, &err);
    if (!data && error) *error = err + " (" + std::string(address) + ")";
    // Missing sprites are warnings and the data is still returned. The empty vector covers a
    // failed parse.
    for (const auto& m : data ? data->MissingSprites() : std::vector<std::string>{})
        Log::Warning("puppet " + std::string(address) + ": no sprite '" + m + "'");
    return data;
}

std::shared_ptr<const PuppetData> PuppetData::Shared(std::string_view address, std::string* error) {
    // Weak pointers let the data go once its last user drops it; a later request then loads it
    // again. std::less<> allows a search by string_view without building a string.
    static std::map<std::string, std::weak_ptr<const PuppetData>, std::less<>> cache;
    if (auto it = cache.find(address); it != cache.end())
        if (auto live = it->second.lock()) return live;
    // The empty lookup leaves sprites to the document's own atlas. A failed load is not cached, so
    // the next call for this address tries again.
    std::shared_ptr<const PuppetData> data = Load(address, {}, error);
    if (data) cache[std::string(address)] = data;
    return data;
}

}  // namespace engine
