#pragma once
#include <functional>
#include <memory>
#include <optional>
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

// Which frames are drawn.
enum class DrawMode {
    Auto,       // OnChange with a window, OnRequest without
    OnRequest,  // only frames somebody asked for (RequestFrameDraw)
    OnChange,   // a frame whose picture differs from the last one drawn
    Always,     // every frame
};

struct EngineConfig {
    // No window: frames are drawn into an off-screen surface only when asked.
    bool headless = false;
    DrawMode drawMode = DrawMode::Auto;
    // OnRequest: record every frame anyway, to count those whose picture changed.
    bool countChanges = false;
    // The steady clock in microseconds, and the wait for the next platform
    // event with a time limit in microseconds (tests put their own here).
    std::function<int64_t()> clock;
    std::function<void(int64_t timeoutMicros)> waitForEvents;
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

    // Draws the next frame whatever the draw mode (a screenshot, a test).
    void RequestFrameDraw() { _drawRequested = true; }
    bool FrameDrawnThisFrame() const { return _drawnThisFrame; }
    DrawMode ActiveDrawMode() const { return _drawMode; }
    // The next frame is drawn in full even if its picture looks the same (the
    // window lost its pixels).
    void ForceRedraw() { _forceRedraw = true; }
    Color clearColor{0.12f, 0.10f, 0.16f, 1.0f};

    // Between frames the loop sleeps while nothing moves. What moves, or
    // waits for a moment, says so during the frame:
    // the next frame is needed at once (something animates);
    void KeepAwake() { _keepAwake = true; }
    // the same, and this frame is drawn whatever it shows (a scene in
    // constant motion keeps its pace: the working day);
    void KeepDrawing() {
        _keepAwake = true;
        _keepDrawing = true;
    }
    // a frame is needed within `seconds` of real time (a countdown, a blink).
    void WakeWithin(double seconds);
    // Asked before each sleep: seconds of real time until the source needs a
    // frame (0 or less: at once; infinity: never).
    int AddWakeSource(std::function<double()> secondsUntilNeeded);
    void RemoveWakeSource(int id);
    // Wakes a sleeping loop from any thread (work finished elsewhere).
    static void WakeFromAnyThread();
    // Microseconds of real time the loop may wait after the frame just run
    // before the next one is needed (0: none).
    int64_t IdleMicros() const;
    // Between two frames of Run: waits as long as IdleMicros allows (until
    // then or the next platform event), else keeps the frame rate's pace.
    void WaitForNextFrame();
    // The window is minimised or hidden, or the app is in the background:
    // nothing is drawn.
    bool WindowHidden() const { return _windowHidden; }

    struct FrameCounts {
        int64_t run = 0;      // frames run
        int64_t drawn = 0;    // frames drawn
        int64_t changed = 0;  // frames whose picture differed from the one before
    };
    const FrameCounts& Counts() const { return _counts; }
    // "frames: run=N drawn=M cpu_ms=C wall_ms=W": frames run, frames drawn
    // (drawing only on request while counting changes: frames whose picture
    // changed), the process's CPU time and the wall time since the engine began.
    std::string FrameReport() const;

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
    int64_t Now() const;
    void WaitForEvents(int64_t timeoutMicros);
    void HandleWindowEvent(uint8_t event);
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
    bool _changedThisFrame = false;
    bool _recordedChange = false;
    bool _catchUpFrame = false;
    bool _inputDeferred = false;      // the last frame was a catch-up frame that left input for this one
    std::optional<Color> _lastClear;  // without a render system: the last clear drawn
    bool _forceRedraw = true;
    bool _windowHidden = false;
    DrawMode _drawMode = DrawMode::OnRequest;
    // What this frame asked of the wait after it.
    bool _keepAwake = false;
    bool _keepDrawing = false;
    int64_t _wakeWithinMicros = 0;  // 0: no request
    int _quietFrames = 0;           // frames in a row that drew nothing new and had no input
    std::vector<std::pair<int, std::function<double()>>> _wakeSources;
    int64_t _idleSleptMicros = 0;  // a deliberate wait since the last frame
    FrameCounts _counts;
    int64_t _startMicros = 0;
    bool _componentsDirty = false;
    uint64_t _lastFrameCounter = 0;
    uint64_t _frameStartCounter = 0;
    Engine* _previous = nullptr;
};

// The same for the current engine (nothing without one).
void KeepAwake();
void KeepDrawing();
void WakeWithin(double seconds);

}  // namespace engine
