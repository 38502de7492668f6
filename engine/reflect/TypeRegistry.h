#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

// The component types that node documents (templates and scenes) can hold.
//
// Every component class registers once, with ONE function that describes its
// fields. The same description builds a component from a document, copies it
// when a built tree is cloned, and checks a document without building it.
//
//   // Customer.h
//   class Customer : public engine::Component {
//   public:
//       enum class Mood { Happy, Calm, Angry };
//       int32_t patience = 30;                       // ints (any integer type)
//       float walkSpeed = 1.5f;                      // floats, doubles
//       bool canLeave = true;                        // bools
//       std::string displayName;                     // strings
//       Mood mood = Mood::Calm;                      // enums, written by name
//       engine::Vec3 spawnOffset{};                  // [x, y] or [x, y, z]
//       engine::Color tint = engine::Color::White(); // "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
//       std::vector<engine::Vec2> walkPath;          // lists of anything here
//       PatienceStage stage;                         // nested records (a struct with its own Describe)
//       engine::Ref<engine::Node> bubble;            // a node of the same document, by path
//       engine::Ref<engine::SpriteRenderer> body;    // a component of the same document, by its node's path
//       std::string orderTemplate;                   // an asset, by address
//
//       void Describe(engine::FieldVisitor& v) {
//           v.Field("patience", patience);
//           v.Field("walkSpeed", walkSpeed);
//           v.Field("canLeave", canLeave);
//           v.Field("displayName", displayName);
//           v.Field("mood", mood);
//           v.Field("spawnOffset", spawnOffset);
//           v.Field("tint", tint);
//           v.Field("walkPath", walkPath);
//           v.Field("stage", stage);
//           v.Field("bubble", bubble);
//           v.Field("body", body);
//           v.Asset("orderTemplate", orderTemplate, ".prefab");
//       }
//   };
//
//   // A record may also say which fields a document must write, and check
//   // itself once read; the loaders and the content linter both run it.
//   struct GameVersion {
//       int32_t main = 0, sub = 0;
//       void Describe(engine::FieldVisitor& v) {
//           v.Required("main", main);   // absent: the read fails
//           v.Field("sub", sub);
//       }
//       // False with one line saying what is wrong ("main must not be negative").
//       bool Validate(std::string& error) const;
//   };
//
//   // Enum names: one function beside the enum (found by argument-dependent lookup).
//   inline const engine::EnumInfo& EnumInfoOf(Customer::Mood) {
//       static constexpr engine::EnumEntry names[] = {{"Happy", 0}, {"Calm", 1}, {"Angry", 2}};
//       static constexpr engine::EnumInfo info{names};   // {names, true} for bit flags ("Coin|Energy")
//       return info;
//   }
//
//   // Once at boot, in the registration file of the class's layer:
//   //   engine/assets/EngineTypes.cpp, framework/FrameworkRegistration.cpp, game/GameRegistration.cpp
//   registry.Add<Customer>();   // the document name is the class name without namespaces: "Customer"
//
// Rules:
// - A derived class describes its base first: `void Describe(FieldVisitor& v) { UIView::Describe(v); ... }`.
// - Describe names each field once, always in the same order, whatever the values are.
// - A class whose fields are public and whose header should stay as it is can be described
//   from its registration file instead: `registry.Add<T>("T", [](T& t, FieldVisitor& v) {...})`.
// - Records (plain structs inside components or configuration assets) have a member
//   `void Describe(engine::FieldVisitor&)` or a free `void Describe(Record&, engine::FieldVisitor&)`.
// - Constructors of registered components must not reach the engine or other objects:
//   documents are checked against detached default instances.
// - References are weak handles: a reference to something outside a cloned tree keeps
//   pointing at the same object; one inside points at the clone's counterpart.
namespace engine {

class FieldVisitor;

// One named value of an enum.
struct EnumEntry {
    const char* name;
    int64_t value;
};

// The names of an enum. With `flags`, a value may also be written as names
// joined by '|' ("Coin|Energy"), each standing for its bits.
struct EnumInfo {
    std::span<const EnumEntry> entries;
    bool flags = false;
    // With `numbers`, a value may also be written as the number of one of its
    // names (formats that wrote numbers before names).
    bool numbers = false;

