#include "engine/render/Drawable.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/render/SortingLayers.h"

namespace engine {

int Drawable::SortingLayerIndex() const {
    const uint64_t version = SortingLayers::Version();
    if (version != _cachedLayerVersion || sortingLayerName != _cachedLayerName) {
        _cachedLayerName = sortingLayerName;
        _cachedLayerVersion = version;
        _cachedLayerIndex = SortingLayers::IndexOf(sortingLayerName);
        if (!SortingLayers::Contains(sortingLayerName))
            Log::Warning("Unknown sorting layer '" + sortingLayerName + "'; drawn on Default");
    }
    return _cachedLayerIndex;
}

namespace {

// The place of a component in tree order, as a list of indices from the top.
std::vector<int> TreePath(const Drawable& d) {
    std::vector<int> path;
    const Node* node = d.GetNode();
    if (!node) return path;
    const auto& comps = node->Components();
    for (size_t i = 0; i < comps.size(); ++i)
        if (comps[i].get() == &d) path.push_back(static_cast<int>(i));
    path.push_back(-1);  // a node's components come before its children
    const Node* n = node;
    for (; n->Parent(); n = n->Parent()) path.push_back(n->SiblingIndex());
    const Scene* scene = n->GetScene();
    int root = 0, sceneIndex = 1 << 20;
    if (scene)
        for (size_t i = 0; i < scene->RootCount(); ++i)
            if (scene->Root(i) == n) root = static_cast<int>(i);
    if (Engine* e = Engine::Current()) {
        const auto& scenes = e->Scenes().Scenes();
        for (size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i].get() == scene) sceneIndex = static_cast<int>(i);
    }
    path.push_back(root);
    path.push_back(sceneIndex);
    return {path.rbegin(), path.rend()};
}

}  // namespace

bool DrawsBefore(const Drawable& a, const Drawable& b) {
    const int la = a.SortingLayerIndex(), lb = b.SortingLayerIndex();
    if (la != lb) return la < lb;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    // Paths end in [-1, component]: a node's own components sort before its
    // children (whose paths continue with sibling indices >= 0).
    return TreePath(a) < TreePath(b);
}

}  // namespace engine
