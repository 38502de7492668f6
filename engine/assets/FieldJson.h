#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/TypeRegistry.h"

namespace engine {

// A reference field as a document wrote it, to be resolved once every node exists.
struct PendingReference {
    FieldRef field;     // a NodeRef or ComponentRef inside the object that was read
    std::string path;   // the node's path from the document root
    std::string where;  // "field 'target'", for error texts
};

// Reads described fields from JSON values:
//   ints: whole numbers in range; floats: numbers; bools; strings;
//   enums: a name (or names joined by '|' for flags);
//   Vec2: [x, y] or {"x", "y"}; Vec3: [x, y], [x, y, z] or {"x", "y", "z"};
//   Color: "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] with components 0..1;
//   lists: arrays; records: objects; references: a node path or null;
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
    bool ReadComponent(const nlohmann::json& object, const TypeInfo& type, Component& component);
    // Reads one value into a field; `where` names it ("color", "path[2].x").
    bool ReadValue(const FieldRef& field, const nlohmann::json& value, const std::string& where);

    const std::string& Error() const { return _error; }
    std::vector<PendingReference>& References() { return _refs; }
    void Reset() {
        _error.clear();
        _refs.clear();
    }

    // Reads the fields of any described object (a record's describe function).
    bool ReadObject(const nlohmann::json& object, void* target, void (*describe)(void*, FieldVisitor&),
                    const std::string& prefix);

private:
    bool Fail(const std::string& where, const std::string& what);
    Options _options;
    std::string _error;
    std::vector<PendingReference> _refs;
};

// A record (a struct with Describe) from a JSON object, as configuration
// assets hold them. References are refused; assets are checked.
template <class T>
bool ReadRecord(const nlohmann::json& object, T& record, std::string* error = nullptr) {
    JsonFieldReader reader({.checkAssets = true, .allowReferences = false});
    const FieldRef ref{&detail::OpsOf<T>(), &record, nullptr};
    static_assert(detail::HasMemberDescribe<T> || detail::HasFreeDescribe<T>,
                  "ReadRecord needs a described record");
    const bool ok = reader.ReadObject(object, &record, ref.ops->describe, "");
    if (!ok && error) *error = reader.Error();
    return ok;
}

// Whether an address may be used as a field's asset: safe, under "Assets/",
// of the asked extension (when given) and present in the asset root.
bool CheckAssetAddress(const std::string& address, const char* extension, std::string* error);

}  // namespace engine
