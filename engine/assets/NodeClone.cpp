/*
 * Copies a live node tree in two passes. The first makes the nodes and components under an
 * inactive root and records which copy belongs to which source; the second copies the described
 * fields, using that record to turn references inside the tree towards the copies. Fields travel
 * through FieldVisitor: one describe call records the source's handles, a second on the copy takes
 * them up in the same order. The scratch lists are thread_local and reused, so nested records and
 * nested clones need lists of their own.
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

namespace engine::documents {
namespace {

// Scratch lists of field handles, one per nesting level, kept between clones.
thread_local std::deque<std::vector<FieldRef>> t_fieldBuffers;
// The number of buffers in use, which is also the index of the next free one.
thread_local size_t t_fieldDepth = 0;

// Lends out the list of the current nesting level until destruction, so buffers must end in the
// reverse order of their creation. The pool is a deque because emplace_back there does not move
// the lists that outer levels point to.
struct FieldBuffer {
    FieldBuffer() {
        if (t_fieldDepth == t_fieldBuffers.size()) t_fieldBuffers.emplace_back();
        list = &t_fieldBuffers[t_fieldDepth++];
        list->clear();
    }
    ~FieldBuffer() { --t_fieldDepth; }
    FieldBuffer(const FieldBuffer&) = delete;
    FieldBuffer& operator=(const FieldBuffer&) = delete;
    std::vector<FieldRef>* list;
};

// Source objects of a cloned tree and their copies, sorted by source.
struct CloneMap {
    std::vector<std::pair<const Object*, Object*>> pairs;
    void Sort() {
        std::sort(pairs.begin(), pairs.end(), [](auto& a, auto& b) { return a.first < b.first; });
    }
    // Binary search, so Sort must have run after the last pair was added. Null means the object is
    // not part of the cloned tree.
    Object* Find(const Object* source) const {
        auto it = std::lower_bound(pairs.begin(), pairs.end(), source,
                                   [](const auto& p, const Object* s) { return p.first < s; });
        return it != pairs.end() && it->first == source ? it->second : nullptr;
    }
};

class FieldRecorder final : public FieldVisitor {
public:
    explicit FieldRecorder(std::vector<FieldRef>& out) : _out(out) {}
    void Visit(std::string_view, const FieldRef& field) override { _out.push_back(field); }

private:
    std::vector<FieldRef>& _out;
};

void CopyField(const FieldRef& dst, const FieldRef& src, const CloneMap& map);

// Pairs fields by position alone: the n-th field visited takes the n-th recorded handle, and names
// are ignored. Fields beyond the end of the record keep the value they have.
class FieldReplayer final : public FieldVisitor {
public:
    FieldReplayer(const std::vector<FieldRef>& source, const CloneMap& map) : _source(source), _map(map) {}
    void Visit(std::string_view, const FieldRef& field) override {
        if (_next < _source.size()) CopyField(field, _source[_next++], _map);
    }

private:
    const std::vector<FieldRef>& _source;
    const CloneMap& _map;
    size_t _next = 0;
};

void CopyField(const FieldRef& dst, const FieldRef& src, const CloneMap& map) {
    const FieldKind kind = dst.Kind();
    if (kind != src.Kind()) return;  // a Describe that changes with the values: nothing safe to copy
    switch (kind) {
        case FieldKind::Int:
        case FieldKind::Enum:
            dst.ops->setInt(dst.ptr, src.ops->getInt(src.ptr));
            break;
        case FieldKind::Float:
            dst.ops->setFloat(dst.ptr, src.ops->getFloat(src.ptr));
            break;
        case FieldKind::Bool:
            dst.As<bool>() = src.As<bool>();
            break;
        case FieldKind::String:
        case FieldKind::Asset:
            dst.As<std::string>() = src.As<std::string>();
            break;
        case FieldKind::Vec2:
            dst.As<Vec2>() = src.As<Vec2>();
            break;
        case FieldKind::Vec3:
            dst.As<Vec3>() = src.As<Vec3>();
            break;
        case FieldKind::Color:
            dst.As<Color>() = src.As<Color>();
            break;
        // Resized first, so that each Element(i) exists in the copy before it is written; an empty
        // source list empties the copy's.
        case FieldKind::List: {
            const size_t n = src.ops->size(src.ptr);
            dst.ops->resize(dst.ptr, n);
            for (size_t i = 0; i < n; ++i) CopyField(dst.Element(i), src.Element(i), map);
            break;
        }
        // A record starts a further describe pass while the outer list is still being replayed,
        // hence a buffer of the next level.
        case FieldKind::Record: {
            FieldBuffer buffer;
            FieldRecorder rec(*buffer.list);
            src.ops->describe(src.ptr, rec);
            FieldReplayer rep(*buffer.list, map);
            dst.ops->describe(dst.ptr, rep);
            break;
        }
        case FieldKind::NodeRef: {
            const Ref<Node>& s = src.As<Ref<Node>>();
            Node* target = s.Get();
            if (!target) {
                dst.As<Ref<Node>>() = s;  // unset or gone: stays so
                break;
            }
            // A target outside the tree has no pair and is kept, so the copy refers to the same
            // outside node as the source.
            if (Object* copy = map.Find(target)) target = static_cast<Node*>(copy);
            dst.As<Ref<Node>>() = Ref<Node>(target);
            break;
        }
        case FieldKind::ComponentRef: {
            Component* target = src.ops->getComponent(src.ptr);
            if (target)
                if (Object* copy = map.Find(target)) target = static_cast<Component*>(copy);
            dst.ops->setComponent(dst.ptr, target);
            break;
        }
    }
}

void CopyComponentFields(const TypeInfo& type, const Component& src, Component& dst, const CloneMap& map) {
    FieldBuffer buffer;
    FieldRecorder rec(*buffer.list);
    // The cast is needed because Describe takes a mutable component; the recorder merely stores
    // handles, and CopyField reads through them.
    type.Describe(const_cast<Component&>(src), rec);
    FieldReplayer rep(*buffer.list, map);
    type.Describe(dst, rep);
}

std::string NodePathOf(const Node& n) {
    std::string path = n.Name();
    for (const Node* p = n.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

// Runs over the whole tree before CloneTree creates anything, so a refusal leaves no half-made
// copy. It skips the same parts as CopyStructure, which can therefore use the result of FindFor
// without a null check.
bool CheckCloneable(const Node& n, const TypeRegistry& reg, std::string* error) {
    for (auto& c : n.Components()) {
        if (c->IsDestroyRequested()) continue;
        if (!reg.FindFor(*c)) {
            if (error)
                *error = "cannot clone " + Quoted(NodePathOf(n)) + ": its component class " +
                         DemangledTypeName(typeid(*c)) + " is not registered";
            return false;
        }
    }
    for (size_t i = 0; i < n.ChildCount(); ++i)
        if (!n.Child(i)->IsDestroyRequested() && !CheckCloneable(*n.Child(i), reg, error)) return false;
    return true;
}

struct CloneWork {
    struct ComponentPair {
        const TypeInfo* type;
        const Component* src;
        Component* dst;
    };
    CloneMap map;
    std::vector<ComponentPair> components;
};
thread_local CloneWork t_clone;

// The first pass, parents before children. Fields wait for the second, because a reference may
// lead to a node that has no copy yet.
void CopyStructure(const Node& src, Node& dst, const TypeRegistry& reg, CloneWork& work) {
    dst.SetLayer(src.Layer());
    dst.SetLocalPosition(src.LocalPosition());
    dst.SetLocalRotation(src.LocalRotation());
    dst.SetLocalScale(src.LocalScale());
    work.map.pairs.emplace_back(&src, &dst);
    for (auto& c : src.Components()) {
        if (c->IsDestroyRequested()) continue;
        const TypeInfo* type = reg.FindFor(*c);
        Component* copy = type->AddTo(&dst);
        copy->SetEnabled(c->Enabled());
        work.map.pairs.emplace_back(c.get(), copy);
        work.components.push_back({type, c.get(), copy});
    }
    for (size_t i = 0; i < src.ChildCount(); ++i) {
        const Node& sc = *src.Child(i);
        if (sc.IsDestroyRequested()) continue;
        Node* dc = Node::Create(sc.Name(), &dst);
        dc->SetActive(sc.ActiveSelf());  // under an inactive root: no hook runs yet
        CopyStructure(sc, *dc, reg, work);
    }
}

}  // namespace

Node* CloneTree(const Node& source, Scene* scene, Node* parent, bool active, std::string* error) {
    const TypeRegistry& reg = TypeRegistry::Global();
    if (!CheckCloneable(source, reg, error)) return nullptr;
    Node* root = parent
                     ? Node::Create(source.Name(), parent)
                     : (scene ? Node::CreateIn(scene, source.Name()) : Node::Create(source.Name(), nullptr));
    if (!root) {
        if (error) *error = "cannot clone " + Quoted(source.Name()) + ": there is no scene to put it in";
        return nullptr;
    }
    // Inactive until the fields are in; the source's own active flag is not carried over, as
    // `active` decides at the end.
    root->SetActive(false);
    // Clones can nest (a creation hook that clones): each level has its own lists.
    CloneWork local;
    // The shared lists are free when both are empty; if a clone is already filling them, this one
    // works in `local`.
    const bool outer = t_clone.map.pairs.empty() && t_clone.components.empty();
    CloneWork& work = outer ? t_clone : local;
    CopyStructure(source, *root, reg, work);
    work.map.Sort();
    for (auto& p : work.components) CopyComponentFields(*p.type, *p.src, *p.dst, work.map);
    // Emptied before activation, as a hook run there may clone again and can then take the shared
    // lists. clear() keeps the vectors' capacity for the next clone.
    work.map.pairs.clear();
    work.components.clear();
    if (active) root->SetActive(true);
    return root;
}

}  // namespace engine::documents
