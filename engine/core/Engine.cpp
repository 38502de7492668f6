#include "engine/core/Engine.h"

#include <signal.h>

#include <csignal>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <thread>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/SceneLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/BackgroundWork.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
Engine* g_engine = nullptr;
constexpr int64_t kMaxFrameMicros = 333333;  // a stalled frame advances the game by 1/3 s at most
// The longest sleep between frames when nothing asks for one sooner.
constexpr int64_t kMaxIdleMicros = 1000000;
// While hidden, what animates is brought forward this often (nothing is drawn).
constexpr int64_t kHiddenAwakeMicros = 100000;
// Frames run after the last one that changed the picture or had input, before
// the loop may sleep: what reacts a frame late still gets its frame.
constexpr int kSettleFrames = 2;
// Work on other threads that has not come back is looked at this often (its
// completion also wakes the loop).
constexpr int64_t kBackgroundPollMicros = 250000;
std::atomic<uint32_t> g_wakeEventType{0};

// The steady clock does not jump when the system time is set.
int64_t SteadyMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Runs one hook of a component or of the frame. What it throws is logged and
// goes no further: the rest of the frame, and the next frames, still run.
template <class F>
void Guarded(const char* hook, F&& f) noexcept {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(std::string("Unhandled exception in ") + hook + ": " + e.what());
    } catch (...) {
        Log::Exception(std::string("Unhandled exception in ") + hook);
    }
}
}  // namespace

namespace {
// Set by SIGHUP (a closed terminal, a logout); the next frame quits as for
// SDL's quit event, so the game saves on its way out. SDL itself turns
// SIGINT and SIGTERM into that event.
volatile std::sig_atomic_t g_hangUp = 0;
void OnHangUp(int) {
    g_hangUp = 1;
}
void CatchHangUp() {
    struct sigaction action {};
    action.sa_handler = OnHangUp;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}
}  // namespace

std::span<const SubsystemHook> Engine::SubsystemHooks() {
    // Every subsystem hook, in the order each phase runs them: the engine
    // installs them before any other hook, so they run first in their phase.
    static constexpr SubsystemHook kSubsystemHooks[] = {
        // Background loads deliver first; the input gathers the frame's touches,
        // then the UI routes them; a scene build takes its share of the frame.
        {FramePhase::Events, "assets: deliver loads",
         [](Engine& e) {
             AssetSystem& assets = AssetSystem::Get();
             assets.Pump();
             if (assets.PendingCount() > 0) e.KeepAwake();
         }},
        // Input waits out a catch-up frame (see RunFrame).
        {FramePhase::Events, "input: begin frame",
         [](Engine& e) {
             if (auto& s = e.Systems().input; s && !e._catchUpFrame) s->BeginFrame();
         }},
        {FramePhase::Events, "ui: route touches",
         [](Engine& e) {
             if (auto& s = e.Systems().ui; s && !e._catchUpFrame) s->ProcessTouches();
         }},
        {FramePhase::Events, "scene loader: build",
         [](Engine& e) {
             if (auto& s = e.Systems().sceneLoader) {
                 s->OnFrameStart();
                 if (s->Pending()) e.KeepAwake();
             }
         }},
        {FramePhase::Events, "audio: finished channels",
         [](Engine& e) {
             if (auto& s = e.Systems().audio) s->PumpFinished();
         }},
        {FramePhase::FixedStep, "physics: step",
         [](Engine& e) {
             if (auto& s = e.Systems().physics) s->Step(Time::FixedDeltaTime());
         }},
        {FramePhase::AfterUpdate, "tween: advance",
         [](Engine& e) {
             if (auto& s = e.Systems().tween)
                 if (const Time::State* t = Time::Current()) {
                     s->AdvanceMicros(t->deltaMicros, t->unscaledDeltaMicros);
                     if (s->ActiveCount() > 0) e.KeepAwake();
                 }
         }},
        {FramePhase::AfterUpdate, "render: advance animations",
         [](Engine& e) {
             if (auto& s = e.Systems().render)
                 s->AdvanceAnimations(Time::DeltaTime(), Time::UnscaledDeltaTime());
         }},
        {FramePhase::LateUpdate, "ui: layout",
         [](Engine& e) {
             if (auto& s = e.Systems().ui) s->RunLayout();
         }},
        // What the frame draws is recorded; the engine then draws it, or not.
        {FramePhase::Render, "render: record",
         [](Engine& e) {
             if (auto& s = e.Systems().render)
                 if (Renderer* r = e.GetRenderer()) e._recordedChange = s->RecordFrame(*r, e.clearColor);
         }},
        // Activation waits for the end of the frame: no routine of the old scene runs now.
        {FramePhase::EndOfFrame, "scene loader: activate",
         [](Engine& e) {
             if (auto& s = e.Systems().sceneLoader) s->OnFrameEnd();
         }},
        {FramePhase::EndOfFrame, "audio: commit",
         [](Engine& e) {
             if (auto& s = e.Systems().audio) s->Commit();
         }},
    };
    return kSubsystemHooks;
}

