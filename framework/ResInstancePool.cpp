/*
 * Parks idle nodes in one stack per address, under an inactive holder that is rebuilt when its
 * node is gone. Nodes come in through Recycle and leave through Fetch, newest first. A node lost
 * or destroyed here gives one reference back to ResourceManager, which may unload the address; a
 * node fetched alive gives none back.
 */
#include "framework/ResInstancePool.h"

#include "engine/core/Scene.h"
#include "framework/ResourceManager.h"

namespace Orlenta {

ResInstancePool::ResInstancePool() {
    Holder();
}

ResInstancePool::~ResInstancePool() = default;

engine::Node* ResInstancePool::Holder() {
    if (engine::Node* h = _transParent.Get()) return h;
    engine::Node* holder = engine::Node::Create(PoolName);
    if (!holder) return nullptr;
    holder->SetActive(false);
    engine::KeepAcrossScenes(holder);
    _transParent = holder;
    return holder;
}

engine::Node* ResInstancePool::Fetch(const std::string& path) {
    auto it = _pool.find(path);
    if (it == _pool.end()) return nullptr;
    auto& stack = it->second;
    // With A, B, C stacked and C destroyed meanwhile, C is dropped with one ReleaseRef, B is
    // returned and A stays.
    while (!stack.empty()) {
        engine::Node* go = stack.back().Get();
        stack.pop_back();
        // Destroyed while pooled: its reference goes back with it.
        if (!go || go->IsDestroyRequested()) {
            ResourceManager::Instance()->ReleaseRef(path);
            continue;
        }
        go->SetParent(nullptr, true);
        return go;
    }
    return nullptr;
}

void ResInstancePool::Recycle(const std::string& path, engine::Node* go, bool forceDestroy) {
    if (!go) return;
    if (forceDestroy) {
        engine::Destroy(go);
        ResourceManager::Instance()->ReleaseRef(path);
        return;
    }
    _pool[path].emplace_back(go);
    if (engine::Node* holder = Holder()) go->SetParent(holder, true);
}

void ResInstancePool::Clear() {
    // Emptied before the loop, so code reached from Destroy or ReleaseRef sees no half-cleared
    // pool. Nodes already gone still give back their reference.
    auto pool = std::move(_pool);
    _pool.clear();
    for (auto& [path, stack] : pool) {
        for (auto& ref : stack) {
            engine::Node* go = ref.Get();
            if (go && !go->IsDestroyRequested()) engine::Destroy(go);
            ResourceManager::Instance()->ReleaseRef(path);
        }
    }
}

size_t ResInstancePool::PooledCount(const std::string& path) const {
    auto it = _pool.find(path);
    if (it == _pool.end()) return 0;
    size_t n = 0;
    for (const auto& ref : it->second)
        if (ref.Get()) ++n;
    return n;
}

}  // namespace Orlenta
