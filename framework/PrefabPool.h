#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace Orlenta {

// A pool of instances of one template: list items, fly effects, ingredients.
// Named pools are registered and found again by name.
class PrefabPool {
public:
    // Absent template: none. A registered pool of that name is returned as it
    // is; otherwise a new pool (registered when it has a name).
    static std::shared_ptr<PrefabPool> Create(std::shared_ptr<engine::TemplateAsset> prefab,
                                              const std::string& poolName = {});
    // A pool of clones of a live node (through the registry's clone function).
    static std::shared_ptr<PrefabPool> Create(engine::Node* prefab, const std::string& poolName = {});
    // The registered pool of that name; none for an empty or unknown name.
    static std::shared_ptr<PrefabPool> Get(const std::string& poolName);

    void Init(const std::string& poolName, std::shared_ptr<engine::TemplateAsset> prefab);
    // The first idle instance or a new one, under `parent` at zero local
    // position, no rotation, scale one, shown, as the parent's last child.
    engine::Node* Get(engine::Node* parent);
    // Hides `go` and makes it idle; it stays under its parent. An object
    // already idle in this pool is refused with one error line (taking it in
    // twice would hand it out twice); false then and for none.
    bool Recycle(engine::Node* go);
    // Whether `go` waits idle in this pool.
    bool IsIdle(const engine::Node* go) const;
    // Hides every instance in use and makes them idle, in use order.
    void RecycleUseList();
    // Destroys every instance, unregisters the pool and drops its template.
    void Destroy();

    const std::shared_ptr<engine::TemplateAsset>& Prefab() const { return _prefab; }
    const std::vector<engine::Ref<engine::Node>>& UseList() const { return _useList; }
    size_t IdleCount() const { return _pool.size(); }
    const std::string& Name() const { return _poolName; }

private:
    static inline std::unordered_map<std::string, std::shared_ptr<PrefabPool>> s_Pools;
    std::string _poolName;
    std::shared_ptr<engine::TemplateAsset> _prefab;
    std::vector<engine::Ref<engine::Node>> _pool;
    std::vector<engine::Ref<engine::Node>> _useList;
};

}  // namespace Orlenta
