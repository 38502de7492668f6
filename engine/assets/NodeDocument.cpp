/*
 * Turns the JSON of a node document into a checked description that a builder can work from. Load
 * reads the text, Parse makes JSON of it, and FromJson runs a DocumentCompiler, which reads the
 * nodes, indexes their paths, checks the references against that index and lists the nodes in
 * build order. Templates met on the way are loaded through TemplateFor, whose cache and chain of
 * open addresses are kept per thread. The compiled nodes point into the JSON that the document
 * owns, so both must stay unchanged and live together. Build and the clone methods are thin
 * entries to DocumentBuilder and CloneTree.
 */
#include "engine/assets/NodeDocument.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/DocumentParts.h"
#include "engine/assets/DocumentTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {
namespace documents {

std::string Quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

namespace {
// The templates of the current load, and the chain of templates being read.
thread_local int t_loadDepth = 0;
// Filled by TemplateFor and emptied when the outermost LoadScope of the thread ends.
thread_local std::unordered_map<std::string, std::shared_ptr<DocumentTemplate>> t_templates;
// Used as a stack: an address is on it just while TemplateFor is loading that template, which is
// how a cycle shows.
thread_local std::vector<std::string> t_loading;

}  // namespace

// Scopes nest, since loading a template opens one and reading its document opens another. The
// count makes the inner ones harmless to the cache: it is cleared when the count is back at 0.
LoadScope::LoadScope() {
    ++t_loadDepth;
}
LoadScope::~LoadScope() {
    if (--t_loadDepth == 0) t_templates.clear();
}

// Looks in the cache, then in the chain, and loads last. If a.prefab holds b.prefab and b holds a,
// loading a puts b and then a on the chain, and the next request for b finds it there and is
// refused; without the chain this would recurse until the stack is full. A failed load is not
// cached, so a later request tries again. `error` must not be null.
std::shared_ptr<DocumentTemplate> TemplateFor(const std::string& address, std::string* error) {
    if (auto it = t_templates.find(address); it != t_templates.end()) return it->second;
    if (std::find(t_loading.begin(), t_loading.end(), address) != t_loading.end()) {
        *error = "the template " + Quoted(address) + " holds itself";
        return nullptr;
    }
    t_loading.push_back(address);
    auto t = DocumentTemplate::Load(address, error);
    t_loading.pop_back();
    if (t) t_templates.emplace(address, t);
    return t;
}

}  // namespace documents

namespace {

using json = nlohmann::json;
using documents::Quoted;

// Accepts two or three finite numbers and leaves `out` untouched otherwise. The default fills a
// missing z: [3, 4] becomes (3, 4, 0) for a position and (3, 4, 1) for a scale, where a 0 would
// flatten the node.
bool ReadVec3(const json& v, Vec3& out, float defaultZ) {
    auto num = [](const json& x) { return x.is_number() && std::isfinite(x.get<double>()); };
    if (v.is_array() && (v.size() == 2 || v.size() == 3)) {
        for (auto& x : v)
            if (!num(x)) return false;
        out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : defaultZ};
        return true;
    }
    return false;
}

std::string Got(const json& v) {
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_boolean()) return "a bool";
    if (v.is_null()) return "null";
    if (v.is_array()) return "a list";
    return "an object";
}

}  // namespace

// Fills one NodeDocument and is used once. The reading methods return false at the first fault,
// with the text in `error`, and FromJson then drops the half-filled document. References are
// gathered during the read and checked at the end, when the paths of all nodes are known.
struct DocumentCompiler {
    explicit DocumentCompiler(NodeDocument& d) : doc(d) {}
    NodeDocument& doc;
    std::string error;
    JsonFieldReader reader{{.checkAssets = true, .allowReferences = true}};
    struct Reference {
        // What is kept of a reference field after the read: `path` is the target as written,
        // `nodePath` and `where` say who holds it, for the error text.
        const FieldOps* ops;
        std::string path;
        std::string nodePath;
        std::string where;
    };
    std::vector<Reference> refs;

