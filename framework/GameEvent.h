#pragma once
#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/GameEventType.h"
#include "framework/Singleton.h"

namespace Orlenta {

// The parameter types an event may carry; each maps to the name used in the
// bus's messages.
template <class T>
struct EventParamName;
template <>
struct EventParamName<bool> {
    static constexpr const char* value = "bool";
};
template <>
struct EventParamName<int32_t> {
    static constexpr const char* value = "int";
};
template <>
struct EventParamName<float> {
    static constexpr const char* value = "float";
};
template <>
struct EventParamName<engine::Vec3> {
    static constexpr const char* value = "Vector3";
};
template <>
struct EventParamName<std::any> {
    static constexpr const char* value = "object";
};

// A parameter list. Each distinct list has one object, compared by address.
struct EventSignature {
    std::string name;
};

template <class... A>
const EventSignature& SignatureOf() {
    static const EventSignature sig = [] {
        std::string n = "Action";
        if constexpr (sizeof...(A) > 0) {
            n += "<";
            bool first = true;
            ((n += (first ? "" : ","), n += EventParamName<A>::value, first = false), ...);
            n += ">";
        }
        return EventSignature{n};
    }();
    return sig;
}

// Who a subscriber is: the object and the member function it is bound to.
struct ListenerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> member{};
    bool operator==(const ListenerKey&) const = default;

    template <class T, class M>
    static ListenerKey Of(const T* owner, M method) {
        static_assert(sizeof(M) <= 2 * sizeof(void*));
        ListenerKey k;
        k.owner = owner;
        std::memcpy(k.member.data(), &method, sizeof(M));
        return k;
    }
    // A key for a callable that is not a member function: the owner and a
    // tag the caller chooses (distinct tags for distinct subscriptions).
    static ListenerKey Tagged(const void* owner, uintptr_t tag) {
        ListenerKey k;
        k.owner = owner;
        std::memcpy(k.member.data(), &tag, sizeof(tag));
        return k;
    }
};

class GameEvent;

// One listening to an event: it ends when this object goes, is assigned over,
// or End() is called. Moves, never copies.
class EventSubscription {
public:
    EventSubscription() = default;
    EventSubscription(EventSubscription&& other) noexcept { *this = std::move(other); }
    EventSubscription& operator=(EventSubscription&& other) noexcept;
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription() { End(); }
    void End();
    bool Active() const { return _bus != nullptr; }

private:
    friend class GameEvent;
    EventSubscription(GameEvent* bus, GameEventType type, ListenerKey key)
        : _bus(bus), _type(type), _key(key) {}
    GameEvent* _bus = nullptr;
    GameEventType _type{};
    ListenerKey _key;
};

// The process-wide publish/subscribe hub. Subscribers are called at once, in
// the order of subscription, on the caller's thread (the main thread).
// Subscribers owned by a scene object hold a weak handle and are dropped once
// it is destroyed; plain objects unsubscribe themselves.
class GameEvent : public Singleton<GameEvent> {
public:
    // ---- Typed raising and listening: checked against the event's line in
    // GameEventType.h when compiled.

    // Raises event E with arguments that convert to its types without narrowing.
    template <GameEventType E, class... A>
    requires(EventTraits<E>::template Accepts<A...>()) void Raise(A&&... args) {
        RaiseAs(E, static_cast<EventTraits<E>*>(nullptr), std::forward<A>(args)...);
    }
    // Calls owner->method, which takes exactly the event's types, at each E
    // until the subscription ends (or the owner goes, for a scene object).
    template <GameEventType E, class T, class... A>
    requires std::is_base_of_v<EventArgs<A...>, EventTraits<E>>
    [[nodiscard]] EventSubscription Listen(T* owner, void (T::*method)(A...)) {
        std::function<void(A...)> fn = [owner, method](A... a) { (owner->*method)(a...); };
        return Subscribe(E, ListenerKey::Of(owner, method), std::move(fn), LifeOf(owner));
    }
    // Calls fn with the event's arguments at each E until the subscription
    // ends (or `lifetimeOwner` goes, if given).
    template <GameEventType E, class F>
    requires(EventTraits<E>::template CallableBy<F>()) [[nodiscard]] EventSubscription
        Listen(F fn, const engine::Object* lifetimeOwner = nullptr) {
        typename EventTraits<E>::Function f(std::move(fn));
        return Subscribe(E, ListenerKey::Tagged(this, ++_nextTag), std::move(f), LifeOf(lifetimeOwner));
    }

    // ---- Untyped: checked when run (an error line for a mismatch).

    // Subscribes owner->method.
    template <class T, class... A>
    void AddListener(GameEventType type, T* owner, void (T::*method)(A...)) {
        CheckParams<A...>();
        // A named std::function: a lambda would not deduce the parameter pack.
        std::function<void(A...)> fn = [owner, method](A... a) { (owner->*method)(a...); };
        OnAddListener(type,
                      MakeSubscriber<A...>(ListenerKey::Of(owner, method), std::move(fn), LifeOf(owner)));
    }
    template <class T, class... A>
    void RemoveListener(GameEventType type, T* owner, void (T::*method)(A...)) {
        OnRemoveListener(type, ListenerKey::Of(owner, method));
    }
    // Subscribes a callable under an explicit key.
    template <class... A>
    void AddListener(GameEventType type, ListenerKey key, std::function<void(A...)> fn,
                     const engine::Object* lifetimeOwner = nullptr) {
        CheckParams<A...>();
        OnAddListener(type, MakeSubscriber<A...>(key, std::move(fn), LifeOf(lifetimeOwner)));
    }
    void RemoveListener(GameEventType type, ListenerKey key) { OnRemoveListener(type, key); }

