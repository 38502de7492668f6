#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/TypeRegistry.h"

// Node documents: templates (".prefab", exactly one root node) and scenes
// (".scene", any number of root nodes) written as JSON.
//
//   {"nodes": [
//     {"name": "Truck", "active": true, "layer": 0,
//      "transform": {"position": [0, -2, 0], "rotation": 0, "scale": [1, 1, 1]},
//      "components": [
//        {"type": "SpriteRenderer", "enabled": true, "fields": {"sortingOrder": 2, "color": "#FFFFFFFF"}},
//        {"type": "Follower", "fields": {"target": "Truck/Counter", "renderer": "Truck"}}],
//      "children": [{"name": "Counter"}]},
//     {"template": "Assets/GameRes/Prefabs/Customer/Boy.prefab", "name": "Boy1",
//      "transform": {"position": [3, 0]},
//      "overrides": [{"node": "Body", "type": "SpriteRenderer", "fields": {"flipX": true}}]}
//   ]}
//
// A node has a name (no '/'), and may have: "active" (true), "layer" (0..31, 0),
// "transform" (position [x, y(, z)], rotation in degrees, scale) or "rect" (the fields of
// the RectTransform component, for UI nodes), "components" and "children".
// A component is {"type": registered name, "enabled": bool, "fields": {...}}.
//
// A template instance names a ".prefab" and is built by cloning the template;
// it may set "name", "active", "layer" and "transform" of the instance's root
// and override fields of the template's components: "node" is the path below
// the instance's root ("" the root itself), "type" the component's class.
//
// References are node paths from the document root: a root node's name, then
// the names down to the node, joined by '/' ("Truck/Counter"). They reach into
// template instances too ("Boy1/Body"). A component reference names the node;
// the component is that node's first of the field's class. A path that several
// nodes share cannot be referenced.
//
// Reading a document checks all of it (structure, component classes, every
// field, reference and asset) and stops at the first fault with ONE line:
//   "<address>: node '<path>': component '<class>': field '<field>': <what is wrong>"
// Building is two-phase: every node, component, field and reference first,
// then the creation hooks in document order, when the roots are activated.
namespace engine {

class DocumentTemplate;
class Scene;

enum class DocumentKind { Template, Scene };

// One node of a checked document.
struct DocumentNode {
    struct ComponentEntry {
        const TypeInfo* type = nullptr;
        const nlohmann::json* fields = nullptr;  // null: defaults
        bool enabled = true;
    };
    struct Override {
        std::string node;  // below the instance root; "" is the root
        const TypeInfo* type = nullptr;
        const nlohmann::json* fields = nullptr;
    };

    std::string name;
    std::string path;  // from the document root
    bool active = true;
    int32_t layer = 0;
    bool hasTransform = false;
    Vec3 position{};
    float rotation = 0;
    Vec3 scale{1, 1, 1};
    std::vector<ComponentEntry> components;
    std::vector<DocumentNode> children;
    // A template instance: built by cloning the template, then the overrides.
    std::shared_ptr<DocumentTemplate> instanceOf;
    bool hasLayer = false;
    std::vector<Override> overrides;
};

// A read and checked node document, ready to be built any number of times.
class NodeDocument {
public:
    // Reads the document of an address from the asset root and checks it.
    // None with one error line in `error` (not logged: callers write their own).
    [[nodiscard]] static std::shared_ptr<const NodeDocument> Load(std::string_view address,
                                                                  std::string* error);
    [[nodiscard]] static std::shared_ptr<const NodeDocument> Parse(std::string address, std::string_view text,
                                                                   std::string* error);
    [[nodiscard]] static std::shared_ptr<const NodeDocument> FromJson(std::string address,
                                                                      nlohmann::json root,
                                                                      std::string* error);
    // Checks a document without building it.
    [[nodiscard]] static bool Validate(std::string_view address, std::string* error);

    // ".prefab" is a template, ".scene" a scene; none for other addresses.
    static std::optional<DocumentKind> KindOf(std::string_view address);

