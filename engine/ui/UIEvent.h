#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A list of listeners of a widget event (click, value changed, end of edit).
// A listener that may outlive the object it works on is added with that
// object as its owner: it is skipped and dropped once the owner is
// destroyed. Otherwise the owner removes it by id (in its disable or destroy
// hook). Listeners added or removed while the event runs take effect from
// the next run. Main thread only.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) { return Insert(nullptr, std::move(fn)); }
    int AddListener(const Object* owner, Listener fn) {
        return Insert(owner ? owner->Liveness() : std::shared_ptr<detail::Liveness>(), std::move(fn),
                      owner != nullptr);
    }
    void RemoveListener(int id) {
        for (auto& e : _entries)
            if (e.id == id) e.fn = nullptr;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : _entries) e.fn = nullptr;
        Compact();
    }
    // Listeners still to run (owners alive).
    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& e : _entries)
            if (e.fn && (!e.owned || (e.owner && e.owner->alive))) ++n;
        return n;
    }
    void Invoke(Args... args) {
        ++_depth;
        const size_t n = _entries.size();
        for (size_t i = 0; i < n && i < _entries.size(); ++i) {
            auto& e = _entries[i];
            if (!e.fn) continue;
            if (e.owned && !(e.owner && e.owner->alive)) {
                e.fn = nullptr;
                continue;
            }
            auto fn = e.fn;  // the listener may remove itself
            fn(args...);
        }
        --_depth;
        Compact();
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<detail::Liveness> owner;
        bool owned;
        Listener fn;
    };
    int Insert(std::shared_ptr<detail::Liveness> owner, Listener fn, bool owned = false) {
        if (!fn) return 0;
        const int id = ++_nextId;
        _entries.push_back({id, std::move(owner), owned, std::move(fn)});
        return id;
    }
    void Compact() {
        if (_depth == 0) std::erase_if(_entries, [](const Entry& e) { return !e.fn; });
    }
    std::vector<Entry> _entries;
    int _nextId = 0;
    int _depth = 0;
};

}  // namespace engine
