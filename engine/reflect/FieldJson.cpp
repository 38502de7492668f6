/*
 * Reads JSON values into C++ fields that are known only through their tables of operations.
 * ReadObject runs the object's describe function with an ObjectReader, whose Visit looks up each
 * field's key and passes the value to ReadValue; that switches on the field's kind and comes back
 * through ReadObject for records and through itself for lists. A fault is stored in the reader's
 * error line and false travels up through all levels. Fields read before the fault keep their new
 * values, so the target of a failed read must be dropped. References to nodes are not resolved
 * here but queued with the address of their field.
 */
#include "engine/reflect/FieldJson.h"

#include <cctype>
#include <cmath>

#include "engine/assets/AssetPaths.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Words a JSON value for error texts. The float test comes before is_number, which is true for
// floats as well; 2.0 in a document is held as a float, so an int field refuses it as "a
// fractional number".
std::string Got(const json& v) {
    if (v.is_number_float()) return "a fractional number";
    if (v.is_number()) return "a whole number";
    if (v.is_string()) return "a string";
    if (v.is_boolean()) return "a bool";
    if (v.is_null()) return "null";
    if (v.is_array()) return "a list";
    if (v.is_object()) return "an object";
    return v.type_name();
}

std::string Quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// Gives -1 for a character that is no hex digit, which the caller has to test before combining
// digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#FF8000" has 7 characters, so three pairs are read as 255, 128 and 0, and alpha keeps its
// starting 255. With 9 characters the fourth pair replaces alpha. `out` is written only once all
// digits are good.
bool ParseHexColor(std::string_view s, Color& out) {
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
        const int hi = HexDigit(s[1 + 2 * i]), lo = HexDigit(s[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        bytes[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    // Compares from the start of the tail. The casts to unsigned char are needed because tolower
    // is undefined for negative char values, which UTF-8 bytes can be.
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) !=
            std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

// Reads the described fields of one object from a JSON object.
class ObjectReader final : public FieldVisitor {
public:
    // Holds references to the reader, the object and the prefix, so it must not outlive the
    // ReadObject call that makes it.
    ObjectReader(JsonFieldReader& reader, const json& object, const std::string& prefix)
        : _reader(reader), _object(object), _prefix(prefix) {}
    // The describe function cannot be stopped halfway, so after a fault the remaining visits only
    // record their names.
    void Visit(std::string_view name, const FieldRef& field) override {
        _names.push_back(name);
        if (!_ok) return;
        auto it = _object.find(std::string(name));
        // An absent optional field keeps the value the target already had, normally its default.
        if (it == _object.end()) {
            if (field.required) _ok = _reader.Fail(_prefix + std::string(name), "missing");
            return;
        }
        // The prefix carries its own dot: "stage." and "speed" give "stage.speed".
        _ok = _reader.ReadValue(field, *it, _prefix + std::string(name));
    }
    bool Ok() const { return _ok; }
    // The first key of the object that no field takes, or null.
    const std::string* UnknownKey() const {
        for (auto it = _object.begin(); it != _object.end(); ++it) {
            // "$type" is let through only at the top level; inside a nested record it counts as an
            // unknown key.
            if (_prefix.empty() && it.key() == "$type") continue;
            bool known = false;
            for (auto n : _names)
                if (n == it.key()) {
                    known = true;
                    break;
                }
            if (!known) return &it.key();
        }
        return nullptr;
    }
    // Lists the names in the order they were described, which is complete once describe has
    // returned.
    std::string NameList() const {
        std::string list;
        for (auto n : _names) {
            if (!list.empty()) list += ", ";
            list += n;
        }
        return list.empty() ? std::string("none") : list;
    }

private:
    JsonFieldReader& _reader;
    const json& _object;
    const std::string& _prefix;
    // These are views, so the names given by a describe function must live as long as this reader;
    // string literals do.
    std::vector<std::string_view> _names;
    bool _ok = true;
};

// Fills `out` from an array or from an object keyed by the single letters of `keys`. Components
// that are absent but allowed to be keep what the caller put in `out`. A failure may leave `out`
// half filled, which is why callers pass a local array.
bool ReadFloats(const json& v, float* out, size_t minCount, size_t maxCount, const char* keys) {
    if (v.is_array()) {
        // Checked before any write, since maxCount is also the length of `out`.
        if (v.size() < minCount || v.size() > maxCount) return false;
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) return false;
            out[i] = v[i].get<float>();
        }
        return true;
    }
    if (v.is_object()) {
        size_t found = 0;
        for (size_t i = 0; keys[i]; ++i) {
            const std::string key(1, keys[i]);
            auto it = v.find(key);
            if (it == v.end()) {
                // The first minCount letters are needed and the later ones optional: with "xyz"
                // and 2, z may be left out.
                if (i < minCount) return false;
                continue;
            }
            if (!it->is_number()) return false;
            out[i] = it->get<float>();
            ++found;
        }
        // Finds keys that are not in `keys`: {"x", "y", "w"} read with "xyz" finds 2 of 3 keys and
        // is refused.
        return found == v.size();
    }
    return false;
}

}  // namespace

