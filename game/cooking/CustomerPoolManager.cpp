/*
 * Lends out customer figures and takes them back, so that one who left can serve a later visit
 * instead of being built again. Each kind has its own stack, with the last one returned going out
 * first, and a template is instantiated only when the stack yields no living figure. Get only
 * wakes a figure; starting the visit with Init and Enter is up to the caller.
 */
#include "game/cooking/CustomerPoolManager.h"

#include "engine/core/Node.h"
#include "framework/AAPath.h"
#include "framework/GameLogger.h"
#include "framework/ResourceManager.h"
#include "game/cooking/Customer.h"
#include "game/cooking/CustomerManager.h"

namespace Chaatara::Game {

Customer* CustomerPoolManager::Get(int32_t id, engine::Node* parent) {
    std::vector<engine::Ref<Customer>>& stack = _pool[id];
    while (!stack.empty()) {
        Customer* customer = stack.back().Get();
        stack.pop_back();
        // The customer behind this reference no longer exists; its entry is already popped, so the
        // search goes on with the next.
        if (!customer) continue;
        engine::Node* node = customer->GetNode();
        node->SetActive(true);
        // Without a parent a reused figure stays under the pool's node until the caller moves it.
        if (parent) {
            node->SetParent(parent, false);
            node->SetLocalPosition(engine::Vec3{0, 0, 0});
        }
        return customer;
    }
    std::string name = "NPC1";
    if (CustomerManager* manager = CustomerManager::Instance()) name = manager->GetCustomerAssetName(id);
    const std::optional<std::string> path = Orlenta::AAPathPrefix::CustomerTemplate(name);
    if (!path) return nullptr;
    engine::Node* node = Orlenta::ResourceManager::Instance()->Instantiate(*path, parent, true);
    if (!node) {
        Orlenta::GameLogger::LogError("[Customer]: cannot make customer {0} from {1}", id, *path);
        return nullptr;
    }
    node->SetLocalPosition(engine::Vec3{0, 0, 0});
    Customer* customer = node->GetComponent<Customer>();
    if (!customer) Orlenta::GameLogger::LogError("[Customer]: template {0} has no Customer", *path);
    return customer;
}

// To be called once per visit: a second call would file the same figure twice and lend it to two
// visits.
void CustomerPoolManager::Recycle(Customer* customer) {
    if (!customer) return;
    engine::Node* node = customer->GetNode();
    customer->MarkPooled();
    node->SetParent(GetNode(), true);
    node->SetActive(false);
    // Filed under the id set in the template, not the one Get was asked for. A figure made from
    // "NPC1" for an unknown id therefore goes back to the stack of its own id.
    _pool[customer->id].push_back(engine::Ref<Customer>(customer));
}

size_t CustomerPoolManager::PooledCount(int32_t id) const {
    auto it = _pool.find(id);
    return it == _pool.end() ? 0 : it->second.size();
}

}  // namespace Chaatara::Game
