/*
 * Turns a parsed node document into live nodes, a limited number per call so that the work can be
 * spread out. Step walks the document's flat node list, and BuildOne creates each node or clones a
 * template instance, fills in its components and queues the references it meets. When the last
 * node exists, the queued references are resolved by path. Roots are kept inactive throughout, and
 * Activate, called after a successful build, gives them the active flags from the document. The
 * first error ends the build and is kept for the caller.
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

using json = nlohmann::json;
using documents::Quoted;

DocumentBuilder::DocumentBuilder(std::shared_ptr<const NodeDocument> document, Scene* scene, Node* parent)
    : _doc(std::move(document)),
      _scene(scene),
      _parent(parent),
      _reader({.checkAssets = false, .allowReferences = true}) {
    // One slot per flat node, null until built, so a child can find its parent by index.
    _built.assign(_doc->_flat.size(), nullptr);
}

DocumentBuilder::~DocumentBuilder() = default;

// Keeps the first message only and marks the build as done, so later Steps do nothing. It returns
// false so that callers can fail and return in one statement.
bool DocumentBuilder::Fail(std::string message) {
    if (_error.empty()) _error = std::move(message);
    _done = true;
    return false;
}

// With 10 units of work and 4 done this gives 0.4. The minimum of 1 avoids dividing by zero for an
// empty document, and a failed build also counts as 1.
float DocumentBuilder::Progress() const {
    if (_done) return 1.0f;
    const size_t total = std::max<size_t>(_doc->_work, 1);
    return std::min(1.0f, static_cast<float>(_workDone) / static_cast<float>(total));
}

// A parent must stand before its children in the flat list, because its slot in _built is read
// here. A negative parent index marks a root, which goes under the builder's own parent, if any.
bool DocumentBuilder::BuildOne(size_t index) {
    const auto& flat = _doc->_flat[index];
    const DocumentNode& d = *flat.node;
    const bool isRoot = flat.parent < 0;
    Node* parent = isRoot ? _parent : _built[flat.parent];
    const std::string context = _doc->_address + ": node " + Quoted(d.path);
    Node* n = nullptr;
    if (d.instanceOf) {
        std::string why;
        // A root instance is cloned inactive whatever the document says; its own flag is kept in
        // _rootActive for Activate.
        n = documents::CloneTree(d.instanceOf->Prototype(), _scene, parent, !isRoot && d.active, &why);
        if (!n) return Fail(context + ": " + why);
        n->SetName(d.name);
        // Layer and transform are set only when the document gives them; otherwise the template's
        // values stand.
        if (d.hasLayer) n->SetLayer(d.layer);
        if (d.hasTransform) {
            n->SetLocalPosition(d.position);
            n->SetLocalRotation(d.rotation);
            n->SetLocalScale(d.scale);
        }
        // Every node of the instance can be referenced by its path in this document.
        struct Walker {
            std::unordered_map<std::string, Node*>& byPath;
            void Add(Node* node, const std::string& path) {
                // An instance at "Root/Enemy" with a child "Gun" adds "Root/Enemy" and
                // "Root/Enemy/Gun". If siblings share a name, the first keeps the path, since
                // emplace does not replace.
                byPath.emplace(path, node);
                for (size_t i = 0; i < node->ChildCount(); ++i)
                    Add(node->Child(i), path + "/" + node->Child(i)->Name());
            }
        } walker{_byPath};
        walker.Add(n, d.path);
        for (auto& ov : d.overrides) {
            // An empty override path means the instance's own root. The override goes to the first
            // component of exactly that registered type.
            Node* target = ov.node.empty() ? n : n->Find(ov.node);
            Component* c = nullptr;
            if (target)
                for (auto& comp : target->Components())
                    if (TypeRegistry::Global().FindFor(*comp) == ov.type) {
                        c = comp.get();
                        break;
                    }
            const std::string where = context + (ov.node.empty() ? "" : "/" + ov.node);
            if (!c) return Fail(where + ": no component " + Quoted(ov.type->Name()) + " to override");
            // An override without fields changes nothing, but its component must still exist.
            if (!ov.fields) continue;
            _reader.Reset();
            if (!_reader.ReadComponent(*ov.fields, *ov.type, *c))
                return Fail(where + ": component " + Quoted(ov.type->Name()) + ": " + _reader.Error());
            // References wait in a queue because their targets may come later in the document. The
            // context is stored with them so that a late error can still name the component.
            for (auto& r : _reader.References())
                _pending.push_back({r, where + ": component " + Quoted(ov.type->Name())});
        }
    } else {
        // A root goes under the given parent, else into the given scene, else to Node::Create with
        // no parent, which may yield null when there is no scene.
        if (isRoot)
            n = parent ? Node::Create(d.name, parent)
                       : (_scene ? Node::CreateIn(_scene, d.name) : Node::Create(d.name, nullptr));
        else
            n = Node::Create(d.name, parent);
        if (!n) return Fail(context + ": there is no scene to build it in");
        // Roots wait inactive for Activate; below them the flags are the document's.
        n->SetActive(isRoot ? false : d.active);
        n->SetLayer(d.layer);
        if (d.hasTransform) {
            n->SetLocalPosition(d.position);
            n->SetLocalRotation(d.rotation);
            n->SetLocalScale(d.scale);
        }
        for (auto& entry : d.components) {
            Component* c = entry.type->AddTo(n);
            c->SetEnabled(entry.enabled);
            if (!entry.fields) continue;
            _reader.Reset();
            if (!_reader.ReadComponent(*entry.fields, *entry.type, *c))
                return Fail(context + ": component " + Quoted(entry.type->Name()) + ": " + _reader.Error());
            for (auto& r : _reader.References())
                _pending.push_back({r, context + ": component " + Quoted(entry.type->Name())});
        }
        _byPath.emplace(d.path, n);
    }
    _built[index] = n;
    if (isRoot) {
        _roots.push_back(n);
        // Kept in step with _roots: the same index in both lists means the same root.
        _rootActive.push_back(d.active);
    }
    return true;
}

// Must run after the last node is built, so that a reference may point forward as well as back.
bool DocumentBuilder::ResolveReferences() {
    for (auto& p : _pending) {
        auto it = _byPath.find(p.ref.path);
        if (it == _byPath.end())
            return Fail(p.context + ": " + p.ref.where + ": no node " + Quoted(p.ref.path) +
                        " in the document");
        Node* target = it->second;
        if (p.ref.field.Kind() == FieldKind::NodeRef) {
            p.ref.field.As<Ref<Node>>() = Ref<Node>(target);
            continue;
        }
        bool set = false;
        // The field itself decides which component fits: each is offered in order, and the first
        // one accepted is kept.
        for (auto& c : target->Components())
            if (p.ref.field.ops->setComponent(p.ref.field.ptr, c.get())) {
                set = true;
                break;
            }
        if (!set)
            return Fail(p.context + ": " + p.ref.where + ": the node " + Quoted(p.ref.path) + " has no " +
                        p.ref.field.ops->typeName);
    }
    _pending.clear();
    return true;
}

// Returns true when there is nothing left to do, which includes failure, so the caller has to
// check Failed. The budget counts nodes, with an instance costing its template's whole node count,
// and may be overrun by the last one: with 10, items of 4 and 8 are both built and the budget goes
// 10, 6, 0.
bool DocumentBuilder::Step(size_t maxNodes) {
    if (_done) return true;
    // At least one node is built per call, so a budget of 0 still makes progress.
    size_t budget = std::max<size_t>(maxNodes, 1);
    const auto& flat = _doc->_flat;
    while (_next < flat.size() && budget > 0) {
        const DocumentNode& d = *flat[_next].node;
        const size_t work = d.instanceOf ? d.instanceOf->NodeCount() : 1;
        if (!BuildOne(_next)) return true;
        ++_next;
        _workDone += work;
        budget = work >= budget ? 0 : budget - work;
    }
    if (_next < flat.size()) return false;
    // The result is not needed: a failure is already stored by Fail, and the build is done either
    // way.
    ResolveReferences();
    _done = true;
    return true;
}

// Does nothing before the build is done, after a failure or on a second call.
void DocumentBuilder::Activate() {
    if (!_done || Failed() || _activated) return;
    _activated = true;
    // Activating one root can run code that destroys another, so the roots are held as Refs and
    // each is checked again just before its turn.
    std::vector<Ref<Node>> roots(_roots.begin(), _roots.end());
    for (size_t i = 0; i < roots.size(); ++i)
        if (Node* r = roots[i].Get(); r && !r->IsDestroyRequested()) r->SetActive(_rootActive[i]);
}

}  // namespace engine
