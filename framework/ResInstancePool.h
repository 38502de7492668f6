#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace Orlenta {

// The resource manager's pool of instances, by the address they were made
// from. Pooled instances wait under an inactive holder node "InstancePool"
// that survives scene changes.
class ResInstancePool {
public:
    static inline const std::string PoolName = "InstancePool";

    ResInstancePool();
    ~ResInstancePool();
    ResInstancePool(const ResInstancePool&) = delete;
    ResInstancePool& operator=(const ResInstancePool&) = delete;

    // The most recently pooled instance of `path`, taken from the holder (it
    // gets no parent); none when there is none.
    engine::Node* Fetch(const std::string& path);
    // Keeps `go` under the holder for `path`; with forceDestroy destroys it
    // and takes one reference from `path` instead.
    void Recycle(const std::string& path, engine::Node* go, bool forceDestroy);
    // Destroys every pooled instance, taking one reference from its address each.
    void Clear();

    // The holder (made again if its engine went away).
    engine::Node* Holder();
    size_t PooledCount(const std::string& path) const;

private:
    engine::Ref<engine::Node> _transParent;
    std::unordered_map<std::string, std::vector<engine::Ref<engine::Node>>> _pool;
};

}  // namespace Orlenta
