#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/NodeDocument.h"
#include "engine/core/Scene.h"
#include "engine/task/Routine.h"

namespace engine {

class Engine;
class SceneLoader;

// A scene document built but not loaded yet: its nodes exist, inactive, and
// no hook has run. The caller may adjust fields, then activates it.
class BuiltScene {
public:
    ~BuiltScene();
    BuiltScene(const BuiltScene&) = delete;
    BuiltScene& operator=(const BuiltScene&) = delete;

    // The scene (owned here until Activate hands it to the scene manager).
    Scene* GetScene() const { return _scene; }
    // First component of class T in the scene, inactive nodes included.
    template <class T>
    T* FindComponent() const;

    // Adds the scene to the current engine's loaded scenes as the active one,
    // then sets its roots active as the document says: the creation hooks run
    // now, in document order. With `replaceLoaded`, every loaded scene is
    // unloaded first (nodes kept across scenes stay). Null without an engine.
    Scene* Activate(bool replaceLoaded = false);

private:
    friend class SceneLoader;
    friend class SceneLoadOperation;
    BuiltScene() = default;
    std::unique_ptr<Scene> _owned;
    Scene* _scene = nullptr;
    std::unique_ptr<DocumentBuilder> _builder;
};

// One scene being loaded: built a few nodes per frame, then waiting to be
// activated.
class SceneLoadOperation : public std::enable_shared_from_this<SceneLoadOperation> {
public:
    // The scene's name ("Main") and its document's address.
    const std::string& Name() const { return _name; }
    const std::string& Address() const { return _address; }

    // Built, or failed.
    bool IsDone() const { return _done; }
    bool Succeeded() const { return _done && _error.empty(); }
    const std::string& Error() const { return _error; }
    // Fraction complete, 0 to 1 (1 once built).
    float Progress() const;

    // Asks for the built scene to become the active one. It happens at the end
    // of the frame (of the frame the build completes, if it is still building):
    // the loaded scenes are unloaded, with their scene-bound objects (nodes
    // kept across scenes survive), then the new scene's creation hooks run.
    void Activate();
    bool ActivationRequested() const { return _activate; }
    bool IsActivated() const { return _activated; }
    // The loaded scene, once activated.
    Scene* GetScene() const { return _activated ? _scene : nullptr; }

    // For routines: co_await op->WaitDone(); co_await op->WaitActivated();
    WaitUntil WaitDone();
    WaitUntil WaitActivated();

private:
    friend class SceneLoader;
    std::string _name;
    std::string _address;
    std::string _error;
    std::shared_ptr<const NodeDocument> _document;
    std::unique_ptr<BuiltScene> _built;
    Scene* _scene = nullptr;
    bool _done = false;
    bool _activate = false;
    bool _activated = false;
};

// Loads scene documents into the engine's scene manager.
//
// Scene addresses: a bare name ("Main", "Game", "OutSide") stands for the
// document the catalogue's alias names (once the asset system is initialised),
// else "Assets/GameRes/Scenes/<name>.scene"; a full address is used as it is.
class SceneLoader {
public:
    // The folder of the scene documents.
    static constexpr std::string_view kSceneFolder = "Assets/GameRes/Scenes/";

    // The loader of an engine (of the current one), made on first use; null without an engine.
    static SceneLoader* For(Engine* engine);
    static SceneLoader* Current();
    ~SceneLoader();

    // The document address of a scene name or address; none (with `error`) when
    // the name or address is not safe.
    static std::optional<std::string> SceneAddress(std::string_view nameOrAddress,
                                                   std::string* error = nullptr);
    // The scene's name of a name or address: "Main" for "Main" and for ".../Main.scene".
    static std::string SceneName(std::string_view nameOrAddress);
    // Lets the asset catalogue map names to addresses (null: the folder rule above).
    static void SetAddressResolver(std::function<std::optional<std::string>(std::string_view)> resolver);

    // Starts loading a scene that will replace the loaded scenes. The build
    // runs over the next frames (`nodesPerFrame` nodes a frame); it is
    // activated once Activate is asked (at once when `activateOnLoad`).
    // A load that is still waiting when another starts fails, and its scene is
    // dropped. A failed load logs one error line.
    std::shared_ptr<SceneLoadOperation> LoadScene(std::string_view nameOrAddress,
                                                  bool activateOnLoad = false);
    // The load in progress or waiting for activation, if any.
    const std::shared_ptr<SceneLoadOperation>& Pending() const { return _current; }

    // Builds a scene document at once without running any hook. None (logged,
    // and in `error`) on failure.
    [[nodiscard]] static std::unique_ptr<BuiltScene> BuildNow(std::string_view nameOrAddress,
                                                              std::string* error = nullptr);

    size_t nodesPerFrame = 64;

private:
    friend class Engine;
    SceneLoader() = default;
    void OnFrameStart();
    void OnFrameEnd();
    void Fail(SceneLoadOperation& op, std::string error);

    std::shared_ptr<SceneLoadOperation> _current;
};

template <class T>
T* BuiltScene::FindComponent() const {
    return _scene ? _scene->template FindComponent<T>(true) : nullptr;
}

}  // namespace engine
