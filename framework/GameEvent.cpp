/*
 * Keeps the subscriber lists behind GameEvent and ends subscriptions without disturbing a raise in
 * progress. TriggerEvent walks a list by index, so removal only marks an entry, and Compact erases
 * the marked ones once that list's depth is back at 0. Cleanup follows the same rule for all
 * lists, using the bus-wide _raising count.
 */
#include "framework/GameEvent.h"

#include <fmt/format.h>

#include <utility>

#include "framework/GameLogger.h"

namespace Orlenta {

void GameEvent::EventList::Compact() {
    std::erase_if(subs, [](const std::unique_ptr<SubscriberBase>& s) { return s->removed; });
    dirty = false;
}

EventSubscription& EventSubscription::operator=(EventSubscription&& other) noexcept {
    if (this != &other) {
        // Ends the subscription held so far; without this it would go on with no handle left to
        // stop it. The self-check keeps a self-move from ending its own.
        End();
        _bus = std::exchange(other._bus, nullptr);
        _type = other._type;
        _key = other._key;
    }
    return *this;
}

void EventSubscription::End() {
    // Clearing _bus first makes a second End do nothing.
    GameEvent* bus = std::exchange(_bus, nullptr);
    // A bus disposed since then holds it no longer (nor does one made after it).
    if (bus && GameEvent::HasInstance() && GameEvent::Instance() == bus) bus->RemoveListener(_type, _key);
}

bool GameEvent::OnAddListener(GameEventType type, std::unique_ptr<SubscriberBase> listener) {
    EventList& list = _events[static_cast<int32_t>(type)];
    const SubscriberBase* first = nullptr;
    for (auto& s : list.subs) {
        if (s->removed) continue;
        if (s->life && !s->life->alive) {
            s->removed = true;
            list.dirty = true;
            continue;
        }
        // The first live subscriber sets the event's parameter list. With an Action<int> in place
        // an Action<float> is refused below, but it is accepted once no live subscriber remains.
        if (!first) first = s.get();
        if (s->key == listener->key && first->sig == listener->sig) {
            GameLogger::LogError(fmt::format("订阅事件错误 ---> 事件【{0}】已存在订阅者【{1}】!",
                                             GameEventTypeName(type), listener->sig->name));
            return false;
        }
    }
    if (first && first->sig != listener->sig) {
        GameLogger::LogError(fmt::format("订阅事件错误 ---> 事件【{0}】类型 与 订阅者【{1}】不一致!",
                                         first->sig->name, listener->sig->name));
        return false;
    }
    if (list.depth == 0 && list.dirty) list.Compact();
    list.subs.push_back(std::move(listener));
    return true;
}

void GameEvent::OnRemoveListener(GameEventType type, const ListenerKey& key) {
    auto it = _events.find(static_cast<int32_t>(type));
    if (it == _events.end()) return;
    EventList& list = it->second;
    for (auto& s : list.subs) {
        if (!s->removed && s->key == key) {
            s->removed = true;
            list.dirty = true;
            // One match is enough, as OnAddListener refuses a key that is already live.
            break;
        }
    }
    if (list.depth == 0 && list.dirty) list.Compact();
}

void GameEvent::ReportDispatchMismatch(GameEventType type, const SubscriberBase& s) {
    GameLogger::LogError(fmt::format("广播事件错误 ---> 事件【{0}】类型与订阅者【{1}】不一致!",
                                     GameEventTypeName(type), s.sig->name));
}

void GameEvent::Cleanup() {
    // If a listener of one event raises another whose listener calls Cleanup, _raising is 2, and
    // the erasing waits until both raises return.
    if (_raising > 0) {
        // Mark now, drop once the raise in progress has returned.
        for (auto& [id, list] : _events) {
            for (auto& s : list.subs) s->removed = true;
            list.dirty = true;
        }
        _cleanupPending = true;
        return;
    }
    if (_cleanupPending) {
        // The end of the raise that asked for it: what was marked goes; a
        // subscription made after the Cleanup, inside the raise, stays.
        _cleanupPending = false;
        for (auto& [id, list] : _events) list.Compact();
        std::erase_if(_events, [](const auto& entry) { return entry.second.subs.empty(); });
        return;
    }
    for (auto& [id, list] : _events) list.subs.clear();
    _events.clear();
}

// Skips ended entries without marking them: of three entries, one removed and one whose owner is
// gone, it returns 1.
size_t GameEvent::ListenerCount(GameEventType type) const {
    auto it = _events.find(static_cast<int32_t>(type));
    if (it == _events.end()) return 0;
    size_t n = 0;
    for (auto& s : it->second.subs)
        if (!s->removed && !(s->life && !s->life->alive)) ++n;
    return n;
}

}  // namespace Orlenta
