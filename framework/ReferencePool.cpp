/*
 * Stores idle objects in one ring buffer per class: Push writes behind the newest, Pop takes the
 * oldest at head, and both wrap around the end.
 */
#include "framework/ReferencePool.h"

#include "framework/GameLogger.h"

namespace Orlenta {

std::unordered_map<std::type_index, ReferencePool::Queue>& ReferencePool::Pools() {
    static std::unordered_map<std::type_index, Queue> pools;
    return pools;
}

void ReferencePool::ReportNull() {
    GameLogger::LogError("引用回收错误 ---> 对象为空！");
}

void ReferencePool::Queue::Push(std::unique_ptr<IReferenceRycle> p) {
    if (count == ring.size()) {
        std::vector<std::unique_ptr<IReferenceRycle>> grown(ring.empty() ? 16 : ring.size() * 2);
        // Unrolls the full ring so head can restart at 0: with 16 slots and head 5, slot 5 moves
        // to 0 and slot 4 to 15.
        for (size_t i = 0; i < count; ++i) grown[i] = std::move(ring[(head + i) % ring.size()]);
        ring = std::move(grown);
        head = 0;
    }
    ring[(head + count) % ring.size()] = std::move(p);
    ++count;
}

std::unique_ptr<IReferenceRycle> ReferencePool::Queue::Pop() {
    if (count == 0) return nullptr;
    auto p = std::move(ring[head]);
    head = (head + 1) % ring.size();
    --count;
    return p;
}

}  // namespace Orlenta
