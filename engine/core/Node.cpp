/*
 * Keeps the scene tree: ownership of nodes, activation of their components, and transforms that
 * are worked out on demand. A node is owned by its parent's child list or by its scene's root
 * list, and moving it hands that ownership over. Changes to activity, whether by flag or by a new
 * parent, end in PropagateActivation, which runs component hooks down the subtree. Setters only
 * store local values and mark the subtree dirty; the world matrix is rebuilt at the next read.
 * Hooks can call back into the tree, so state is recorded before each hook and checked again after
 * it.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"

namespace engine {

Node::Node(std::string name) : _name(std::move(name)) {}

// Components go before children, so a component's destructor still runs while the child nodes
// exist.
Node::~Node() {
    // Children and components go with the node; their destroy hooks ran before.
    _components.clear();
    _children.clear();
}

// Without a parent the node becomes a root of the active scene, or of the persistent scene when
// none is active. With no current engine the scene stays null and the result is null.
Node* Node::Create(std::string name, Node* parent) {
    if (parent) {
        std::unique_ptr<Node> n(new Node(std::move(name)));
        Node* raw = n.get();
        raw->_parent = parent;
        raw->_scene = parent->_scene;
        parent->_children.push_back(std::move(n));
        return raw;
    }
    Scene* scene = nullptr;
    if (auto* e = Engine::Current()) {
        scene = e->Scenes().ActiveScene();
        if (!scene) scene = e->Scenes().PersistentScene();
    }
    return CreateIn(scene, std::move(name));
}

Node* Node::CreateIn(Scene* scene, std::string name) {
    std::unique_ptr<Node> n(new Node(std::move(name)));
    Node* raw = n.get();
    raw->_scene = scene;
    if (scene) {
        scene->_roots.push_back(std::move(n));
    } else {
        // Without an engine there is nowhere to keep a node.
        Log::Error("Node::Create without a scene");
        // The unique_ptr still owns the node here, so returning frees it.
        return nullptr;
    }
    return raw;
}

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->_parent)
        if (!n->_activeSelf) return false;
    return true;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    const bool was = ActiveInHierarchy();
    _activeSelf = active;
    const bool now = ActiveInHierarchy();
    // Under an inactive ancestor both values are false: only the flag is stored, and it takes
    // effect when the ancestor is activated.
    if (was != now) PropagateActivation(now);
}

// Runs a node's own components before its children, and skips children whose own flag is off.
// Loops go by index because a hook may add components or children, which could invalidate
// iterators.
void Node::PropagateActivation(bool nowActive) {
    Engine* engine = Engine::Current();
    if (nowActive) {
        for (size_t i = 0; i < _components.size(); ++i) {
            if (!ActiveInHierarchy()) return;  // a hook switched the node off again
            Component* c = _components[i].get();
            if (c->IsDestroyRequested()) continue;
            if (!c->_created) {
                // Set before the hook so that a nested activation started from OnCreate cannot
                // create the component twice. Creation happens even for a disabled component; only
                // OnEnable is held back.
                c->_created = true;
                if (engine) engine->RegisterComponent(c);
                c->OnCreate();
                if (!ActiveInHierarchy()) return;
            }
            if (c->_enabled && !c->_enableHookRan && !c->IsDestroyRequested()) {
                c->_enableHookRan = true;
                c->OnEnable();
                // A component that has already started is not queued again when its node is
                // reactivated.
                if (!c->_started && engine) engine->QueueStart(c);
            }
        }
        for (size_t i = 0; i < _children.size(); ++i)
            if (_children[i]->_activeSelf && ActiveInHierarchy()) _children[i]->PropagateActivation(true);
    } else {
        for (size_t i = 0; i < _components.size(); ++i) {
            Component* c = _components[i].get();
            // OnDisable runs only as the partner of an earlier OnEnable, while routines are
            // stopped either way.
            if (c->_enableHookRan) {
                c->_enableHookRan = false;
                c->OnDisable();
            }
            c->StopAllRoutines();
        }
        for (size_t i = 0; i < _children.size(); ++i)
            if (_children[i]->_activeSelf) _children[i]->PropagateActivation(false);
    }
}

void Node::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->_node = this;
    _components.push_back(std::move(c));
    // On an inactive node the component is just stored; PropagateActivation creates it once the
    // node becomes active.
    if (!ActiveInHierarchy()) return;
    Engine* engine = Engine::Current();
    raw->_created = true;
    if (engine) engine->RegisterComponent(raw);
    raw->OnCreate();
    // OnCreate may have switched the node off, asked for destruction, or toggled the node so that
    // the enable hook has already run, so each condition is tested after it.
    if (raw->_enabled && !raw->_enableHookRan && ActiveInHierarchy() && !raw->IsDestroyRequested()) {
        raw->_enableHookRan = true;
        raw->OnEnable();
        if (engine) engine->QueueStart(raw);
    }
}

// Hands ownership to the caller but leaves _parent and _scene as they were; the caller must set
// them and put the node in a new list. The pointer is moved out before the erase, which would
// otherwise destroy the node.
std::unique_ptr<Node> Node::DetachFromParent() {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<Node> self = std::move(*it);
            list.erase(it);
            return self;
        }
    }
    return nullptr;
}

void Node::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& c : _children) c->SetSceneRecursive(scene);
}

// A node counts as a child of itself, which lets SetParent refuse both itself and its descendants
// with one test.
bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->_parent)
        if (n == ancestor) return true;
    return false;
}

Node* Node::Root() {
    Node* n = this;
    while (n->_parent) n = n->_parent;
    return n;
}

void Node::SetParent(Node* parent, bool keepWorld) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Node::SetParent: a node cannot be placed under itself 【" + _name + "】");
        return;
    }
    if (!parent && !_scene) return;
    // World values come from the old parent chain, so they are read before the links change.
    const Vec3 worldPos = Position();
    const float worldRot = Rotation();
    const Vec3 worldScale = LossyScale();
    const bool was = ActiveInHierarchy();

    std::unique_ptr<Node> self = DetachFromParent();
    if (!self) return;
    if (parent) {
        _parent = parent;
        parent->_children.push_back(std::move(self));
        if (parent->_scene != _scene) SetSceneRecursive(parent->_scene);
    } else {
        _parent = nullptr;
        _scene->_roots.push_back(std::move(self));
    }
    // Without keepWorld the local values stay as they are and the node moves with its new parent's
    // space.
    if (keepWorld) {
        if (_parent) {
            const Vec2 lp = _parent->WorldToLocal(worldPos.XY());
            const Vec3 ps = _parent->LossyScale();
            _localPosition = {lp.x, lp.y, worldPos.z - _parent->Position().z};
            _localRotation = worldRot - _parent->Rotation();
            // A parent scale of 0 cannot be divided out, so the local scale becomes 0 on that
            // axis. Otherwise world scale 3 under a parent scale of 2 gives 1.5.
            _localScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                           ps.z != 0 ? worldScale.z / ps.z : 0};
        } else {
            _localPosition = worldPos;
            _localRotation = worldRot;
            _localScale = worldScale;
        }
    }
    _worldDirty = false;  // force the walk below
    MarkTransformDirty();
    const bool now = ActiveInHierarchy();
    // Hooks run last, when the links, scene and transform already describe the new place.
    if (was != now) PropagateActivation(now);
}

int Node::SiblingIndex() const {
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    auto& list = _parent ? _parent->_children : _scene->_roots;
    const int current = SiblingIndex();
    if (current < 0) return;
    // Clamping lets SetAsLastSibling pass a huge index. The index is the final position: moving A
    // to 2 in A, B, C, D gives B, C, A, D.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == current) return;
    auto self = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
}

// Each part picks the first child with that name, active or not. An empty path returns this node,
// and a missing part ends the search with null.
Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty() && n) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& c : n->_children)
            if (c->_name == part) {
                next = c.get();
                break;
            }
        n = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(n);
}

// The version rises once per change from clean to dirty, so several setters in a row without a
// read between them count once.
void Node::MarkTransformDirty() {
    // A dirty node has dirty descendants (a clean child needs a clean parent).
    if (_worldDirty) return;
    _worldDirty = true;
    ++_transformVersion;
    for (auto& c : _children) c->MarkTransformDirty();
}

void Node::SetLocalPosition(Vec3 p) {
    _localPosition = p;
    MarkTransformDirty();
}
void Node::SetLocalRotation(float degrees) {
    _localRotation = degrees;
    MarkTransformDirty();
}
void Node::SetLocalScale(Vec3 s) {
    _localScale = s;
    MarkTransformDirty();
}

const Affine2D& Node::LocalToWorld() const {
    if (_worldDirty) {
        const Affine2D local = Affine2D::Compose(_localPosition.XY(), _localRotation, _localScale.XY());
        // Reading the parent's matrix cleans the parent first, which keeps the rule that a clean
        // node has no dirty ancestor.
        _world = _parent ? _parent->LocalToWorld() * local : local;
        _worldDirty = false;
    }
    return _world;
}

Vec3 Node::Position() const {
    const Affine2D& m = LocalToWorld();
    // Depth is a plain sum up the chain, untouched by scale or rotation.
    const float z = _parent ? _parent->Position().z + _localPosition.z : _localPosition.z;
    return {m.tx, m.ty, z};
}

void Node::SetPosition(Vec3 world) {
    if (_parent) {
        // Under a parent at (10, 0) with scale 2, world (14, 0) is stored as local (2, 0).
        const Vec2 lp = _parent->WorldToLocal(world.XY());
        _localPosition = {lp.x, lp.y, world.z - _parent->Position().z};
    } else {
        _localPosition = world;
    }
    MarkTransformDirty();
}

// Angles are added up the chain and not wrapped: 270 under 180 reads as 450.
float Node::Rotation() const {
    return _parent ? _parent->Rotation() + _localRotation : _localRotation;
}

void Node::SetRotation(float worldDegrees) {
    _localRotation = _parent ? worldDegrees - _parent->Rotation() : worldDegrees;
    MarkTransformDirty();
}

// Multiplies scales axis by axis and ignores rotations between levels, so it need not match the
// world matrix.
Vec3 Node::LossyScale() const {
    if (!_parent) return _localScale;
    const Vec3 p = _parent->LossyScale();
    return {p.x * _localScale.x, p.y * _localScale.y, p.z * _localScale.z};
}

void Node::SendMessage(std::string_view name, const std::any& arg) {
    for (size_t i = 0; i < _components.size(); ++i) {
        Component* c = _components[i].get();
        // Components that were never created, because their node has not been active yet, get no
        // messages; created ones still do while the node is inactive.
        if (c->_created && !c->IsDestroyRequested()) c->OnMessage(name, arg);
    }
}

void Node::SendMessageUpwards(std::string_view name, const std::any& arg) {
    // The parent is read after the handlers have run, so a handler that moves the node changes the
    // rest of the route.
    for (Node* n = this; n; n = n->_parent) n->SendMessage(name, arg);
}

}  // namespace engine
