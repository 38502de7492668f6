/*
 * Looks up nodes by path and creates, unloads and searches scenes, which own their root nodes
 * through unique pointers. Unloading destroys the roots before the scene itself is erased. The
 * persistent scene sits outside the regular list, so UnloadAll does not reach it.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}
Scene::~Scene() = default;

// Matches the first path segment against the roots and hands the rest to Node::Find: "UI/Menu"
// looks for "Menu" under "UI". If that fails, the search goes on to the next root of the same
// name.
Node* Scene::FindNode(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto& r : _roots) {
        if (r->Name() != head || r->IsDestroyRequested()) continue;
        if (slash == std::string_view::npos) return r.get();
        if (Node* n = r->Find(path.substr(slash + 1))) return n;
    }
    return nullptr;
}

SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::SetActiveScene(Scene* scene) {
    _active = scene;
}

Scene* SceneManager::CreateScene(std::string name) {
    return AddScene(std::make_unique<Scene>(std::move(name)), !_active);
}

Scene* SceneManager::AddScene(std::unique_ptr<Scene> scene, bool activate) {
    Scene* raw = scene.get();
    _scenes.push_back(std::move(scene));
    if (activate || !_active) _active = raw;
    return raw;
}

void SceneManager::UnloadScene(Scene* scene) {
    if (!scene || scene == _persistent.get()) return;
    DestroySceneNow(scene);
    for (auto it = _scenes.begin(); it != _scenes.end(); ++it)
        if (it->get() == scene) {
            _scenes.erase(it);
            break;
        }
    if (_active == scene) _active = _scenes.empty() ? nullptr : _scenes.front().get();
}

void SceneManager::UnloadAll() {
    while (!_scenes.empty()) UnloadScene(_scenes.back().get());
}

void SceneManager::DestroySceneNow(Scene* scene) {
    scene->_loaded = false;
    Engine* e = Engine::Current();
    // Roots are destroyed last first; hooks may still look at the scene.
    while (!scene->_roots.empty()) {
        // The loop ends only once _roots is empty, so it relies on DestroyNow taking the root out
        // of the list.
        Node* r = scene->_roots.back().get();
        if (e) {
            e->DestroyNow(r);
        } else {
            scene->_roots.pop_back();
        }
    }
}

Scene* SceneManager::FindScene(std::string_view name) const {
    for (auto& s : _scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

void SceneManager::KeepAcrossScenes(Node* node) {
    if (!node) return;
    Node* root = node->Root();
    if (root->GetScene() == _persistent.get()) return;
    Scene* from = root->GetScene();
    if (!from) return;
    for (auto it = from->_roots.begin(); it != from->_roots.end(); ++it) {
        if (it->get() == root) {
            // Ownership must leave the slot before the erase, or erasing it would delete the root
            // and its whole tree.
            auto owned = std::move(*it);
            from->_roots.erase(it);
            owned->SetSceneRecursive(_persistent.get());
            _persistent->_roots.push_back(std::move(owned));
            return;
        }
    }
}

void KeepAcrossScenes(Node* node) {
    if (auto* e = Engine::Current()) e->Scenes().KeepAcrossScenes(node);
}

}  // namespace engine