    // Keeps the first fault and ignores later ones. It returns false so that a caller can report
    // and leave in one statement.
    bool Fail(const std::string& nodePath, const std::string& what) {
        if (error.empty())
            error = doc._address + ": " + (nodePath.empty() ? "" : "node " + Quoted(nodePath) + ": ") + what;
        return false;
    }

    // Checks a "fields" object by reading it into a detached component that is thrown away; the
    // document itself keeps just a pointer to the JSON. Absent fields are valid.
    bool CheckFields(const std::string& nodePath, const TypeInfo& type, const json* fields,
                     const std::string& label) {
        if (!fields) return true;
        auto scratch = type.CreateDetached();
        reader.Reset();
        if (!reader.ReadComponent(*fields, type, *scratch))
            return Fail(nodePath, label + ": " + reader.Error());
        // Only the ops table of each field handle is taken over, because its `ptr` leads into the
        // scratch component, which is gone when this method returns.
        for (auto& r : reader.References())
            refs.push_back({r.field.ops, r.path, nodePath, label + ": " + r.where});
        return true;
    }

    // A missing name succeeds and leaves `out` as it was, which lets an instance keep its
    // template's name; ReadNode tests for the key beforehand. A '/' is refused because paths are
    // names joined by '/', and such a name would read as two levels.
    bool ReadName(const json& j, const std::string& display, std::string& out) {
        auto it = j.find("name");
        if (it == j.end()) return true;
        if (!it->is_string()) return Fail(display, "\"name\" must be a string, got " + Got(*it));
        out = it->get<std::string>();
        if (out.empty()) return Fail(display, "\"name\" is empty");
        if (out.find('/') != std::string::npos)
            return Fail(display, "the name " + Quoted(out) + " holds a '/'");
        return true;
    }

    bool ReadTransform(const json& t, const std::string& path, DocumentNode& out) {
        if (!t.is_object()) return Fail(path, "\"transform\" must be an object, got " + Got(t));
        // Set even for an empty object, so "transform": {} also counts as a transform and excludes
        // a "rect". Keys that are absent leave the defaults of DocumentNode.
        out.hasTransform = true;
        for (auto it = t.begin(); it != t.end(); ++it) {
            const std::string& k = it.key();
            if (k == "position") {
                if (!ReadVec3(*it, out.position, 0))
                    return Fail(path, "transform \"position\" must be [x, y] or [x, y, z], got " + Got(*it));
            } else if (k == "scale") {
                if (!ReadVec3(*it, out.scale, 1))
                    return Fail(path, "transform \"scale\" must be [x, y] or [x, y, z], got " + Got(*it));
            } else if (k == "rotation") {
                if (!it->is_number())
                    return Fail(path, "transform \"rotation\" must be degrees, got " + Got(*it));
                out.rotation = it->get<float>();
            } else {
                return Fail(path,
                            "the transform has no " + Quoted(k) + " (it takes position, rotation, scale)");
            }
        }
        return true;
    }