void Engine::InstallSubsystemHooks() {
    for (const SubsystemHook& h : SubsystemHooks())
        AddFrameHook(h.phase, [this, run = h.run] { run(*this); });
    AddEventHook([this](const SDL_Event& ev) {
        if (_systems.input) _systems.input->HandleEvent(ev);
        if (ev.type == SDL_RENDER_TARGETS_RESET || ev.type == SDL_RENDER_DEVICE_RESET) ForceRedraw();
        // A lost device takes every texture with it: they are made again on next use.
        if (ev.type == SDL_RENDER_DEVICE_RESET && _renderer) Texture::ForgetRenderer(_renderer->Native());
    });
}

Input& Engine::GetInput() {
    if (!_systems.input) _systems.input.reset(new Input());
    return *_systems.input;
}

UISystem& Engine::GetUI() {
    GetInput();  // the UI routes the input's touches
    if (!_systems.ui) _systems.ui.reset(new UISystem());
    return *_systems.ui;
}

SceneLoader& Engine::GetSceneLoader() {
    if (!_systems.sceneLoader) _systems.sceneLoader.reset(new SceneLoader());
    return *_systems.sceneLoader;
}

PhysicsSystem& Engine::GetPhysics() {
    if (!_systems.physics) _systems.physics.reset(new PhysicsSystem(this));
    return *_systems.physics;
}

TweenSystem& Engine::GetTween() {
    if (!_systems.tween) _systems.tween.reset(new TweenSystem());
    return *_systems.tween;
}

RenderSystem& Engine::GetRenderSystem() {
    if (!_systems.render) _systems.render.reset(new RenderSystem(this));
    return *_systems.render;
}

AudioSystem& Engine::GetAudio() {
    if (!_systems.audio) _systems.audio.reset(new AudioSystem());
    return *_systems.audio;
}

Engine::Engine(EngineConfig config) : _config(std::move(config)), _previous(g_engine) {
    CatchHangUp();
    g_engine = this;
    Time::SetCurrent(&_time);
    _routines = std::make_unique<RoutineScheduler>();
    _scenes = std::make_unique<SceneManager>();
    if (!_config.headless) {
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Error(std::string("SDL_Init failed: ") + SDL_GetError());
        } else {
            _renderer = Renderer::CreateWindowed(_config.windowTitle, _config.referenceWidth,
                                                 _config.referenceHeight);
        }
    } else {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
    }
    if (SDL_WasInit(SDL_INIT_EVENTS) && g_wakeEventType.load() == 0) {
        const Uint32 type = SDL_RegisterEvents(1);
        if (type != static_cast<Uint32>(-1)) g_wakeEventType = type;
    }
    _drawMode = _config.drawMode;
    if (_drawMode == DrawMode::Auto) _drawMode = _config.headless ? DrawMode::OnRequest : DrawMode::OnChange;
    InstallSubsystemHooks();
    _lastFrameCounter = static_cast<uint64_t>(Now());
    _frameStartCounter = _lastFrameCounter;
    _startMicros = SteadyMicros();
}

