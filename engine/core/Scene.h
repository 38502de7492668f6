#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

// A loaded scene: a named list of root nodes.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& Name() const { return _name; }
    size_t RootCount() const { return _roots.size(); }
    Node* Root(size_t i) const { return i < _roots.size() ? _roots[i].get() : nullptr; }
    bool IsLoaded() const { return _loaded; }

    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (auto& r : _roots)
            if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    Node* FindNode(std::string_view path) const;

private:
    friend class Node;
    friend class SceneManager;
    friend class Engine;
    std::string _name;
    std::vector<std::unique_ptr<Node>> _roots;
    bool _loaded = true;
};

// The loaded scenes, the active one and the scene that holds the nodes kept
// across scene changes.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    Scene* ActiveScene() const { return _active; }
    void SetActiveScene(Scene* scene);
    // The scene of nodes that survive scene changes.
    Scene* PersistentScene() const { return _persistent.get(); }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }

    // Adds an empty scene; the first one becomes active.
    Scene* CreateScene(std::string name);
    // Adds a scene built elsewhere (a loaded document) and makes it active
    // when `activate` is true.
    Scene* AddScene(std::unique_ptr<Scene> scene, bool activate);
    // Destroys a scene and everything in it (hooks run at once).
    void UnloadScene(Scene* scene);
    // Unloads every scene but the persistent one.
    void UnloadAll();
    Scene* FindScene(std::string_view name) const;

    // Marks a root node (or the root of a node's tree) to survive scene changes.
    void KeepAcrossScenes(Node* node);

    // First component of class T in the loaded scenes, persistent one included.
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (auto& s : _scenes)
            if (auto* t = s->FindComponent<T>(includeInactive)) return t;
        return _persistent->FindComponent<T>(includeInactive);
    }
    template <class F>
    void WalkAll(F&& f) const {
        for (auto& s : _scenes)
            for (auto& r : s->_roots) r->Walk(f);
        for (auto& r : _persistent->_roots) r->Walk(f);
    }

private:
    void DestroySceneNow(Scene* scene);
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
};

void KeepAcrossScenes(Node* node);

}  // namespace engine