    // The name of a value ("A|B" for flags), or none when it has no name.
    std::optional<std::string> NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view text) const;
    // "A, B, C": for error texts.
    std::string NameList() const;
};

enum class FieldKind : uint8_t {
    Int,
    Float,
    Bool,
    String,
    Enum,
    Vec2,
    Vec3,
    Color,
    List,
    Record,
    NodeRef,
    ComponentRef,
    Asset
};

// What can be done with a field of one C++ type, without knowing the type.
// One table per type, made once; the functions that a kind does not need are null.
struct FieldOps {
    FieldKind kind = FieldKind::Int;
    const char* typeName = "";  // "int32", "list of float", a record's or a component's class name
    // Int and Enum
    int64_t minInt = 0, maxInt = 0;
    int64_t (*getInt)(const void*) = nullptr;
    void (*setInt)(void*, int64_t) = nullptr;
    const EnumInfo* enumInfo = nullptr;
    // Float
    double (*getFloat)(const void*) = nullptr;
    void (*setFloat)(void*, double) = nullptr;
    // List
    size_t (*size)(const void*) = nullptr;
    void (*resize)(void*, size_t) = nullptr;
    void* (*element)(void*, size_t) = nullptr;
    const FieldOps* elementOps = nullptr;
    // Record: its fields, and its own check once read (null when it has none).
    void (*describe)(void*, FieldVisitor&) = nullptr;
    bool (*validate)(const void*, std::string&) = nullptr;
    // ComponentRef: the target, setting it (false when the component is not of
    // the field's type), and whether a component would fit.
    Component* (*getComponent)(const void*) = nullptr;
    bool (*setComponent)(void*, Component*) = nullptr;
    bool (*accepts)(const Component*) = nullptr;
};

// A field of an object being visited: its table and where it lives.
// Bool: bool*, String and Asset: std::string*, Vec2/Vec3/Color: the value,
// NodeRef: Ref<Node>*; the others go through their table.
struct FieldRef {
    const FieldOps* ops = nullptr;
    void* ptr = nullptr;
    const char* hint = nullptr;  // Asset: the file extension asked for (".prefab"), or null
    bool required = false;       // a document must write it