std::string Engine::FrameReport() const {
    const bool counted = _drawMode == DrawMode::OnRequest && _config.countChanges;
    const long long cpuMs = static_cast<long long>(std::clock()) * 1000 / CLOCKS_PER_SEC;
    const long long wallMs = (SteadyMicros() - _startMicros) / 1000;
    return "frames: run=" + std::to_string(_counts.run) +
           " drawn=" + std::to_string(counted ? _counts.changed : _counts.drawn) +
           " cpu_ms=" + std::to_string(cpuMs) + " wall_ms=" + std::to_string(wallMs);
}

int64_t Engine::Now() const {
    return _config.clock ? _config.clock() : SteadyMicros();
}

void Engine::WakeFromAnyThread() {
    const uint32_t type = g_wakeEventType.load();
    if (type == 0 || !SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event ev{};
    ev.type = type;
    SDL_PushEvent(&ev);
}

void Engine::WakeWithin(double seconds) {
    const int64_t micros = seconds <= 0      ? 1
                           : seconds >= 9e12 ? 0
                                             : static_cast<int64_t>(std::ceil(seconds * 1e6));
    if (micros > 0 && (_wakeWithinMicros == 0 || micros < _wakeWithinMicros)) _wakeWithinMicros = micros;
}

int Engine::AddWakeSource(std::function<double()> secondsUntilNeeded) {
    const int id = _nextHookId++;
    _wakeSources.emplace_back(id, std::move(secondsUntilNeeded));
    return id;
}

void Engine::RemoveWakeSource(int id) {
    std::erase_if(_wakeSources, [id](const auto& p) { return p.first == id; });
}

int64_t Engine::IdleMicros() const {
    if (_quitRequested || _shutDown || _config.fixedFrameSeconds > 0) return 0;
    // Something animates, input is on its way, a frame just changed, a draw
    // or start is waiting: the next frame comes at once (while hidden, now and then).
    if (_inputDeferred) return 0;  // even hidden: the input left by a catch-up frame is handled now
    const bool awake = _keepAwake || _quietFrames < kSettleFrames || !_pendingStart.empty() ||
                       !_pendingDestroy.empty() || _drawRequested || (_forceRedraw && !_windowHidden);
    int64_t wait = kMaxIdleMicros;
    if (awake) {
        if (!_windowHidden) return 0;
        wait = kHiddenAwakeMicros;
    }
    if (_wakeWithinMicros > 0) wait = std::min(wait, _wakeWithinMicros);
    wait = std::min(wait, _routines->MicrosUntilNextWake());
    for (const auto& [id, source] : _wakeSources) {
        if (wait <= 0) break;
        const double seconds = source ? source() : std::numeric_limits<double>::infinity();
        if (seconds <= 0) return 0;
        if (seconds * 1e6 < static_cast<double>(wait)) wait = static_cast<int64_t>(std::ceil(seconds * 1e6));
    }
    if (BackgroundWork::PendingCount() > 0) wait = std::min(wait, kBackgroundPollMicros);
    return std::max<int64_t>(wait, 0);
}

void Engine::WaitForEvents(int64_t timeoutMicros) {
    if (_config.waitForEvents) {
        _config.waitForEvents(timeoutMicros);
    } else if (SDL_WasInit(SDL_INIT_EVENTS)) {
        // Returns as soon as an event is queued, and leaves it there for the frame.
        SDL_WaitEventTimeout(nullptr, static_cast<int>((timeoutMicros + 999) / 1000));
    } else {
        std::this_thread::sleep_for(std::chrono::microseconds(timeoutMicros));
    }
}

Engine::~Engine() {
    Shutdown();
    _renderer.reset();
    _scenes.reset();
    _routines.reset();
    // The subsystems go last first, while this is still the current engine.
    _systems.audio.reset();
    _systems.render.reset();
    _systems.tween.reset();
    _systems.physics.reset();
    _systems.sceneLoader.reset();
    _systems.ui.reset();
    _systems.input.reset();
    if (Time::Current() == &_time) Time::SetCurrent(_previous ? &_previous->_time : nullptr);
    if (g_engine == this) g_engine = _previous;
    if (!_previous) SDL_Quit();
}

Engine* Engine::Current() {
    return g_engine;
}

// Frame and event hooks draw their ids from one counter, so an id names a single hook across both
// kinds.
int Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    const int id = _nextHookId++;
    _hooks[static_cast<int>(phase)].push_back({id, std::move(hook)});
    return id;
}

