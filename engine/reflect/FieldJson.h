#pragma once
// Reading described records from JSON, and the error policy of every loader.
//
// A loader turns a file or a document into a value: a record, an atlas, a
// puppet, a catalogue, a scene. Each one keeps to the same three rules.
//   1. No exception leaves a loader. JSON is parsed without exceptions; what
//      a library may throw is caught inside the loader that called it.
//   2. A fault is one line that names the file or the field and what is
//      wrong ("field 'tracks[0].keys': a track needs keys"). The loader hands
//      it back through `std::string* error` when its caller asks for it (the
//      caller adds where it was reading and logs it once); a loader that has
//      no caller to hand it to logs it itself with Log::Error.
//   3. A loader returns a usable value or none (std::nullopt, null, false),
//      never a value half read. Functions that can return none or false are
//      [[nodiscard]]: a caller that ignores a failed load has a bug.
// Records are read through their Describe (engine/reflect/TypeRegistry.h),
// with the record's Validate run once its fields are in, so a loader and the
// content linter always agree on what is wrong.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/TypeRegistry.h"

namespace engine {

// The reason of a failed load, for `return Fail(error, "...")`: stores the
// line when the caller asked for it, and is false.
inline bool Fail(std::string* error, std::string line) {
    if (error) *error = std::move(line);
    return false;
}

// A reference field as a document wrote it, to be resolved once every node exists.
struct PendingReference {
    FieldRef field;     // a NodeRef or ComponentRef inside the object that was read
    std::string path;   // the node's path from the document root
    std::string where;  // "field 'target'", for error texts
};

// Reads described fields from JSON values:
//   ints: whole numbers in range; floats: numbers; bools; strings;
//   enums: a name (or names joined by '|' for flags; its number where the enum allows it);
//   Vec2: [x, y] or {"x", "y"}; Vec3: [x, y], [x, y, z] or {"x", "y", "z"};
//   Color: "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] with components 0..1;
//   lists: arrays; records: objects, each field optional unless Required,
//   then validated; references: a node path or null;
//   assets: an address (or "" / null for none).
// The first fault stops the read with one line naming the field.
class JsonFieldReader {
public:
    struct Options {
        // Asset addresses must be safe and name a file of the asset root.
        bool checkAssets = true;
        // References are collected into References(); without, they are refused.
        bool allowReferences = true;
    };
    JsonFieldReader() = default;
    explicit JsonFieldReader(Options options) : _options(options) {}

    // Reads the fields of a component from a JSON object; keys that name no field are faults.
    [[nodiscard]] bool ReadComponent(const nlohmann::json& object, const TypeInfo& type,
                                     Component& component);
    // Reads one value into a field; `where` names it ("color", "path[2].x").
    [[nodiscard]] bool ReadValue(const FieldRef& field, const nlohmann::json& value,
                                 const std::string& where);

    const std::string& Error() const { return _error; }
    std::vector<PendingReference>& References() { return _refs; }
    void Reset() {
        _error.clear();
        _refs.clear();
    }

    // Reads the fields of any described object (a record's describe
    // function), then runs its validation when it has one. A top-level
    // object's "$type" key names its class and is no field.
    [[nodiscard]] bool ReadObject(const nlohmann::json& object, void* target,
                                  void (*describe)(void*, FieldVisitor&), const std::string& prefix,
                                  bool (*validate)(const void*, std::string&) = nullptr);

    // Records a fault at a field ("path[2].x"); false.
    bool Fail(const std::string& where, const std::string& what);

private:
    Options _options;
    std::string _error;
    std::vector<PendingReference> _refs;
};

// A record (a struct with Describe) from a JSON object, as configuration
// assets hold them, validated. References are refused; assets are checked
// unless `checkAssets` is off (files read before the asset root is known).
template <class T>
[[nodiscard]] bool ReadRecord(const nlohmann::json& object, T& record, std::string* error = nullptr,
                              bool checkAssets = true) {
    static_assert(detail::HasMemberDescribe<T> || detail::HasFreeDescribe<T>,
                  "ReadRecord needs a described record");
    JsonFieldReader reader({.checkAssets = checkAssets, .allowReferences = false});
    const FieldOps& ops = detail::OpsOf<T>();
    if (reader.ReadObject(object, &record, ops.describe, "", ops.validate)) return true;
    return Fail(error, reader.Error());
}

// A record from the text of a JSON document; none with the one line when the
// text is not JSON or the record is not right.
template <class T>
[[nodiscard]] std::optional<T> ParseRecord(std::string_view text, std::string* error = nullptr,
                                           bool checkAssets = true) {
    const nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        Fail(error, "not valid JSON");
        return std::nullopt;
    }
    T record{};
    if (!ReadRecord(json, record, error, checkAssets)) return std::nullopt;
    return record;
}

// Whether an address may be used as a field's asset: safe, under "Assets/",
// of the asked extension (when given) and present in the asset root.
[[nodiscard]] bool CheckAssetAddress(const std::string& address, const char* extension, std::string* error);

}  // namespace engine
