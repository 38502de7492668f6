/*
 * Holds the runtime side of field descriptions: turning enum values into names and back, the
 * shared operation tables of the basic field types, and the registry of component classes. The
 * tables are function-local statics, so each is built on first use and keeps one address that
 * field references can point to. The registry owns its entries in one list and indexes them by
 * document name and by C++ type; Insert keeps the three in step.
 */
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

// An exact entry wins, so a named combination is written by its own name. Otherwise flags are
// split: with Coin = 1 and Energy = 2, 3 gives "Coin|Energy", while 5 leaves bit 4 over and has no
// name.
std::optional<std::string> EnumInfo::NameOf(int64_t value) const {
    for (const auto& e : entries)
        if (e.value == value) return std::string(e.name);
    if (!flags || value == 0) return std::nullopt;
    std::string text;
    int64_t rest = value;
    for (const auto& e : entries) {
        // An entry counts only when all its bits are set. Zero entries are skipped, as they would
        // match any value.
        if (e.value == 0 || (value & e.value) != e.value) continue;
        if (!text.empty()) text += '|';
        text += e.name;
        // Bits are cleared from `rest`, not from `value`, so entries that share bits are each
        // listed.
        rest &= ~e.value;
    }
    if (rest != 0) return std::nullopt;
    return text;
}

// Tries the whole text as one name, then, for flags, ORs the parts between bars. Matching is
// exact: case counts and spaces are not trimmed, so "Coin | Energy" does not match those two
// names. One unknown part fails the whole text.
std::optional<int64_t> EnumInfo::ValueOf(std::string_view text) const {
    auto one = [this](std::string_view name) -> std::optional<int64_t> {
        for (const auto& e : entries)
            if (name == e.name) return e.value;
        return std::nullopt;
    };
    if (auto v = one(text)) return v;
    if (!flags || text.find('|') == std::string_view::npos) return std::nullopt;
    int64_t value = 0;
    while (true) {
        const size_t bar = text.find('|');
        // For the last part `bar` is npos, and substr then takes all that is left.
        auto v = one(text.substr(0, bar));
        if (!v) return std::nullopt;
        value |= *v;
        if (bar == std::string_view::npos) break;
        text = text.substr(bar + 1);
    }
    return value;
}

std::string EnumInfo::NameList() const {
    std::string list;
    for (const auto& e : entries) {
        if (!list.empty()) list += ", ";
        list += e.name;
    }
    return list;
}

namespace detail {

namespace {
// The function pointers stay null, so fields of these kinds are reached through FieldRef::As. The
// name is kept as a pointer and must outlive the table.
FieldOps Simple(FieldKind kind, const char* name) {
    FieldOps o;
    o.kind = kind;
    o.typeName = name;
    return o;
}
}  // namespace

const FieldOps& BoolOps() {
    static const FieldOps o = Simple(FieldKind::Bool, "bool");
    return o;
}
const FieldOps& StringOps() {
    static const FieldOps o = Simple(FieldKind::String, "string");
    return o;
}
const FieldOps& AssetOps() {
    static const FieldOps o = Simple(FieldKind::Asset, "asset address");
    return o;
}
// Has the same storage as a list of strings, but its elements use the asset table, so each entry
// is read as an address.
const FieldOps& AssetListOps() {
    static const FieldOps o = [] {
        using T = std::vector<std::string>;
        FieldOps l = Simple(FieldKind::List, "list of asset address");
        l.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
        l.resize = [](void* p, size_t n) { static_cast<T*>(p)->resize(n); };
        // The address holds only until the list is resized.
        l.element = [](void* p, size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
        l.elementOps = &AssetOps();
        return l;
    }();
    return o;
}
const FieldOps& Vec2Ops() {
    static const FieldOps o = Simple(FieldKind::Vec2, "Vec2");
    return o;
}
const FieldOps& Vec3Ops() {
    static const FieldOps o = Simple(FieldKind::Vec3, "Vec3");
    return o;
}
const FieldOps& ColorOps() {
    static const FieldOps o = Simple(FieldKind::Color, "Color");
    return o;
}
const FieldOps& NodeRefOps() {
    static const FieldOps o = Simple(FieldKind::NodeRef, "Node");
    return o;
}

}  // namespace detail

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    // A second static, so the engine's types are registered once, on the first call.
    // RegisterEngineTypes must use the registry it is given: calling Global from inside would
    // re-enter this initialisation, which is undefined.
    static const bool engineTypes = (RegisterEngineTypes(registry), true);
    (void)engineTypes;
    return registry;
}

const TypeInfo* TypeRegistry::Insert(std::unique_ptr<TypeInfo> info) {
    auto byName = _byName.find(info->Name());
    auto byType = _byType.find(info->Type());
    // The first entry stays in use and the new one, with its describer, is dropped.
    if (byName != _byName.end() && byType != _byType.end() && byName->second == byType->second)
        return byName->second;  // registered again by a second boot in the same process
    if (byName != _byName.end()) {
        Log::Error("TypeRegistry: the name 【" + info->Name() + "】 is taken by another class");
        return nullptr;
    }
    if (byType != _byType.end()) {
        Log::Error("TypeRegistry: the class of 【" + info->Name() + "】 is registered as 【" +
                   byType->second->Name() + "】");
        return nullptr;
    }
    // Taken before the move below. Each TypeInfo has its own heap allocation, so the pointers in
    // both maps and those handed out stay valid when the list grows.
    const TypeInfo* raw = info.get();
    _byName.emplace(raw->Name(), raw);
    _byType.emplace(raw->Type(), raw);
    _types.push_back(std::move(info));
    return raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

// Matches the exact class only; a derived class that is not registered is not found through its
// base.
const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    names.reserve(_types.size());
    for (auto& t : _types) names.push_back(t->Name());
    // The list is in registration order, so the names are sorted to give a result that does not
    // depend on it.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
