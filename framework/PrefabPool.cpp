/*
 * Reuses node instances: Get moves one from the idle list to the in-use list, creating it when
 * none is idle, and Recycle or RecycleUseList hides it and moves it back. Both lists hold
 * references whose node may be gone, so they are checked before use. The static registry shares
 * ownership of the named pools Create makes, which keeps them alive until Destroy; unnamed ones
 * last as long as their holders.
 */
#include "framework/PrefabPool.h"

#include <algorithm>

#include "engine/assets/NodeTemplate.h"
#include "framework/GameLogger.h"
#include "framework/Utility.h"

namespace Orlenta {

std::shared_ptr<PrefabPool> PrefabPool::Create(std::shared_ptr<engine::TemplateAsset> prefab,
                                               const std::string& poolName) {
    if (!prefab) return nullptr;
    // When the name is taken, the template passed in is ignored.
    if (!poolName.empty())
        if (auto it = s_Pools.find(poolName); it != s_Pools.end()) return it->second;
    auto pool = std::make_shared<PrefabPool>();
    pool->Init(poolName, std::move(prefab));
    if (!poolName.empty()) s_Pools.emplace(poolName, pool);
    return pool;
}

std::shared_ptr<PrefabPool> PrefabPool::Create(engine::Node* prefab, const std::string& poolName) {
    if (!prefab) return nullptr;
    return Create(std::make_shared<engine::NodeTemplate>(prefab), poolName);
}

std::shared_ptr<PrefabPool> PrefabPool::Get(const std::string& poolName) {
    if (poolName.empty()) return nullptr;
    auto it = s_Pools.find(poolName);
    return it == s_Pools.end() ? nullptr : it->second;
}

// Empties the lists without destroying the nodes and leaves the registry alone; registering is
// Create's part.
void PrefabPool::Init(const std::string& poolName, std::shared_ptr<engine::TemplateAsset> prefab) {
    _pool.clear();
    _useList.clear();
    _poolName = poolName;
    _prefab = std::move(prefab);
}

engine::Node* PrefabPool::Get(engine::Node* parent) {
    if (!_prefab) return nullptr;
    engine::Node* go = nullptr;
    // Idle nodes stay under their last parent and can be destroyed with it. With a dead entry
    // followed by a live one, the first pass discards the dead one and the second returns the live
    // one.
    while (!go && !_pool.empty()) {
        go = _pool.front().Get();
        _pool.erase(_pool.begin());
        // A node still waiting for its requested destruction must not be handed out.
        if (go && go->IsDestroyRequested()) go = nullptr;
    }
    if (!go) go = _prefab->Instantiate(parent);
    if (!go) return nullptr;
    GameObjectExtensions::SetParentEx(go, parent);
    go->SetActive(true);
    go->SetAsLastSibling();
    _useList.emplace_back(go);
    return go;
}

bool PrefabPool::IsIdle(const engine::Node* go) const {
    if (!go) return false;
    return std::any_of(_pool.begin(), _pool.end(), [go](const auto& r) { return r.Get() == go; });
}

bool PrefabPool::Recycle(engine::Node* go) {
    if (!go) return false;
    if (IsIdle(go)) {
        GameLogger::LogError("PrefabPool {0}: {1} is already in the pool", _poolName, go->Name());
        return false;
    }
    go->SetActive(false);
    _pool.emplace_back(go);
    auto it = std::find_if(_useList.begin(), _useList.end(), [go](const auto& r) { return r.Raw() == go; });
    // A node that is not in the in-use list is still taken in; there is just no entry to erase.
    if (it != _useList.end()) _useList.erase(it);
    return true;
}

void PrefabPool::RecycleUseList() {
    for (auto& ref : _useList) {
        if (engine::Node* go = ref.Get()) {
            go->SetActive(false);
            _pool.push_back(ref);
        }
    }
    _useList.clear();
}

void PrefabPool::Destroy() {
    for (auto& ref : _pool)
        if (engine::Node* go = ref.Get()) engine::Destroy(go);
    for (auto& ref : _useList)
        if (engine::Node* go = ref.Get()) engine::Destroy(go);
    _pool.clear();
    _useList.clear();
    if (!_poolName.empty()) {
        auto it = s_Pools.find(_poolName);
        // Another pool may hold this name, since Init sets it without registering; that one must
        // stay.
        if (it != s_Pools.end() && it->second.get() == this) {
            auto keep = std::move(it->second);  // this pool may be owned by the registry only
            s_Pools.erase(it);
            _prefab.reset();
            _poolName.clear();
            return;  // `keep` goes here; nothing touches this pool afterwards
        }
    }
    _prefab.reset();
    _poolName.clear();
}

}  // namespace Orlenta
