#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
// Shared by an object and every weak handle to it; cleared when the object
// is destroyed, so handles read null from then on.
struct Liveness {
    bool alive = true;
};
}  // namespace detail

// Base of everything that lives in a scene (nodes and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int32_t GetInstanceId() const { return _instanceId; }
    // False once the object has been destroyed (the deferred destroy ran).
    bool IsAlive() const { return _liveness->alive; }
    // True from the Destroy request until the end of the frame.
    bool IsDestroyRequested() const { return _destroyRequested; }
    const std::shared_ptr<detail::Liveness>& Liveness() const { return _liveness; }

private:
    friend class Engine;
    friend class Node;
    friend class SceneManager;
    std::shared_ptr<detail::Liveness> _liveness;
    int32_t _instanceId;
    bool _destroyRequested = false;
};

// A weak handle: reads null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _p(target) {
        if (target) _l = target->Liveness();
    }
    template <class U>
    Ref(const Ref<U>& other) : _l(other.LivenessHandle()), _p(other.Raw()) {}

    T* Get() const { return (_l && _l->alive) ? _p : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Whether the handle was ever given a target (a destroyed target still counts).
    bool IsSet() const { return _l != nullptr; }
    // Set, but its target is gone.
    bool Expired() const { return _l && !_l->alive; }
    void Reset() {
        _l.reset();
        _p = nullptr;
    }
    bool operator==(const Ref& o) const { return _p == o._p && _l == o._l; }
    bool operator==(const T* o) const { return Get() == o; }

    const std::shared_ptr<detail::Liveness>& LivenessHandle() const { return _l; }
    T* Raw() const { return _p; }

private:
    std::shared_ptr<detail::Liveness> _l;
    T* _p = nullptr;
};

// Deferred destroy: the object goes at the end of the current frame.
void Destroy(Object* object);

}  // namespace engine
