#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "framework/Singleton.h"

namespace engine {
class Node;
}

namespace Chaatara::Game {

class Customer;

// Keeps the customers who left, by kind, for the next arrivals.
class CustomerPoolManager : public Orlenta::SingletonDestroyMono<CustomerPoolManager> {
public:
    // A pooled customer of kind `id`, or a new one from its template; under
    // `parent` at local position zero when a parent is given. Null (with an
    // error line) when the template cannot be made.
    Customer* Get(int32_t id, engine::Node* parent);
    void Recycle(Customer* customer);
    size_t PooledCount(int32_t id) const;

private:
    std::unordered_map<int32_t, std::vector<engine::Ref<Customer>>> _pool;
};

}  // namespace Chaatara::Game
