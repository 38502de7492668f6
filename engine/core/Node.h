#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Scene;

// A node of a scene tree: name, active flag, render layer, transform,
// components and children. Nodes own their children and components.
class Node final : public Object {
public:
    // Creates a node under `parent`, or as a root of the active scene.
    static Node* Create(std::string name, Node* parent = nullptr);
    // Creates a root node of a given scene.
    static Node* CreateIn(Scene* scene, std::string name);
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Activity.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    int32_t Layer() const { return _layer; }
    void SetLayer(int32_t layer) { _layer = layer; }

    Scene* GetScene() const { return _scene; }

    // Hierarchy.
    Node* Parent() const { return _parent; }
    // Moves the node under `parent` (null: a root of its scene), keeping its
    // world position, rotation and scale when `keepWorld` is true.
    void SetParent(Node* parent, bool keepWorld = true);
    size_t ChildCount() const { return _children.size(); }
    Node* Child(size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Finds a descendant by a "a/b/c" path of child names.
    Node* Find(std::string_view path) const;
    bool IsChildOf(const Node* ancestor) const;
    // The root of this node's tree.
    Node* Root();

    // Transform, local to the parent.
    const Vec3& LocalPosition() const { return _localPosition; }
    float LocalRotation() const { return _localRotation; }  // degrees about z
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec3 s);
    // World space.
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;
    const Affine2D& LocalToWorld() const;
    Vec2 WorldToLocal(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
    Vec2 LocalToWorldPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    // Raised whenever the world transform of this node may have changed.
    uint64_t TransformVersion() const { return _transformVersion; }

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (IsDestroyRequested() || (!includeInactive && !ActiveInHierarchy())) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : _children)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    // Hierarchy order: this node's components, then each child's subtree.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (IsDestroyRequested() || (!includeInactive && !ActiveInHierarchy())) return;
        GetComponents<T>(out);
        for (auto& ch : _children) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->_parent)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Calls OnMessage(name, arg) on every component of this node / of this
    // node and its parents.
    void SendMessage(std::string_view name, const std::any& arg = {});
    void SendMessageUpwards(std::string_view name, const std::any& arg = {});

    // Visits this node and every descendant, depth first, in sibling order.
    template <class F>
    void Walk(F&& f, bool includeInactive = true) {
        if (!includeInactive && !_activeSelf) return;
        f(this);
        for (size_t i = 0; i < _children.size(); ++i) _children[i]->Walk(f, includeInactive);
    }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend class Component;
    Node(std::string name);
    void AttachComponent(std::unique_ptr<Component> c);
    void MarkTransformDirty();
    void SetSceneRecursive(Scene* scene);
    // Runs creation and enable hooks when the node became active in hierarchy,
    // disable hooks when it stopped being.
    void PropagateActivation(bool nowActive);
    std::unique_ptr<Node> DetachFromParent();

    std::string _name;
    bool _activeSelf = true;
    int32_t _layer = 0;
    Scene* _scene = nullptr;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _localPosition{};
    float _localRotation = 0;
    Vec3 _localScale{1, 1, 1};
    mutable Affine2D _world{};
    mutable bool _worldDirty = true;
    uint64_t _transformVersion = 0;
};

}  // namespace engine