void Engine::RemoveFrameHook(int id) {
    // Only marked: the hook may be the one running. It is dropped at the end
    // of the next run of its phase.
    for (auto& list : _hooks)
        for (auto& h : list)
            if (h.id == id) h.removed = true;
}

int Engine::AddEventHook(std::function<void(const SDL_Event&)> hook) {
    const int id = _nextHookId++;
    _eventHooks.emplace_back(id, std::move(hook));
    return id;
}

// Erased at once, unlike a frame hook: PumpEvents calls a copy, so a hook may remove itself while
// it runs.
void Engine::RemoveEventHook(int id) {
    std::erase_if(_eventHooks, [id](auto& p) { return p.first == id; });
}

void Engine::RunHooks(FramePhase phase) {
    auto& list = _hooks[static_cast<int>(phase)];
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        if (list[i].removed || !list[i].fn) continue;
        // The hook runs from a local: it may add hooks (the list grows and
        // moves) or remove itself while it runs. Hooks added now run from the
        // next run of the phase.
        std::function<void()> fn = std::move(list[i].fn);
        Guarded("frame hook", fn);
        // Looked up again by index, as the list may have moved during the call. A hook that
        // removed itself is not put back.
        if (!list[i].removed) list[i].fn = std::move(fn);
    }
    std::erase_if(list, [](const Hook& h) { return h.removed; });
}

void Engine::RegisterComponent(Component* c) {
    // The stored index lets UnregisterComponent find the component without a search.
    c->_registryIndex = _components.size();
    _components.push_back(c);
}

void Engine::UnregisterComponent(Component* c) {
    if (c->_registryIndex < _components.size() && _components[c->_registryIndex] == c) {
        // Erasing here would shift later components under a running loop and make their stored
        // indexes wrong.
        _components[c->_registryIndex] = nullptr;
        _componentsDirty = true;
    }
    // With this index a second call fails the range check above and does nothing.
    c->_registryIndex = static_cast<size_t>(-1);
}

void Engine::QueueStart(Component* c) {
    _pendingStart.emplace_back(c);
}

// Marks the object, and for a node everything below it, at once, so they get no further starts or
// updates; the memory stays until RunDeferredDestroys. A second request is ignored.
void Engine::QueueDestroy(Object* o) {
    if (!o || o->_destroyRequested) return;
    o->_destroyRequested = true;
    if (auto* n = dynamic_cast<Node*>(o)) {
        n->Walk([](Node* d) {
            d->_destroyRequested = true;
            for (auto& c : d->_components) c->_destroyRequested = true;
        });
    }
    _pendingDestroy.emplace_back(o);
}

// An object that is neither a node nor a component is left as it is.
void Engine::DestroyNow(Object* o) {
    if (!o || !o->IsAlive()) return;
    if (auto* n = dynamic_cast<Node*>(o)) {
        DestroyNodeNow(n);
    } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(c);
    }
}

// OnDisable runs only if OnEnable has run without its counterpart, and before OnDestroy. A
// component that was never created gets no OnDestroy.
void Engine::DestroyComponentNow(Component* c) {
    Node* n = c->_node;
    c->_destroyRequested = true;
    if (c->_enableHookRan) {
        c->_enableHookRan = false;
        Guarded("OnDisable", [c] { c->OnDisable(); });
    }
    if (c->_created) Guarded("OnDestroy", [c] { c->OnDestroy(); });
    c->StopAllRoutines();
    UnregisterComponent(c);
    if (!n) return;
    for (auto it = n->_components.begin(); it != n->_components.end(); ++it)
        if (it->get() == c) {
            // Moved out before the erase, so that the destructor runs when the node's list is
            // whole again. `c` is invalid after this block.
            auto owned = std::move(*it);
            n->_components.erase(it);
            break;  // `owned` frees the component here
        }
}