    // The type test comes first, so 3.0 is refused although its value is whole: the JSON library
    // keeps it as a floating-point number. The bounds are tested as int64_t, before the narrowing
    // cast could change a large value.
    bool ReadLayer(const json& v, const std::string& path, DocumentNode& out) {
        if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 31)
            return Fail(path, "\"layer\" must be a whole number from 0 to 31");
        out.layer = static_cast<int32_t>(v.get<int64_t>());
        out.hasLayer = true;
        return true;
    }

    // Reads one entry of "components". The type is looked up before the other keys, since their
    // error texts name it and the fields can be checked only against it.
    bool ReadComponentEntry(const json& c, const std::string& path, size_t index, DocumentNode& out) {
        const std::string label = "component " + std::to_string(index);
        if (!c.is_object()) return Fail(path, label + " must be an object, got " + Got(c));
        auto type = c.find("type");
        if (type == c.end() || !type->is_string()) return Fail(path, label + " needs a \"type\" string");
        const TypeInfo* info = TypeRegistry::Global().Find(type->get<std::string>());
        if (!info) return Fail(path, "unknown component type " + Quoted(type->get<std::string>()));
        DocumentNode::ComponentEntry entry;
        entry.type = info;
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& k = it.key();
            if (k == "type") continue;
            if (k == "enabled") {
                if (!it->is_boolean())
                    return Fail(path,
                                "component " + Quoted(info->Name()) + ": \"enabled\" must be true or false");
                entry.enabled = it->get<bool>();
            } else if (k == "fields") {
                // Points at the value inside the document's own JSON. Changing or replacing that
                // JSON later would leave the pointer dangling.
                entry.fields = &*it;
            } else {
                return Fail(path, "component " + Quoted(info->Name()) + ": unknown key " + Quoted(k) +
                                      " (a component has \"type\", \"enabled\" and \"fields\")");
            }
        }
        if (!CheckFields(path, *info, entry.fields, "component " + Quoted(info->Name()))) return false;
        out.components.push_back(entry);
        return true;
    }

    // Reads a node that stands for a whole template. Name and active flag start as the template's
    // and are replaced by the instance's own keys; "components" and "children" are refused like
    // other unknown keys, so contents change through "overrides" alone. Loading the template here
    // also compiles its document, whose index the overrides are checked against.
    bool ReadInstance(const json& j, const std::string& parentPath, const std::string& display,
                      DocumentNode& out) {
        const json& t = j["template"];
        if (!t.is_string()) return Fail(display, "\"template\" must be the address of a .prefab");
        const std::string address = t.get<std::string>();
        std::string why;
        if (!CheckAssetAddress(address, ".prefab", &why)) return Fail(display, "template: " + why);
        auto templ = documents::TemplateFor(address, &why);
        if (!templ) return Fail(display, "template " + Quoted(address) + ": " + why);
        out.instanceOf = templ;
        out.name = templ->Name();
        out.active = templ->RootActive();
        if (!ReadName(j, display, out.name)) return false;
        out.path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
        // Picked up in the loop and read after it, so the instance's other keys have been checked
        // by then.
        const json* overrides = nullptr;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            if (k == "template" || k == "name") continue;
            if (k == "active") {
                if (!it->is_boolean()) return Fail(out.path, "\"active\" must be true or false");
                out.active = it->get<bool>();
            } else if (k == "layer") {
                if (!ReadLayer(*it, out.path, out)) return false;
            } else if (k == "transform") {
                if (!ReadTransform(*it, out.path, out)) return false;
            } else if (k == "overrides") {
                overrides = &*it;
            } else {
                return Fail(out.path,
                            "a template instance takes \"name\", \"active\", \"layer\", \"transform\" and "
                            "\"overrides\", not " +
                                Quoted(k));
            }
        }
        if (!overrides) return true;
        if (!overrides->is_array()) return Fail(out.path, "\"overrides\" must be a list");
        const NodeDocument& inner = templ->Document();
        const std::string& innerRoot = inner.Roots().front().name;
        for (size_t i = 0; i < overrides->size(); ++i) {
            const json& o = (*overrides)[i];
            const std::string label = "override " + std::to_string(i);
            if (!o.is_object()) return Fail(out.path, label + " must be an object");
            DocumentNode::Override ov;
            for (auto it = o.begin(); it != o.end(); ++it) {
                const std::string& k = it.key();
                if (k == "node") {
                    if (!it->is_string()) return Fail(out.path, label + ": \"node\" must be a path");
                    ov.node = it->get<std::string>();
                } else if (k == "type") {
                    if (!it->is_string())
                        return Fail(out.path, label + ": \"type\" must be a component class");
                    ov.type = TypeRegistry::Global().Find(it->get<std::string>());
                    if (!ov.type)
                        return Fail(out.path,
                                    label + ": unknown component type " + Quoted(it->get<std::string>()));
                } else if (k == "fields") {
                    ov.fields = &*it;
                } else {
                    return Fail(out.path, label + ": unknown key " + Quoted(k) +
                                              " (an override has \"node\", \"type\" and \"fields\")");
                }
            }
            if (!ov.type) return Fail(out.path, label + " needs a \"type\"");
            // An override names its node relative to the template's root. With the root "Enemy",
            // an instance at "Level/Boss" and the node "Body/Gun", the template is searched for
            // "Enemy/Body/Gun", and errors speak of "Level/Boss/Body/Gun". An empty node means the
            // root itself, giving "Enemy" and "Level/Boss".
            const std::string innerPath = ov.node.empty() ? innerRoot : innerRoot + "/" + ov.node;
            const std::string target = ov.node.empty() ? out.path : out.path + "/" + ov.node;
            const auto* entry = inner.FindPath(innerPath);
            if (!entry) return Fail(out.path, label + ": the template has no node " + Quoted(ov.node));
            // Siblings may share a name, which puts several nodes on one path; an override could
            // not tell which of them it means.
            if (entry->count > 1)
                return Fail(out.path, label + ": several nodes of the template are " + Quoted(ov.node));
            // The types come from the template's index, which includes the contents of templates
            // nested in it, so an override can reach into those too.
            if (std::find(entry->types.begin(), entry->types.end(), ov.type) == entry->types.end())
                return Fail(target,
                            label + ": the template's node has no component " + Quoted(ov.type->Name()));
            // References in an override are collected with the rest and therefore resolved from
            // the root of this document, not of the template.
            if (!CheckFields(target, *ov.type, ov.fields, "component " + Quoted(ov.type->Name())))
                return false;
            out.overrides.push_back(std::move(ov));
        }
        return true;
    }

    // Reads a node and, through recursion, its subtree. Until the name is known, errors call the
    // node by its position: the third child of "Level" is "Level/#2". The "template" key is tested
    // first because an instance takes other keys and may go without a name.
    bool ReadNode(const json& j, const std::string& parentPath, size_t index, DocumentNode& out) {
        const std::string display =
            (parentPath.empty() ? std::string() : parentPath + "/") + "#" + std::to_string(index);
        if (!j.is_object()) return Fail(display, "a node must be an object, got " + Got(j));
        if (j.contains("template")) return ReadInstance(j, parentPath, display, out);
        if (!j.contains("name")) return Fail(display, "the node needs a \"name\"");
        if (!ReadName(j, display, out.name)) return false;
        out.path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
        const std::string& path = out.path;
        const json* components = nullptr;
        const json* children = nullptr;
        const json* rect = nullptr;
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            if (k == "name") continue;
            if (k == "active") {
                if (!it->is_boolean()) return Fail(path, "\"active\" must be true or false");
                out.active = it->get<bool>();
            } else if (k == "layer") {
                if (!ReadLayer(*it, path, out)) return false;
            } else if (k == "transform") {
                if (!ReadTransform(*it, path, out)) return false;
            } else if (k == "rect") {
                rect = &*it;
            } else if (k == "components") {
                components = &*it;
            } else if (k == "children") {
                children = &*it;
            } else {
                return Fail(path,
                            "unknown key " + Quoted(k) +
                                " (a node has name, active, layer, transform or rect, components, children)");
            }
        }
        // Decided after the loop, when it is known whether a "transform" was there too, whatever
        // the order of the keys. The RectTransform entry goes in ahead of the listed components.
        if (rect) {
            if (out.hasTransform) return Fail(path, "a node has a \"transform\" or a \"rect\", not both");
            const TypeInfo* rt = TypeRegistry::Global().Find("RectTransform");
            if (!rt)
                return Fail(path, "a \"rect\" needs the RectTransform component, which is not registered");
            if (!CheckFields(path, *rt, rect, "rect")) return false;
            out.components.push_back({rt, rect, true});
        }
        if (components) {
            if (!components->is_array()) return Fail(path, "\"components\" must be a list");
            for (size_t i = 0; i < components->size(); ++i)
                if (!ReadComponentEntry((*components)[i], path, i, out)) return false;
        }
        if (children) {
            if (!children->is_array()) return Fail(path, "\"children\" must be a list");
            // Sized once before the children are read, as each is filled in place by reference;
            // growing the vector during the recursion would move them.
            out.children.resize(children->size());
            for (size_t i = 0; i < children->size(); ++i)
                if (!ReadNode((*children)[i], path, i, out.children[i])) return false;
        }
        return true;
    }

    // Records under each path how many nodes have it and which component types they carry. Two
    // siblings named "Coin" share one entry with a count of 2; that is a fault only if a reference
    // or an override uses the path.
    void Index(const DocumentNode& n, const std::string& path) {
        if (n.instanceOf) {
            const NodeDocument& inner = n.instanceOf->Document();
            const size_t rootLen = inner.Roots().front().name.size();
            for (auto& [innerPath, entry] : inner._index) {
                // Swaps the template's root name for the path of the instance. With the root
                // "Enemy" (length 5) at "Level/Boss", "Enemy/Body" leaves "/Body" and becomes
                // "Level/Boss/Body", while "Enemy" leaves nothing and becomes "Level/Boss". This
                // works for each inner path because a template has a single root, with which they
                // all begin.
                auto& e = doc._index[path + innerPath.substr(rootLen)];
                e.count += entry.count;
                e.types.insert(e.types.end(), entry.types.begin(), entry.types.end());
            }
            return;
        }
        auto& e = doc._index[path];
        e.count += 1;
        for (auto& c : n.components) e.types.push_back(c.type);
        for (auto& c : n.children) Index(c, path + "/" + c.name);
    }

    // Needs the complete index, since a reference may point to a node that comes later in the
    // document. The target must exist and be the only node of its path; a component reference must
    // also find a fitting component there.
    bool CheckReferences() {
        for (auto& r : refs) {
            const auto* entry = doc.FindPath(r.path);
            if (!entry) return Fail(r.nodePath, r.where + ": no node " + Quoted(r.path) + " in the document");
            if (entry->count > 1)
                return Fail(r.nodePath, r.where + ": " + std::to_string(entry->count) +
                                            " nodes have the path " + Quoted(r.path));
            if (r.ops->kind != FieldKind::ComponentRef) continue;
            bool found = false;
            // accepts() judges an object rather than a type, so a detached sample of each type on
            // the node is made and tried until one fits.
            for (const TypeInfo* t : entry->types)
                if (auto sample = t->CreateDetached(); r.ops->accepts(sample.get())) {
                    found = true;
                    break;
                }
            if (!found)
                return Fail(r.nodePath,
                            r.where + ": the node " + Quoted(r.path) + " has no " + r.ops->typeName);
        }
        return true;
    }

    // Lists the nodes with parents ahead of their children, each with the index of its parent. A
    // root A with children B and C, where B has a child D, gives A, B, D, C with the parents -1,
    // 0, 1, 0. An instance takes one entry but adds all the nodes of its template to `_work`. The
    // entries point into the node vectors, which must not be resized afterwards.
    void Flatten(const DocumentNode& n, int parent) {
        const int self = static_cast<int>(doc._flat.size());
        doc._flat.push_back({&n, parent});
        doc._work += n.instanceOf ? n.instanceOf->NodeCount() : 1;
        if (n.instanceOf) return;
        for (auto& c : n.children) Flatten(c, self);
    }

    // Runs the steps in the order they depend on each other: read, index, check references,
    // flatten. An empty "nodes" list passes for a scene, whereas a template needs exactly one
    // root.
    bool Compile() {
        const json& root = *doc._json;
        if (!root.is_object()) return Fail("", "a node document is an object with a \"nodes\" list");
        for (auto it = root.begin(); it != root.end(); ++it)
            if (it.key() != "nodes")
                return Fail("", "unknown key " + Quoted(it.key()) + " (a document has \"nodes\")");
        auto nodes = root.find("nodes");
        if (nodes == root.end() || !nodes->is_array())
            return Fail("", "a node document needs a \"nodes\" list");
        if (doc._kind == DocumentKind::Template && nodes->size() != 1)
            return Fail(
                "", "a template has exactly one root node, this one has " + std::to_string(nodes->size()));
        doc._roots.resize(nodes->size());
        for (size_t i = 0; i < nodes->size(); ++i)
            if (!ReadNode((*nodes)[i], "", i, doc._roots[i])) return false;
        for (auto& r : doc._roots) Index(r, r.name);
        if (!CheckReferences()) return false;
        for (auto& r : doc._roots) Flatten(r, -1);
        return true;
    }
};

