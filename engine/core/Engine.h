#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/task/RoutineScheduler.h"

union SDL_Event;

namespace engine {

class Component;
class Engine;
class Renderer;
class Input;
class UISystem;
class SceneLoader;
class PhysicsSystem;
class TweenSystem;
class RenderSystem;
class AudioSystem;

struct EngineConfig {
    // No window: frames are drawn into an off-screen surface only when asked.
    bool headless = false;
    // Greater than 0: a driven clock that advances by exactly this many
    // seconds per frame and never waits for real time.
    double fixedFrameSeconds = 0;
    std::string windowTitle = "Chaatara";
    int referenceWidth = 1080;
    int referenceHeight = 1920;
};

// Where a frame hook runs within a frame.
enum class FramePhase {
    Events,       // after platform events, before the fixed steps (asset completions, input)
    FixedStep,    // after each fixed step's components (physics, triggers)
    AfterUpdate,  // after the frame updates and routine resumes (tweens, animation)
    LateUpdate,   // after OnLateUpdate (layout)
    Render,       // while the frame is drawn
    EndOfFrame,   // after the end-of-frame waits
    Count
};

// The application's lifecycle as the platform reports it.
enum class AppEvent {
    WillEnterBackground,  // a phone: another app comes to the front
    DidEnterForeground,
    FocusLost,  // desktop: the window loses the keyboard focus
    FocusGained,
};

// The engine's subsystems in frame order: within a phase, their hooks run in
// this order. Each is made on first use (the accessors of Engine); a hook of a
// subsystem not made yet does nothing. They go with the engine, last first.
struct Subsystems {
    std::unique_ptr<Input> input;
    std::unique_ptr<UISystem> ui;
    std::unique_ptr<SceneLoader> sceneLoader;
    std::unique_ptr<PhysicsSystem> physics;
    std::unique_ptr<TweenSystem> tween;
    std::unique_ptr<RenderSystem> render;
    std::unique_ptr<AudioSystem> audio;
};

// One hook of a subsystem: where it runs and what it is called in the list.
struct SubsystemHook {
    FramePhase phase;
    const char* name;
    void (*run)(Engine& engine);
};

// The engine: scenes, the frame loop, the clock, routines and the window.
// One frame: platform events -> background completions -> fixed steps of 0.02 s of scaled time ->
// frame updates -> routine resumes -> late updates -> render -> end-of-frame
// waits -> deferred destroys.
class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    const EngineConfig& Config() const { return _config; }
    SceneManager& Scenes() { return *_scenes; }
    RoutineScheduler& Routines() { return *_routines; }
    Renderer* GetRenderer() { return _renderer.get(); }

    // The subsystems, made on first use.
    Input& GetInput();
    UISystem& GetUI();
    SceneLoader& GetSceneLoader();
    PhysicsSystem& GetPhysics();
    TweenSystem& GetTween();
    RenderSystem& GetRenderSystem();
    AudioSystem& GetAudio();
    // The subsystems made so far (null: not yet).
    const Subsystems& Systems() const { return _systems; }
    // Every subsystem hook the engine installs, in the order each phase runs them.
    static std::span<const SubsystemHook> SubsystemHooks();

    // Runs one frame; false once a quit was requested.
    bool RunFrame();
    // Runs frames until a quit is requested, then shuts down.
    void Run();
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    // Sends the quit notice to every component and unloads everything. Runs
    // once; the destructor calls it too.
    void Shutdown();
    // Tells every created component OnApplicationPause(paused). The event pump
    // sends it when the app goes to the background or the window loses focus
    // (true) and when it comes back (false), once per change.
    void SendApplicationPause(bool paused);
    bool ApplicationPaused() const { return _appPaused; }
    // What the event pump does with a lifecycle event.
    void HandleAppEvent(AppEvent event);

    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int TargetFrameRate() const { return _targetFrameRate; }

    // Headless runs draw only frames that somebody asked for.
    void RequestFrameDraw() { _drawRequested = true; }
    bool FrameDrawnThisFrame() const { return _drawnThisFrame; }
    Color clearColor{0.12f, 0.10f, 0.16f, 1.0f};

    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);
    // Platform events, seen before the engine handles them (input, text entry).
    int AddEventHook(std::function<void(const SDL_Event&)> hook);
    void RemoveEventHook(int id);

    // Internal: component bookkeeping used by Node and Component.
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void QueueStart(Component* c);
    void QueueDestroy(Object* o);
    void DestroyNow(Object* o);

private:
    void AdvanceClock();
    void PumpEvents();
    void RunPendingStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunLateUpdates();
    void RenderFrame();
    void RunDeferredDestroys();
    void RunHooks(FramePhase phase);
    void WaitForNextFrame();
    void DestroyComponentNow(Component* c);
    void DestroyNodeNow(Node* n);
    void InstallSubsystemHooks();

    EngineConfig _config;
    Time::State _time;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<Renderer> _renderer;
    Subsystems _systems;
    std::vector<Component*> _components;  // every created component, in creation order
    // Weak: a component may be destroyed before its start comes round.
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Ref<Component>> _startBatch;
    std::vector<Ref<Object>> _pendingDestroy;
    struct Hook {
        int id;
        std::function<void()> fn;
        bool removed = false;
    };
    std::vector<Hook> _hooks[static_cast<int>(FramePhase::Count)];
    std::vector<std::pair<int, std::function<void(const SDL_Event&)>>> _eventHooks;
    int _nextHookId = 1;
    int _targetFrameRate = 60;
    bool _quitRequested = false;
    bool _appPaused = false;
    bool _shutDown = false;
    bool _drawRequested = false;
    bool _drawnThisFrame = false;
    bool _componentsDirty = false;
    uint64_t _lastFrameCounter = 0;
    uint64_t _frameStartCounter = 0;
    Engine* _previous = nullptr;
};

}  // namespace engine