    template <class... A>
    void TriggerEvent(GameEventType type, A... args) {
        CheckParams<A...>();
        auto it = _events.find(static_cast<int32_t>(type));
        if (it == _events.end()) return;
        EventList& list = it->second;
        const EventSignature* sig = &SignatureOf<A...>();
        RaiseGuard guard(*this, list);
        const size_t count = list.subs.size();
        for (size_t i = 0; i < count; ++i) {
            SubscriberBase* s = list.subs[i].get();
            if (s->removed) continue;
            if (s->life && !s->life->alive) {
                s->removed = true;
                list.dirty = true;
                continue;
            }
            if (s->sig != sig) {
                ReportDispatchMismatch(type, *s);
                continue;
            }
            static_cast<Subscriber<A...>*>(s)->fn(args...);
        }
    }

    void Cleanup();
    // Subscribers of an event that are still live (tests and diagnostics).
    size_t ListenerCount(GameEventType type) const;
    bool HasList(GameEventType type) const { return _events.count(static_cast<int32_t>(type)) != 0; }

private:
    struct SubscriberBase {
        ListenerKey key;
        const EventSignature* sig = nullptr;
        std::shared_ptr<engine::detail::Liveness> life;
        bool removed = false;
        virtual ~SubscriberBase() = default;
    };
    template <class... A>
    struct Subscriber : SubscriberBase {
        std::function<void(A...)> fn;
    };
    struct EventList {
        std::vector<std::unique_ptr<SubscriberBase>> subs;
        int depth = 0;
        bool dirty = false;
        void Compact();
    };
    struct RaiseGuard {
        GameEvent& bus;
        EventList& list;
        RaiseGuard(GameEvent& b, EventList& l) : bus(b), list(l) {
            ++list.depth;
            ++bus._raising;
        }
        ~RaiseGuard() {
            --list.depth;
            if (list.depth == 0 && list.dirty) list.Compact();
            if (--bus._raising == 0 && bus._cleanupPending) bus.Cleanup();
        }
    };

    template <class... A>
    static constexpr void CheckParams() {
        static_assert(((std::is_same_v<A, bool> || std::is_same_v<A, int32_t> || std::is_same_v<A, float> ||
                        std::is_same_v<A, engine::Vec3> || std::is_same_v<A, std::any>)&&...),
                      "event parameters are bool, int32, float, Vec3 or object (std::any)");
        static_assert(sizeof...(A) <= 5, "at most five event parameters");
    }
    template <class T>
    static std::shared_ptr<engine::detail::Liveness> LifeOf(const T* owner) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            return owner ? owner->Liveness() : nullptr;
        } else {
            return nullptr;
        }
    }
    template <class... D, class... A>
    void RaiseAs(GameEventType type, EventArgs<D...>*, A&&... args) {
        TriggerEvent<D...>(type, D{std::forward<A>(args)}...);
    }
    template <class... A>
    EventSubscription Subscribe(GameEventType type, ListenerKey key, std::function<void(A...)> fn,
                                std::shared_ptr<engine::detail::Liveness> life) {
        if (!OnAddListener(type, MakeSubscriber<A...>(key, std::move(fn), std::move(life)))) return {};
        return EventSubscription(this, type, key);
    }
    template <class... A>
    static std::unique_ptr<SubscriberBase> MakeSubscriber(ListenerKey key, std::function<void(A...)> fn,
                                                          std::shared_ptr<engine::detail::Liveness> life) {
        auto s = std::make_unique<Subscriber<A...>>();
        s->key = key;
        s->sig = &SignatureOf<A...>();
        s->life = std::move(life);
        s->fn = std::move(fn);
        return s;
    }

    // False (with an error line) when refused: already subscribed, or another parameter list.
    bool OnAddListener(GameEventType type, std::unique_ptr<SubscriberBase> listener);
    void OnRemoveListener(GameEventType type, const ListenerKey& key);
    void ReportDispatchMismatch(GameEventType type, const SubscriberBase& s);

    std::unordered_map<int32_t, EventList> _events;
    uintptr_t _nextTag = 0;
    int _raising = 0;
    bool _cleanupPending = false;
};

// One owner's subscriptions that end together: a view's at its close, a
// sub-view's when it goes, a screen component's at its disable.
class EventSubscriptions {
public:
    // Calls owner->method at each event E until EndAll (or this object goes).
    template <GameEventType E, class T, class... A>
    void Listen(T* owner, void (T::*method)(A...)) {
        if (auto s = GameEvent::Instance()->Listen<E>(owner, method); s.Active())
            _subs.push_back(std::move(s));
    }
    void EndAll() { _subs.clear(); }
    size_t Count() const { return _subs.size(); }

private:
    std::vector<EventSubscription> _subs;
};

}  // namespace Orlenta
