#pragma once
#include <cstddef>
#include <list>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace engine {

// A map that keeps at most `capacity` entries, and at most `maxCost` of
// their summed costs, dropping the entries used longest ago.
template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(size_t capacity, size_t maxCost = static_cast<size_t>(-1))
        : capacity_(capacity ? capacity : 1), maxCost_(maxCost) {}

    // The entry for key, marked as just used; null when absent.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &std::get<1>(*it->second);
    }

    Value& Insert(const Key& key, Value value, size_t cost = 0) {
        if (auto it = index_.find(key); it != index_.end()) {
            cost_ -= std::get<2>(*it->second);
            order_.erase(it->second);
            index_.erase(it);
        }
        order_.emplace_front(key, std::move(value), cost);
        index_.emplace(key, order_.begin());
        cost_ += cost;
        // The newest entry always stays, even when it alone is over budget.
        while (order_.size() > 1 && (order_.size() > capacity_ || cost_ > maxCost_)) {
            cost_ -= std::get<2>(order_.back());
            index_.erase(std::get<0>(order_.back()));
            order_.pop_back();
        }
        return std::get<1>(order_.front());
    }

    size_t Size() const { return order_.size(); }
    size_t Cost() const { return cost_; }
    void Clear() {
        index_.clear();
        order_.clear();
        cost_ = 0;
    }

private:
    using Entry = std::tuple<Key, Value, size_t>;
    size_t capacity_;
    size_t maxCost_;
    size_t cost_ = 0;
    std::list<Entry> order_;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

inline size_t HashCombine(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

}  // namespace engine