void Engine::DestroyNodeNow(Node* n) {
    // The hooks run below may free the node themselves. `keep` then turns null, and `n` must not
    // be touched any more.
    Ref<Node> keep(n);
    n->Walk([](Node* d) {
        d->_destroyRequested = true;
        for (auto& c : d->_components) c->_destroyRequested = true;
    });
    if (n->ActiveInHierarchy()) n->PropagateActivation(false);
    if (!keep) return;
    n->Walk([this](Node* d) {
        // The size is read on every turn because an OnDestroy may change the node's component
        // list.
        for (size_t i = 0; i < d->_components.size(); ++i) {
            Component* c = d->_components[i].get();
            if (c->_created) Guarded("OnDestroy", [c] { c->OnDestroy(); });
            c->StopAllRoutines();
            UnregisterComponent(c);
        }
    });
    if (!keep) return;
    auto owned = n->DetachFromParent();
    // `owned` frees the subtree here; liveness flags fall with each object.
}

void Engine::RunDeferredDestroys() {
    // An OnDestroy may queue further objects, so batches are taken until none is left. Moving the
    // batch out keeps those additions away from the loop over it.
    while (!_pendingDestroy.empty()) {
        auto batch = std::move(_pendingDestroy);
        _pendingDestroy.clear();
        // An object already freed, for instance along with its parent, gives null here and is
        // skipped.
        for (auto& ref : batch)
            if (Object* o = ref.Get()) DestroyNow(o);
    }
    if (_componentsDirty) {
        // The gaps are closed after the frame's loops are done, and the indexes are renewed to
        // match: [A, null, C] becomes [A, C], and C's index goes from 2 to 1.
        std::erase(_components, nullptr);
        for (size_t i = 0; i < _components.size(); ++i) _components[i]->_registryIndex = i;
        _componentsDirty = false;
    }
}

void Engine::RunPendingStarts() {
    if (_pendingStart.empty()) return;
    // Starts queued by an OnStart wait for the next call.
    _startBatch.swap(_pendingStart);
    for (auto& ref : _startBatch) {
        Component* c = ref.Get();
        // A component disabled before its start is dropped here; SetEnabled queues it again when
        // it is enabled.
        if (!c || c->_started || !c->_enableHookRan || c->IsDestroyRequested()) continue;
        // Set before the call, so a component queued twice starts once, and one whose OnStart
        // throws still gets updates.
        c->_started = true;
        Guarded("OnStart", [c] { c->OnStart(); });
    }
    _startBatch.clear();
}

void Engine::AdvanceClock() {
    ++_time.frameCount;
    int64_t unscaledDelta;
    if (_config.fixedFrameSeconds > 0) {
        const int64_t target =
            static_cast<int64_t>(std::llround(_time.frameCount * _config.fixedFrameSeconds * 1e6));
        unscaledDelta = target - _time.unscaledMicros;
    } else {
        const uint64_t now = static_cast<uint64_t>(Now());
        unscaledDelta = static_cast<int64_t>(now - _lastFrameCounter);
        _lastFrameCounter = now;
        // A stall is cut short; a deliberate wait counts in full.
        const int64_t slept = std::clamp<int64_t>(_idleSleptMicros, 0, unscaledDelta);
        unscaledDelta = slept + std::min(unscaledDelta - slept, kMaxFrameMicros);
    }
    _idleSleptMicros = 0;
    _frameStartCounter = static_cast<uint64_t>(Now());
    _time.unscaledDeltaMicros = unscaledDelta;
    _time.unscaledMicros += unscaledDelta;
    if (_time.timeScale == 1.0f) {
        _time.deltaMicros = unscaledDelta;
    } else {
        const double exact = static_cast<double>(unscaledDelta) * _time.timeScale + _time.scaledRemainder;
        _time.deltaMicros = static_cast<int64_t>(std::floor(exact));
        _time.scaledRemainder = exact - static_cast<double>(_time.deltaMicros);
    }
    _time.scaledMicros += _time.deltaMicros;
}