    FieldKind Kind() const { return ops->kind; }
    template <class T>
    T& As() const {
        return *static_cast<T*>(ptr);
    }
    // Element i of a list.
    FieldRef Element(size_t i) const { return {ops->elementOps, ops->element(ptr, i), hint, false}; }
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class E>
concept HasEnumInfo = std::is_enum_v<E> && requires(E e) {
    { EnumInfoOf(e) } -> std::convertible_to<const EnumInfo&>;
};
template <class T>
concept HasMemberDescribe = requires(T& t, FieldVisitor& v) {
    t.Describe(v);
};
template <class T>
concept HasFreeDescribe = requires(T& t, FieldVisitor& v) {
    Describe(t, v);
};
template <class T>
concept HasValidate = requires(const T& t, std::string& error) {
    { t.Validate(error) } -> std::same_as<bool>;
};

const FieldOps& BoolOps();
const FieldOps& StringOps();
const FieldOps& AssetOps();
const FieldOps& AssetListOps();
const FieldOps& Vec2Ops();
const FieldOps& Vec3Ops();
const FieldOps& ColorOps();
const FieldOps& NodeRefOps();

template <class T>
const char* IntTypeName() {
    if constexpr (std::is_signed_v<T>) {
        if constexpr (sizeof(T) == 1) return "int8";
        if constexpr (sizeof(T) == 2) return "int16";
        if constexpr (sizeof(T) == 4) return "int32";
        return "int64";
    } else {
        if constexpr (sizeof(T) == 1) return "uint8";
        if constexpr (sizeof(T) == 2) return "uint16";
        if constexpr (sizeof(T) == 4) return "uint32";
        return "uint64";
    }
}

template <class T>
const FieldOps& OpsOf();

template <class T>
FieldOps MakeOps() {
    FieldOps o;
    if constexpr (std::is_integral_v<T>) {
        o.kind = FieldKind::Int;
        o.typeName = IntTypeName<T>();
        o.minInt = static_cast<int64_t>(std::numeric_limits<T>::min());
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(int64_t))
            o.maxInt = std::numeric_limits<int64_t>::max();
        else
            o.maxInt = static_cast<int64_t>(std::numeric_limits<T>::max());
        o.getInt = [](const void* p) { return static_cast<int64_t>(*static_cast<const T*>(p)); };
        o.setInt = [](void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(v); };
    } else if constexpr (std::is_floating_point_v<T>) {
        o.kind = FieldKind::Float;
        o.typeName = sizeof(T) == 4 ? "float" : "double";
        o.getFloat = [](const void* p) { return static_cast<double>(*static_cast<const T*>(p)); };
        o.setFloat = [](void* p, double v) { *static_cast<T*>(p) = static_cast<T>(v); };
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(HasEnumInfo<T>,
                      "enum fields need `const engine::EnumInfo& EnumInfoOf(E)` beside the enum "
                      "(see engine/reflect/TypeRegistry.h)");
        using U = std::underlying_type_t<T>;
        o.kind = FieldKind::Enum;
        o.typeName = TypeName<T>().c_str();
        o.enumInfo = &EnumInfoOf(T{});
        o.minInt = static_cast<int64_t>(std::numeric_limits<U>::min());
        o.maxInt = static_cast<int64_t>(std::numeric_limits<U>::max());
        o.getInt = [](const void* p) { return static_cast<int64_t>(*static_cast<const T*>(p)); };
        o.setInt = [](void* p, int64_t v) { *static_cast<T*>(p) = static_cast<T>(static_cast<U>(v)); };
    } else if constexpr (IsVector<T>::value) {
        using E = typename IsVector<T>::Element;
        static_assert(!std::is_same_v<E, bool>,
                      "std::vector<bool> cannot be a field: use std::vector<uint8_t>");
        static const std::string name = std::string("list of ") + OpsOf<E>().typeName;
        o.kind = FieldKind::List;
        o.typeName = name.c_str();
        o.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
        o.resize = [](void* p, size_t n) { static_cast<T*>(p)->resize(n); };
        o.element = [](void* p, size_t i) -> void* { return &(*static_cast<T*>(p))[i]; };
        o.elementOps = &OpsOf<E>();
    } else if constexpr (IsRef<T>::value) {
        using C = typename IsRef<T>::Target;
        static_assert(std::is_base_of_v<Component, C>, "a reference field points at a Node or a Component");
        o.kind = FieldKind::ComponentRef;
        o.typeName = TypeName<C>().c_str();
        o.getComponent = [](const void* p) -> Component* { return static_cast<const T*>(p)->Get(); };
        o.setComponent = [](void* p, Component* c) {
            if (!c) {
                static_cast<T*>(p)->Reset();
                return true;
            }
            auto* t = dynamic_cast<C*>(c);
            if (!t) return false;
            *static_cast<T*>(p) = T(t);
            return true;
        };
        o.accepts = [](const Component* c) { return dynamic_cast<const C*>(c) != nullptr; };
    } else if constexpr (HasMemberDescribe<T> || HasFreeDescribe<T>) {
        static_assert(!std::is_base_of_v<Object, T>, "nodes and components are fields only through Ref<T>");
        o.kind = FieldKind::Record;
        o.typeName = TypeName<T>().c_str();
        o.describe = [](void* p, FieldVisitor& v) {
            if constexpr (HasMemberDescribe<T>)
                static_cast<T*>(p)->Describe(v);
            else
                Describe(*static_cast<T*>(p), v);
        };
        if constexpr (HasValidate<T>)
            o.validate = [](const void* p, std::string& error) {
                return static_cast<const T*>(p)->Validate(error);
            };
    } else {
        static_assert(
            sizeof(T) == 0,
            "this type cannot be a described field (see engine/reflect/TypeRegistry.h for the kinds)");
    }
    return o;
}

template <class T>
const FieldOps& OpsOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return BoolOps();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return StringOps();
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return Vec2Ops();
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return Vec3Ops();
    } else if constexpr (std::is_same_v<T, Color>) {
        return ColorOps();
    } else if constexpr (std::is_same_v<T, Ref<Node>>) {
        return NodeRefOps();
    } else {
        static const FieldOps ops = MakeOps<T>();
        return ops;
    }
}
}  // namespace detail