    const std::string& Address() const { return _address; }
    DocumentKind Kind() const { return _kind; }
    const std::vector<DocumentNode>& Roots() const { return _roots; }
    // Nodes to build, template instances counted with all their nodes.
    size_t NodeCount() const { return _work; }

    // Builds the whole document at once: the roots go under `parent`, or become
    // roots of `scene` when `parent` is null (both null: the active scene).
    // With `activate` the creation hooks run before it returns; otherwise the
    // roots stay inactive (see DocumentBuilder::Activate). Logs and returns an
    // empty list on failure.
    std::vector<Node*> Build(Scene* scene, Node* parent, bool activate, std::string* error = nullptr) const;

    // Clones a built tree (its registered components with their fields); references
    // inside the tree point at the clone's nodes, those outside stay as they were.
    // The clone goes under `parent` (null: a root of `scene`, or of the active
    // scene), and is active or not by `active`: its hooks run before it returns.
    // Logs and returns null when a component of the tree is not registered.
    static Node* Clone(const Node& source, Node* parent, bool active, std::string* error = nullptr);
    static Node* CloneInto(const Node& source, Scene* scene, Node* parent, bool active,
                           std::string* error = nullptr);

    // Internal: what a path of the document holds (for references and overrides).
    struct IndexEntry {
        int count = 0;
        std::vector<const TypeInfo*> types;
    };
    const IndexEntry* FindPath(const std::string& path) const;

private:
    friend class DocumentBuilder;
    friend struct DocumentCompiler;
    struct Flat {
        const DocumentNode* node;
        int parent;
    };
    std::string _address;
    DocumentKind _kind = DocumentKind::Scene;
    std::unique_ptr<nlohmann::json> _json;
    std::vector<DocumentNode> _roots;
    std::vector<Flat> _flat;  // every written node, parents first, in document order
    std::unordered_map<std::string, IndexEntry> _index;
    size_t _work = 0;
};

// Makes the asset system load templates (".prefab") as DocumentTemplate, and
// NodeTemplate (a template kept as a live tree) clone through NodeDocument::Clone.
// Called at boot by the game's registration; again after AssetSystem::Reset.
void InstallNodeDocumentLoaders();

// Builds a document a few nodes at a time (scene loading spreads it over frames).
class DocumentBuilder {
public:
    // The roots go under `parent`, or become roots of `scene` (see NodeDocument::Build).
    DocumentBuilder(std::shared_ptr<const NodeDocument> document, Scene* scene, Node* parent);
    ~DocumentBuilder();
    DocumentBuilder(const DocumentBuilder&) = delete;
    DocumentBuilder& operator=(const DocumentBuilder&) = delete;

    // Builds up to `maxNodes` more nodes (a template instance counts all its
    // nodes); once every node is there, resolves the references. True when done.
    bool Step(size_t maxNodes);
    bool Done() const { return _done; }
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    // Fraction of the nodes built, 0 to 1.
    float Progress() const;
    // Sets each root to the document's active flag, in document order: the
    // creation hooks run now. Only once the build is done.
    void Activate();
    const std::vector<Node*>& Roots() const { return _roots; }
    const NodeDocument& Document() const { return *_doc; }

private:
    bool BuildOne(size_t index);
    bool ResolveReferences();
    bool Fail(std::string message);

    std::shared_ptr<const NodeDocument> _doc;
    Scene* _scene;
    Node* _parent;
    size_t _next = 0;
    size_t _workDone = 0;
    std::vector<Node*> _built;  // by flat index
    std::vector<Node*> _roots;
    std::vector<bool> _rootActive;
    std::unordered_map<std::string, Node*> _byPath;
    struct Pending {
        PendingReference ref;
        std::string context;
    };
    std::vector<Pending> _pending;
    JsonFieldReader _reader;
    std::string _error;
    bool _done = false;
    bool _activated = false;
};

}  // namespace engine