void Engine::PumpEvents() {
    if (g_hangUp) {
        g_hangUp = 0;
        RequestQuit();
    }
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        for (size_t i = 0; i < _eventHooks.size(); ++i) {
            auto hook = _eventHooks[i].second;
            Guarded("event hook", [&] { hook(ev); });
        }
        switch (ev.type) {
            case SDL_QUIT:
                RequestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                HandleAppEvent(AppEvent::WillEnterBackground);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                HandleAppEvent(AppEvent::DidEnterForeground);
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(ev.window.event);
                break;
            case SDL_APP_TERMINATING:
                RequestQuit();
                break;
            default:
                break;
        }
    }
}

void Engine::HandleWindowEvent(uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            HandleAppEvent(AppEvent::FocusLost);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            HandleAppEvent(AppEvent::FocusGained);
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            _windowHidden = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            // The window's pixels may be gone: the next frame draws in full.
            _windowHidden = false;
            ForceRedraw();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            ForceRedraw();
            break;
        default:
            break;
    }
}

void Engine::RunFixedSteps() {
    // Time short of a whole step stays in the accumulator. If a step were 20 ms, a frame of 50 ms
    // would run two steps and carry 10 ms over.
    _time.fixedAccumulator += _time.deltaMicros;
    while (_time.fixedAccumulator >= Time::kFixedStepMicros) {
        _time.fixedAccumulator -= Time::kFixedStepMicros;
        _time.inFixedStep = true;
        // Repeated in each step, so that a component queued during one step can start before the
        // next.
        RunPendingStarts();
        const float step = Time::FixedDeltaTime();
        const size_t n = _components.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = _components[i];
            if (c && c->_started && c->_enableHookRan && !c->IsDestroyRequested())
                Guarded("OnFixedUpdate", [c, step] { c->OnFixedUpdate(step); });
        }
        RunHooks(FramePhase::FixedStep);
        _routines->ResumeFixedStep();
        _time.inFixedStep = false;
    }
}

void Engine::RunUpdates() {
    RunPendingStarts();
    const float dt = Time::DeltaTime();
    // The count is fixed up front: components registered during the loop wait for the next frame.
    // The index stays valid even if the vector moves.
    const size_t n = _components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->_enableHookRan && !c->IsDestroyRequested())
            Guarded("OnUpdate", [c, dt] { c->OnUpdate(dt); });
    }
}

void Engine::RunLateUpdates() {
    const float dt = Time::DeltaTime();
    const size_t n = _components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = _components[i];
        if (c && c->_started && c->_enableHookRan && !c->IsDestroyRequested())
            Guarded("OnLateUpdate", [c, dt] { c->OnLateUpdate(dt); });
    }
}

void Engine::RenderFrame() {
    _drawnThisFrame = false;
    _changedThisFrame = false;
    const bool requested = _drawRequested;
    _drawRequested = false;
    if (_windowHidden && !requested) return;
    // The frame's picture is recorded when it may be drawn, or is counted.
    if (!requested && _drawMode == DrawMode::OnRequest && !_config.countChanges) return;
    if (!_renderer && _config.headless)
        _renderer = Renderer::CreateOffscreen(_config.referenceWidth, _config.referenceHeight);
    if (!_renderer) return;
    _recordedChange = !_lastClear || !(*_lastClear == clearColor);  // without a render system
    RunHooks(FramePhase::Render);
    _changedThisFrame = _recordedChange || _forceRedraw || _keepDrawing;
    _lastClear = clearColor;
    if (_changedThisFrame) ++_counts.changed;
    const bool draw =
        requested || _drawMode == DrawMode::Always || (_drawMode == DrawMode::OnChange && _changedThisFrame);
    if (!draw) {
        // Only counting: the forced change has been counted.
        if (_drawMode == DrawMode::OnRequest) _forceRedraw = false;
        return;
    }
    _forceRedraw = false;
    _renderer->BeginFrame(clearColor);
    if (_systems.render) _systems.render->SubmitFrame(*_renderer);
    _renderer->EndFrame();
    _drawnThisFrame = true;
    ++_counts.drawn;
}

