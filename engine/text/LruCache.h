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
        : _capacity(capacity ? capacity : 1), _maxCost(maxCost) {}

    // The entry for key, marked as just used; null when absent.
    Value* Find(const Key& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return nullptr;
        _order.splice(_order.begin(), _order, it->second);
        return &std::get<1>(*it->second);
    }

    Value& Insert(const Key& key, Value value, size_t cost = 0) {
        if (auto it = _index.find(key); it != _index.end()) {
            _cost -= std::get<2>(*it->second);
            _order.erase(it->second);
            _index.erase(it);
        }
        _order.emplace_front(key, std::move(value), cost);
        _index.emplace(key, _order.begin());
        _cost += cost;
        // The newest entry always stays, even when it alone is over budget.
        while (_order.size() > 1 && (_order.size() > _capacity || _cost > _maxCost)) {
            _cost -= std::get<2>(_order.back());
            _index.erase(std::get<0>(_order.back()));
            _order.pop_back();
        }
        return std::get<1>(_order.front());
    }

    size_t Size() const { return _order.size(); }
    size_t Cost() const { return _cost; }
    void Clear() {
        _index.clear();
        _order.clear();
        _cost = 0;
    }

private:
    using Entry = std::tuple<Key, Value, size_t>;
    size_t _capacity;
    size_t _maxCost;
    size_t _cost = 0;
    std::list<Entry> _order;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> _index;
};

inline size_t HashCombine(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

}  // namespace engine