// Goes by the ending alone and minds upper and lower case. The address must be longer than the
// extension, so a bare ".prefab" has no kind.
std::optional<DocumentKind> NodeDocument::KindOf(std::string_view address) {
    auto ends = [address](std::string_view ext) {
        return address.size() > ext.size() && address.substr(address.size() - ext.size()) == ext;
    };
    if (ends(".prefab")) return DocumentKind::Template;
    if (ends(".scene")) return DocumentKind::Scene;
    return std::nullopt;
}

// Null when no node has the path. The pointer leads into the document's index, so it is good only
// while the document lives.
const NodeDocument::IndexEntry* NodeDocument::FindPath(const std::string& path) const {
    auto it = _index.find(path);
    return it == _index.end() ? nullptr : &it->second;
}

std::shared_ptr<const NodeDocument> NodeDocument::FromJson(std::string address, json root,
                                                           std::string* error) {
    // Opened here as well as in the callers that load templates, so that a scene read directly
    // also shares its templates among all its nodes.
    documents::LoadScope scope;
    auto kind = KindOf(address);
    if (!kind) {
        if (error) *error = address + ": a node document is a .prefab or a .scene file";
        return nullptr;
    }
    std::shared_ptr<NodeDocument> doc(new NodeDocument());
    doc->_address = std::move(address);
    doc->_kind = *kind;
    doc->_json = std::make_unique<json>(std::move(root));
    DocumentCompiler compiler(*doc);
    if (!compiler.Compile()) {
        if (error) *error = compiler.error;
        return nullptr;
    }
    return doc;
}

