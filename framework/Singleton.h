#pragma once
#include <memory>
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"

namespace Orlenta {

// A plain object created on first access; lives for the run unless disposed.
template <class T>
class Singleton {
public:
    static T* Instance() {
        if (!s_instance) {
            std::lock_guard<std::mutex> lock(lockObj);
            if (!s_instance) s_instance = std::make_unique<T>();
        }
        return s_instance.get();
    }
    static bool HasInstance() { return s_instance != nullptr; }
    virtual ~Singleton() = default;
    virtual void Init() {}
    // Clears the instance: the next access creates a new object.
    virtual void Dispose() { DisposeInstance(); }

protected:
    // Frees the instance (after the current call returns to its caller's frame
    // it must not touch `this`).
    static void DisposeInstance() {
        std::lock_guard<std::mutex> lock(lockObj);
        s_graveyard = std::move(s_instance);
    }
    static inline std::mutex lockObj;

private:
    static inline std::unique_ptr<T> s_instance;
    // Keeps a disposed instance alive until the next dispose, so Dispose()
    // can run to its end on a live object.
    static inline std::unique_ptr<T> s_graveyard;
};

// A scene component registered when created, or found or created on first
// access; it survives scene changes.
template <class T>
class SingletonMono : public engine::Component {
public:
    static T* Instance() {
        if (T* t = s_instance.Get()) return t;
        auto* e = engine::Engine::Current();
        if (!e) return nullptr;
        if (T* found = e->Scenes().FindComponent<T>(true)) {
            s_instance = found;
            return found;
        }
        engine::Node* node = engine::Node::Create(engine::TypeName<T>());
        if (!node) return nullptr;
        engine::KeepAcrossScenes(node);
        T* created = node->AddComponent<T>();
        if (!s_instance.Get()) s_instance = created;
        return s_instance.Get();
    }
    static bool HasInstance() { return s_instance.Get() != nullptr; }
    virtual void Init() {}

    void OnCreate() override {
        if (T* existing = s_instance.Get(); existing && existing != static_cast<T*>(this)) {
            engine::Destroy(GetNode());
            return;
        }
        s_instance = static_cast<T*>(this);
        engine::KeepAcrossScenes(GetNode());
    }
    void OnDestroy() override {
        if (s_instance.Get() == static_cast<T*>(this)) s_instance.Reset();
    }

protected:
    // Whether this component is the registered instance (false for a
    // duplicate about to be destroyed).
    bool IsRegisteredInstance() const { return s_instance.Get() == static_cast<const T*>(this); }

private:
    static inline engine::Ref<T> s_instance;
};

// A scene component found or created on first access; it goes with the
// scene that holds it.
template <class T>
class SingletonDestroyMono : public engine::Component {
public:
    static T* Instance() {
        if (T* t = s_instance.Get()) return t;
        auto* e = engine::Engine::Current();
        if (!e) return nullptr;
        if (T* found = e->Scenes().FindComponent<T>(true)) {
            s_instance = found;
            return found;
        }
        engine::Node* node = engine::Node::Create(engine::TypeName<T>());
        if (!node) return nullptr;
        T* created = node->AddComponent<T>();
        s_instance = created;
        return created;
    }
    static bool HasInstance() { return s_instance.Get() != nullptr; }
    void OnDestroy() override {
        if (s_instance.Get() == static_cast<T*>(this)) s_instance.Reset();
    }

private:
    static inline engine::Ref<T> s_instance;
};

}  // namespace Orlenta