bool CheckAssetAddress(const std::string& address, const char* extension, std::string* error) {
    std::string why;
    // The address is judged as text first, so one that AssetPaths refuses is never resolved to a
    // path on disk.
    if (!AssetPaths::IsSafeAddress(address, &why)) return Fail(error, why);
    if (address.rfind(AssetPaths::kAddressPrefix, 0) != 0)
        return Fail(error, "the address " + Quoted(address) + " does not start with \"Assets/\"");
    if (extension && !EndsWithNoCase(address, extension))
        return Fail(error, "the address " + Quoted(address) + " is not a " + extension + " file");
    // A directory exists too, so it is ruled out separately.
    auto path = AssetPaths::Resolve(address);
    if (!path || !Files::Exists(*path) || Files::IsDirectory(*path))
        return Fail(error, "no asset " + Quoted(address) + " in the asset root");
    return true;
}

bool JsonFieldReader::Fail(const std::string& where, const std::string& what) {
    // Keeps the first fault. A reader used again after a fault needs Reset, or the old line stays
    // and hides the next one.
    if (_error.empty()) _error = "field " + Quoted(where) + ": " + what;
    return false;
}

// `prefix` is empty for a top-level object, otherwise the object's own path with a closing dot.
// The steps run in a fixed order: fields, then unknown keys, then validation.
bool JsonFieldReader::ReadObject(const json& object, void* target, void (*describe)(void*, FieldVisitor&),
                                 const std::string& prefix, bool (*validate)(const void*, std::string&)) {
    if (!object.is_object()) {
        if (prefix.empty()) {
            _error = "the fields must be an object, got " + Got(object);
            return false;
        }
        // Cuts the closing dot, so "tracks[0]." is reported as "tracks[0]".
        return Fail(prefix.substr(0, prefix.size() - 1), "expected an object, got " + Got(object));
    }
    ObjectReader reader(*this, object, prefix);
    describe(target, reader);
    if (!reader.Ok()) return false;
    // Possible only after describe has run, as the known names are collected by the visits.
    if (const std::string* key = reader.UnknownKey())
        return Fail(prefix + *key, "no such field (fields: " + reader.NameList() + ")");
    std::string why;
    // Runs last, because a record's check may compare several fields and needs them all in place.
    if (validate && !validate(target, why)) {
        if (prefix.empty()) {
            _error = why;
            return false;
        }
        return Fail(prefix.substr(0, prefix.size() - 1), why);
    }
    return true;
}

// ReadObject takes a plain function pointer, which a capturing lambda cannot become, so the type
// and the component travel through the void pointer in a Ctx. No validate function is passed for
// components.
bool JsonFieldReader::ReadComponent(const json& object, const TypeInfo& type, Component& component) {
    struct Ctx {
        const TypeInfo* type;
        Component* c;
    } ctx{&type, &component};
    return ReadObject(
        object, &ctx,
        [](void* p, FieldVisitor& v) {
            auto* c = static_cast<Ctx*>(p);
            c->type->Describe(*c->c, v);
        },
        "");
}