std::shared_ptr<const NodeDocument> NodeDocument::Parse(std::string address, std::string_view text,
                                                        std::string* error) {
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        // A syntax error, or a number too large for any field (out_of_range).
        if (error) *error = address + ": not valid JSON: " + e.what();
        return nullptr;
    }
    return FromJson(std::move(address), std::move(root), error);
}

std::shared_ptr<const NodeDocument> NodeDocument::Load(std::string_view address, std::string* error) {
    const std::string a(address);
    std::string why;
    // No extension is asked for here; FromJson decides by KindOf and has its own text for a wrong
    // one.
    if (!CheckAssetAddress(a, nullptr, &why)) {
        if (error) *error = a + ": " + why;
        return nullptr;
    }
    auto text = AssetPaths::ReadText(a);
    if (!text) {
        if (error) *error = a + ": cannot be read";
        return nullptr;
    }
    return Parse(a, *text, error);
}

// A full load whose result is dropped: the templates the document uses are loaded and built as
// well, so their faults are reported too.
bool NodeDocument::Validate(std::string_view address, std::string* error) {
    return Load(address, error) != nullptr;
}

// Builds the whole document in one call. On failure the reason is logged and also written to
// `error`, and the list is empty; a scene with an empty "nodes" list compiles too, so an empty
// result alone does not prove a failure.
std::vector<Node*> NodeDocument::Build(Scene* scene, Node* parent, bool activate, std::string* error) const {
    // Documents are always held by a shared pointer (see Load/Parse); the builder shares it.
    std::shared_ptr<const NodeDocument> self(std::shared_ptr<const NodeDocument>{}, this);
    // `self` is made from an empty shared pointer and so carries the address without owning the
    // document. That is enough for a builder that ends with this call, but the caller must keep
    // the document alive meanwhile.
    DocumentBuilder builder(self, scene, parent);
    builder.Step(static_cast<size_t>(-1));
    if (builder.Failed()) {
        Log::Error(builder.Error());
        if (error) *error = builder.Error();
        return {};
    }
    if (activate) builder.Activate();
    return builder.Roots();
}

Node* NodeDocument::Clone(const Node& source, Node* parent, bool active, std::string* error) {
    return CloneInto(source, nullptr, parent, active, error);
}

// Unlike CloneTree, which just hands back the reason, this logs a failure even when the caller
// passes no `error`. A given `parent` takes precedence over `scene`.
Node* NodeDocument::CloneInto(const Node& source, Scene* scene, Node* parent, bool active,
                              std::string* error) {
    std::string why;
    Node* n = documents::CloneTree(source, scene, parent, active, &why);
    if (!n) {
        Log::Error(why);
        if (error) *error = why;
    }
    return n;
}

}  // namespace engine