void Engine::WaitForNextFrame() {
    if (_config.fixedFrameSeconds > 0) return;
    const int64_t idle = IdleMicros();
    const int64_t paceLeft =
        _targetFrameRate > 0 ? 1000000 / _targetFrameRate - (Now() - static_cast<int64_t>(_frameStartCounter))
                             : 0;
    if (idle > 0 && idle > paceLeft) {
        // Nothing moves: sleep until something is due or an event comes.
        const int64_t start = Now();
        WaitForEvents(idle);
        _idleSleptMicros += std::max<int64_t>(0, Now() - start);
    } else if (paceLeft > 0) {
        // Where vsync does not pace the frames, the target rate does.
        std::this_thread::sleep_for(std::chrono::microseconds(paceLeft));
    }
}

bool Engine::RunFrame() {
    if (_shutDown) return false;
    _keepAwake = false;
    _keepDrawing = false;
    _wakeWithinMicros = 0;
    ++_counts.run;
    // The first frame after a sleep catches the game up on the time slept (its
    // step may be long) and leaves the input that woke it to the next frame,
    // whose step is short: what a tap starts then plays from its beginning.
    // Never two in a row: the frame after one handles what it left, whatever
    // the wait between them.
    _catchUpFrame = _idleSleptMicros > 0 && !_inputDeferred;
    _inputDeferred = false;
    AdvanceClock();
    if (_catchUpFrame) {
        _inputDeferred = (SDL_WasInit(SDL_INIT_EVENTS) && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) ||
                         (_systems.input && _systems.input->HasPending());
        if (_inputDeferred) KeepAwake();
    } else {
        PumpEvents();
    }
    BackgroundWork::DeliverCompletions();
    RunHooks(FramePhase::Events);
    RunFixedSteps();
    RunUpdates();
    _routines->ResumePolled();
    RunHooks(FramePhase::AfterUpdate);
    RunLateUpdates();
    RunHooks(FramePhase::LateUpdate);
    RenderFrame();
    _routines->ResumeEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    RunDeferredDestroys();
    _quietFrames =
        _changedThisFrame || _drawnThisFrame || _keepAwake ? 0 : std::min(_quietFrames + 1, kSettleFrames);
    return !_quitRequested;
}

void Engine::Run() {
    while (RunFrame()) WaitForNextFrame();
    Shutdown();
}

void Engine::HandleAppEvent(AppEvent event) {
    // Going to the background (a phone) or losing the window's focus (desktop)
    // pauses the application; coming back resumes it; one notice per change.
    // In the background nothing is drawn; back in front, the first frame is drawn in full.
    if (event == AppEvent::WillEnterBackground) _windowHidden = true;
    if (event == AppEvent::DidEnterForeground) {
        _windowHidden = false;
        ForceRedraw();
    }
    const bool pause = event == AppEvent::WillEnterBackground || event == AppEvent::FocusLost;
    if (pause != _appPaused) SendApplicationPause(pause);
}

void Engine::SendApplicationPause(bool paused) {
    _appPaused = paused;
    const size_t n = _components.size();
    // Disabled components are told as well: being created is enough.
    for (size_t i = 0; i < n; ++i)
        if (Component* c = _components[i]; c && c->_created && !c->IsDestroyRequested())
            Guarded("OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

void Engine::Shutdown() {
    if (_shutDown) return;
    // Set before any hook runs, so a hook that calls Shutdown returns at once. Run and the
    // destructor both call it, and the second call does nothing.
    _shutDown = true;
    // The application ends the way a phone ends it: paused (unless it is
    // already), then quit; whatever saves on either notice saves.
    if (!_appPaused) SendApplicationPause(true);
    const size_t n = _components.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = _components[i]; c && c->_created)
            Guarded("OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    _scenes->UnloadAll();
    // The persistent scene is emptied after the others, from its last root to its first.
    Scene* persistent = _scenes->PersistentScene();
    while (persistent->RootCount() > 0) DestroyNow(persistent->Root(persistent->RootCount() - 1));
    // Carries out the destroys that hooks queued during the teardown above.
    RunDeferredDestroys();
    _routines->StopAll();
}

void KeepAwake() {
    if (Engine* e = Engine::Current()) e->KeepAwake();
}

void KeepDrawing() {
    if (Engine* e = Engine::Current()) e->KeepDrawing();
}

void WakeWithin(double seconds) {
    if (Engine* e = Engine::Current()) e->WakeWithin(seconds);
}

}  // namespace engine