// Walks the fields of one object. Describe functions call Field and Asset;
// the document reader, the cloner and the checker implement Visit.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    void Field(std::string_view name, T& value) {
        Visit(name, FieldRef{&detail::OpsOf<std::remove_cv_t<T>>(), &value, nullptr});
    }
    // A field that a document must write: reading one without it fails.
    template <class T>
    void Required(std::string_view name, T& value) {
        Visit(name, FieldRef{&detail::OpsOf<std::remove_cv_t<T>>(), &value, nullptr, true});
    }
    // An asset address. `extension` (".prefab", ".spriteatlas", ...) is the
    // kind of file the field takes; null takes any. An empty address is none.
    void Asset(std::string_view name, std::string& address, const char* extension = nullptr) {
        Visit(name, FieldRef{&detail::AssetOps(), &address, extension});
    }
    void Asset(std::string_view name, std::vector<std::string>& addresses, const char* extension = nullptr) {
        Visit(name, FieldRef{&detail::AssetListOps(), &addresses, extension});
    }

    virtual void Visit(std::string_view name, const FieldRef& field) = 0;
};

// One registered component class.
class TypeInfo {
public:
    using Describer = std::function<void(Component&, FieldVisitor&)>;
    TypeInfo(std::string name, std::type_index type, Component* (*add)(Node*),
             std::unique_ptr<Component> (*create)(), Describer describe)
        : _name(std::move(name)), _type(type), _add(add), _create(create), _describe(std::move(describe)) {}

    // The name documents use ("SpriteRenderer", "GameBoot").
    const std::string& Name() const { return _name; }
    std::type_index Type() const { return _type; }
    // Adds a new default component of this class to a node.
    Component* AddTo(Node* node) const { return _add(node); }
    // A new default component on no node (checks, never run).
    std::unique_ptr<Component> CreateDetached() const { return _create(); }
    void Describe(Component& c, FieldVisitor& v) const {
        if (_describe) _describe(c, v);
    }

private:
    std::string _name;
    std::type_index _type;
    Component* (*_add)(Node*);
    std::unique_ptr<Component> (*_create)();
    Describer _describe;
};

// Every component class that documents can name.
class TypeRegistry {
public:
    // The registry of the process; the engine's own components are in it from the start.
    static TypeRegistry& Global();

    // Registers T under `name` (empty: its class name without namespaces),
    // described by its member Describe (none: a class without fields).
    template <class T>
    const TypeInfo* Add(std::string name = {}) {
        TypeInfo::Describer d;
        if constexpr (detail::HasMemberDescribe<T>)
            d = [](Component& c, FieldVisitor& v) { static_cast<T&>(c).Describe(v); };
        return AddImpl<T>(std::move(name), std::move(d));
    }
    // Registers T described by a function of its registration file.
    template <class T, class F>
    requires std::invocable<F&, T&, FieldVisitor&>
    const TypeInfo* Add(std::string name, F describe) {
        return AddImpl<T>(std::move(name),
                          [describe = std::move(describe)](Component& c, FieldVisitor& v) mutable {
                              describe(static_cast<T&>(c), v);
                          });
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    // The class of a live component (its most derived class), or null.
    const TypeInfo* FindFor(const Component& c) const { return Find(std::type_index(typeid(c))); }
    // Every registered name, sorted.
    std::vector<std::string> Names() const;

private:
    template <class T>
    const TypeInfo* AddImpl(std::string name, TypeInfo::Describer d) {
        static_assert(std::is_base_of_v<Component, T>, "only components are registered");
        static_assert(std::is_default_constructible_v<T>, "registered components are default constructible");
        if (name.empty()) name = TypeName<T>();
        return Insert(std::make_unique<TypeInfo>(
            std::move(name), std::type_index(typeid(T)),
            [](Node* n) -> Component* { return n->AddComponent<T>(); },
            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, std::move(d)));
    }
    // Adding the same class under the same name again is harmless; a name or
    // a class already taken by another is refused with an error line.
    const TypeInfo* Insert(std::unique_ptr<TypeInfo> info);

    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::unordered_map<std::string, const TypeInfo*> _byName;
    std::unordered_map<std::type_index, const TypeInfo*> _byType;
};

// Registers the engine's own components (engine/assets/EngineTypes.cpp).
void RegisterEngineTypes(TypeRegistry& registry);

}  // namespace engine
