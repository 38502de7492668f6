#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Orlenta {

// A poolable plain object; Clear() puts it back into its fresh state.
class IReferenceRycle {
public:
    virtual ~IReferenceRycle() = default;
    virtual void Clear() = 0;
};

// Recycles plain objects by class, first in first out.
class ReferencePool {
public:
    template <class T>
    static std::unique_ptr<T> Get() {
        static_assert(std::is_base_of_v<IReferenceRycle, T>);
        Queue& q = Pools()[std::type_index(typeid(T))];
        if (auto p = q.Pop()) return std::unique_ptr<T>(static_cast<T*>(p.release()));
        return std::make_unique<T>();
    }
    // Gives an object back (after Clear()). The object's own class decides
    // the queue.
    template <class T>
    static void Recycle(std::unique_ptr<T> target) {
        if (!target) {
            ReportNull();
            return;
        }
        target->Clear();
        IReferenceRycle& ref = *target;
        Pools()[std::type_index(typeid(ref))].Push(std::unique_ptr<IReferenceRycle>(target.release()));
    }
    static void Clear() { Pools().clear(); }
    template <class T>
    static size_t IdleCount() {
        auto& pools = Pools();
        auto it = pools.find(std::type_index(typeid(T)));
        return it == pools.end() ? 0 : it->second.count;
    }

private:
    // A ring of idle objects; grows, never shrinks, allocates nothing once warm.
    struct Queue {
        std::vector<std::unique_ptr<IReferenceRycle>> ring;
        size_t head = 0, count = 0;
        void Push(std::unique_ptr<IReferenceRycle> p);
        std::unique_ptr<IReferenceRycle> Pop();
    };
    static std::unordered_map<std::type_index, Queue>& Pools();
    static void ReportNull();
};

}  // namespace Orlenta