// Plain values are checked before the field is written; lists and records are filled part by part.
bool JsonFieldReader::ReadValue(const FieldRef& f, const json& v, const std::string& where) {
    const FieldOps& ops = *f.ops;
    switch (ops.kind) {
        case FieldKind::Int: {
            int64_t value = 0;
            // Tested first because is_number_integer is also true for unsigned values. Comparing
            // as uint64 stops numbers above the int64 range from turning negative:
            // 18446744073709551615 would otherwise become -1.
            if (v.is_number_unsigned()) {
                const uint64_t u = v.get<uint64_t>();
                if (u > static_cast<uint64_t>(ops.maxInt))
                    return Fail(where, std::to_string(u) + " is out of range for " + ops.typeName);
                value = static_cast<int64_t>(u);
            } else if (v.is_number_integer()) {
                value = v.get<int64_t>();
            } else {
                return Fail(where,
                            std::string("expected a whole number (") + ops.typeName + "), got " + Got(v));
            }
            // Catches values below the minimum, such as -1 for a uint8, and signed values that are
            // too large.
            if (value < ops.minInt || value > ops.maxInt)
                return Fail(where, std::to_string(value) + " is out of range for " + ops.typeName);
            ops.setInt(f.ptr, value);
            return true;
        }
        case FieldKind::Float:
            if (!v.is_number()) return Fail(where, "expected a number, got " + Got(v));
            if (!std::isfinite(v.get<double>())) return Fail(where, "expected a finite number");
            ops.setFloat(f.ptr, v.get<double>());
            return true;
        case FieldKind::Bool:
            if (!v.is_boolean()) return Fail(where, "expected true or false, got " + Got(v));
            f.As<bool>() = v.get<bool>();
            return true;
        case FieldKind::String:
            if (!v.is_string()) return Fail(where, "expected a string, got " + Got(v));
            f.As<std::string>() = v.get<std::string>();
            return true;
        case FieldKind::Enum: {
            // A number is taken only when NameOf can name it, which for flags includes sums of
            // named bits. Other numbers fall through to the error that lists the names.
            if (ops.enumInfo->numbers && v.is_number_integer() && ops.enumInfo->NameOf(v.get<int64_t>())) {
                ops.setInt(f.ptr, v.get<int64_t>());
                return true;
            }
            if (!v.is_string())
                return Fail(where, std::string("expected a name of ") + ops.typeName + " (" +
                                       ops.enumInfo->NameList() + "), got " + Got(v));
            auto value = ops.enumInfo->ValueOf(v.get<std::string>());
            if (!value)
                return Fail(where, Quoted(v.get<std::string>()) + " is not a name of " + ops.typeName + " (" +
                                       ops.enumInfo->NameList() + ")");
            ops.setInt(f.ptr, *value);
            return true;
        }
        case FieldKind::Vec2: {
            float xy[2] = {0, 0};
            if (!ReadFloats(v, xy, 2, 2, "xy")) return Fail(where, "expected [x, y], got " + Got(v));
            f.As<Vec2>() = {xy[0], xy[1]};
            return true;
        }
        case FieldKind::Vec3: {
            float xyz[3] = {0, 0, 0};
            // Two components are enough: [1, 2] gives (1, 2, 0).
            if (!ReadFloats(v, xyz, 2, 3, "xyz"))
                return Fail(where, "expected [x, y] or [x, y, z], got " + Got(v));
            f.As<Vec3>() = {xyz[0], xyz[1], xyz[2]};
            return true;
        }
        case FieldKind::Color: {
            Color c;
            if (v.is_string()) {
                if (!ParseHexColor(v.get<std::string>(), c))
                    return Fail(where, Quoted(v.get<std::string>()) +
                                           " is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            } else {
                // Alpha starts at 1, so [r, g, b] is opaque.
                float rgba[4] = {1, 1, 1, 1};
                // ReadFloats would also accept an object with r, g and b keys; the array test
                // keeps that form out.
                if (!v.is_array() || !ReadFloats(v, rgba, 3, 4, "rgba"))
                    return Fail(where, "expected a colour \"#RRGGBBAA\" or [r, g, b, a], got " + Got(v));
                for (float x : rgba)
                    if (x < 0 || x > 1) return Fail(where, "colour components run from 0 to 1");
                c = {rgba[0], rgba[1], rgba[2], rgba[3]};
            }
            f.As<Color>() = c;
            return true;
        }
        case FieldKind::List: {
            if (!v.is_array())
                return Fail(where, std::string("expected a ") + ops.typeName + ", got " + Got(v));
            // Sized once before any element is read. References inside elements are queued with
            // their addresses, which a later resize could move. Elements already in the list are
            // reused, so an optional field left out of a record there keeps its old value.
            ops.resize(f.ptr, v.size());
            for (size_t i = 0; i < v.size(); ++i)
                if (!ReadValue(f.Element(i), v[i], where + "[" + std::to_string(i) + "]")) return false;
            return true;
        }
        case FieldKind::Record:
            if (!v.is_object())
                return Fail(where, std::string("expected an object (") + ops.typeName + "), got " + Got(v));
            return ReadObject(v, f.ptr, ops.describe, where + ".", ops.validate);
        case FieldKind::NodeRef:
        case FieldKind::ComponentRef: {
            if (v.is_null()) {
                // A node reference has no setter in its table and is reset directly; a component
                // reference goes through setComponent.
                if (ops.kind == FieldKind::NodeRef)
                    f.As<Ref<Node>>().Reset();
                else
                    ops.setComponent(f.ptr, nullptr);
                return true;
            }
            if (!v.is_string() || v.get<std::string>().empty())
                return Fail(where, "expected the path of a node of the document, got " + Got(v));
            // Comes after the null case, so null is accepted even where references are refused.
            if (!_options.allowReferences) return Fail(where, "references to nodes need a node document");
            // The field keeps its present value until the reference is resolved. The queued entry
            // points into the object being read, which must stay where it is until then.
            _refs.push_back({f, v.get<std::string>(), "field " + Quoted(where)});
            return true;
        }
        case FieldKind::Asset: {
            if (v.is_null()) {
                f.As<std::string>().clear();
                return true;
            }
            if (!v.is_string()) return Fail(where, "expected an asset address, got " + Got(v));
            const std::string address = v.get<std::string>();
            std::string why;
            // An empty address means no asset and skips the check. The hint is the wanted
            // extension, which FieldRef::Element hands on to the entries of an asset list.
            if (!address.empty() && _options.checkAssets && !CheckAssetAddress(address, f.hint, &why))
                return Fail(where, why);
            f.As<std::string>() = address;
            return true;
        }
    }
    return Fail(where, "unknown field kind");
}

}  // namespace engine
