// A busy frame of the working day on the software renderer (1080 x 1920,
// off-screen): the shipped Game scene reached through the real boot (boot
// scene, main screen, "start a new day"), every piece of equipment unlocked
// so each station place holds its station, three customers waiting at the
// counter with their order bubbles and patience bars, and a finger holding a
// cooked rice portion that it moves every frame. Drawn two ways in the same
// run:
//  - through the engine: a whole headless frame (update, touch routing,
//    timers, animation, layout, draw pass with the game screen on top);
//  - a bare loop: the very triangles the engine handed to SDL in one busy
//    frame, recorded once, replayed with SDL_RenderGeometry (one call per
//    recorded call, on copies of the same textures: same sizes, formats,
//    pixels and blend modes) after one clear, in the same SDL renderer.
// BM_BusyDaySideBySide alternates the two frame by frame and reports both
// times and their ratio. BM_BusyDayAllocations counts the heap allocations of
// the steady busy frame; with CHAATARA_ALLOC_TRACE=FILE in the environment it
// also writes the call stack of each counted allocation to FILE, a line
// each of "module+0xoffset" addresses (resolve them with addr2line -f -C).
//
// The bench links SDL through the engine library, so it talks to SDL
// directly: it records the engine's triangles by defining
// SDL_RenderGeometryRaw here (the engine's calls bind to this definition,
// which forwards to SDL's own).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "SideBySide.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "framework/GameLogger.h"
#include "framework/ProcedureManager.h"
#include "framework/ui/UIManager.h"
#include "game/GameRegistration.h"
#include "game/cooking/Customer.h"
#include "game/cooking/CustomerManager.h"
#include "game/cooking/ElectricCookerEquipment.h"
#include "game/cooking/Equipment.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/GameController.h"
#include "game/flow/ProcedureGame.h"
#include "game/flow/ProcedureMain.h"
#include "game/flow/SceneUtility.h"
#include "game/manage/ManageManager.h"
#include "support/CountingNew.h"

// ---- Tracing counted allocations (support/CountingNew.h counts) ----------

namespace {
// The call stacks of traced allocations, kept without allocating.
constexpr int kMaxTraced = 8192;
constexpr int kTraceDepth = 16;
void* g_stacks[kMaxTraced][kTraceDepth];
int g_depths[kMaxTraced];
int g_traced = 0;
thread_local bool t_inTrace = false;

void Trace() {
    if (t_inTrace || g_traced >= kMaxTraced) return;
    t_inTrace = true;
    g_depths[g_traced] = backtrace(g_stacks[g_traced], kTraceDepth);
    ++g_traced;
    t_inTrace = false;
}

// Each traced stack on a line of addresses relative to the module they lie
// in ("module+0xoffset"), for addr2line.
void WriteTraces(const char* path) {
    FILE* f = std::fopen(path, "w");
    if (!f) return;
    for (int i = 0; i < g_traced; ++i) {
        for (int k = 2; k < g_depths[i]; ++k) {
            Dl_info info{};
            if (dladdr(g_stacks[i][k], &info) && info.dli_fname)
                std::fprintf(f, "%s+0x%lx ", info.dli_fname,
                             static_cast<unsigned long>(reinterpret_cast<uintptr_t>(g_stacks[i][k]) -
                                                        reinterpret_cast<uintptr_t>(info.dli_fbase) - 1));
            else
                std::fprintf(f, "?+%p ", g_stacks[i][k]);
        }
        std::fputc('\n', f);
    }
    std::fclose(f);
}

}  // namespace

// ---- Recording the engine's triangles ---------------------------------------

namespace {

struct RecordedCall {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

bool g_recording = false;
std::vector<RecordedCall> g_recorded;

using GeometryRawFn = int (*)(SDL_Renderer*, SDL_Texture*, const float*, int, const SDL_Color*, int,
                              const float*, int, int, const void*, int, int);

GeometryRawFn RealGeometryRaw() {
    static GeometryRawFn real = reinterpret_cast<GeometryRawFn>(dlsym(RTLD_NEXT, "SDL_RenderGeometryRaw"));
    return real;
}

void Record(SDL_Texture* texture, const float* xy, int xyStride, const SDL_Color* color, int colorStride,
            const float* uv, int uvStride, int numVertices, const void* indices, int numIndices,
            int indexSize) {
    RecordedCall call;
    call.texture = texture;
    call.vertices.resize(static_cast<size_t>(numVertices));
    const auto* xyBytes = reinterpret_cast<const uint8_t*>(xy);
    const auto* colorBytes = reinterpret_cast<const uint8_t*>(color);
    const auto* uvBytes = reinterpret_cast<const uint8_t*>(uv);
    for (int i = 0; i < numVertices; ++i) {
        SDL_Vertex& v = call.vertices[static_cast<size_t>(i)];
        std::memcpy(&v.position, xyBytes + static_cast<ptrdiff_t>(i) * xyStride, sizeof(float) * 2);
        std::memcpy(&v.color, colorBytes + static_cast<ptrdiff_t>(i) * colorStride, sizeof(SDL_Color));
        if (uv) std::memcpy(&v.tex_coord, uvBytes + static_cast<ptrdiff_t>(i) * uvStride, sizeof(float) * 2);
    }
    if (indices)
        for (int i = 0; i < numIndices; ++i) {
            if (indexSize == 4)
                call.indices.push_back(static_cast<const int32_t*>(indices)[i]);
            else if (indexSize == 2)
                call.indices.push_back(static_cast<const uint16_t*>(indices)[i]);
            else
                call.indices.push_back(static_cast<const uint8_t*>(indices)[i]);
        }
    g_recorded.push_back(std::move(call));
}

}  // namespace

extern "C" int SDL_RenderGeometryRaw(SDL_Renderer* renderer, SDL_Texture* texture, const float* xy,
                                     int xy_stride, const SDL_Color* color, int color_stride, const float* uv,
                                     int uv_stride, int num_vertices, const void* indices, int num_indices,
                                     int size_indices) {
    if (g_recording)
        Record(texture, xy, xy_stride, color, color_stride, uv, uv_stride, num_vertices, indices, num_indices,
               size_indices);
    return RealGeometryRaw()(renderer, texture, xy, xy_stride, color, color_stride, uv, uv_stride,
                             num_vertices, indices, num_indices, size_indices);
}

// ---- The busy day --------------------------------------------------------------

namespace {

using namespace Chaatara::Game;
using engine::Node;
using engine::Vec2;
using Orlenta::ProcedureManager;

constexpr int kFirstEquipmentId = 1001;
constexpr int kLastEquipmentId = 1012;

template <class P>
bool Current() {
    ProcedureManager* m = ProcedureManager::Instance();
    return m && m->GetProcedure<P>() && m->CurrentProcedure() == m->GetProcedure<P>();
}

Vec2 Screen(Vec2 world) {
    const engine::Vec3 s = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

Vec2 ColliderCentre(const Node* n) {
    for (const auto& c : n->Components())
        if (auto* box = dynamic_cast<const engine::BoxCollider*>(c.get()); box && box->Enabled())
            return box->GetWorldBox().center;
    for (size_t i = 0; i < n->ChildCount(); ++i)
        if (n->Child(i)->ActiveInHierarchy()) {
            const Vec2 c = ColliderCentre(n->Child(i));
            if (c.x != 0 || c.y != 0) return c;
        }
    return {0, 0};
}

struct BusyDay {
    std::string dir;
    std::unique_ptr<engine::Engine> engine;
    std::string failure;
    int stations = 0;
    // The bare loop: the recorded calls on textures of its own.
    std::vector<RecordedCall> calls;
    std::vector<SDL_Texture*> ownTextures;
    // The finger holding the portion, moving to and fro over the street.
    Vec2 dragAt{};
    int dragStep = 0;

    BusyDay() {
        char tmpl[] = "/tmp/chaatara-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        engine::AppInfo::SetPersistentDataPath(dir);
        engine::Log::SetConsoleOutput(false);
        engine::EngineConfig config;
        config.headless = true;
        config.fixedFrameSeconds = 1.0 / 60.0;
        engine = std::make_unique<engine::Engine>(config);
        Orlenta::GameLogger::Init(3, false);
        failure = Start();
    }
    ~BusyDay() {
        for (SDL_Texture* t : ownTextures) SDL_DestroyTexture(t);
        engine.reset();
        Orlenta::GameLogger::Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    template <class F>
    bool RunUntil(F done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine->RunFrame();
        }
        return done();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->RunFrame();
    }
    void Touch(engine::TouchPhase phase, Vec2 world) {
        const Vec2 s = Screen(world);
        engine::Input::InjectTouch(1, phase, s.x, s.y);
    }

    std::string Start() {
        Chaatara::RegisterGame();
        Chaatara::BootSettings boot;
        boot.logOutputFile = false;
        if (!Chaatara::CreateBootScene(boot)) return "no boot scene";
        if (!RunUntil([] { return Current<ProcedureMain>(); }, 900)) return "never reached the main screen";
        // Every piece of equipment bought, so every station place is filled.
        auto* manage = Chaatara::Manage::ManageManager::Instance();
        for (int id = kFirstEquipmentId; id <= kLastEquipmentId; ++id)
            if (manage->GetEquipmentConfig(id))
                if (::EquipmentData* data = manage->GetEquipmentData(id); data && data->level() < 1)
                    data->set_level(1);
        SceneUtility::EnterGameScene();
        if (!RunUntil([] { return GameController::Current() && Current<ProcedureGame>(); }, 900))
            return "never reached the day";
        for (const EquipmentItem& item : EquipmentManager::Instance()->equipmentList)
            if (item.equipment.Get() && item.equipment->GetNode()->ActiveInHierarchy()) ++stations;

        // Rice cooked: raw rice into the pot, a downward slide, the cooking time.
        Equipment* equipment = nullptr;
        if (!EquipmentManager::Instance()->TryGetEquipment(1011, equipment) || !equipment)
            return "no rice cooker";
        auto* cooker = dynamic_cast<ElectricCookerEquipment*>(equipment);
        Node* crate = nullptr;
        for (const auto& scene : engine->Scenes().Scenes())
            if (!crate) crate = scene->FindNode("Kitchen/Storages/RawRice");
        if (!cooker || !crate) return "no cooker or raw-rice crate";
        const Vec2 crateAt = ColliderCentre(crate);
        Touch(engine::TouchPhase::Began, crateAt);
        Frames(1);
        Touch(engine::TouchPhase::Ended, crateAt);
        Frames(1);
        const Vec2 pot = ColliderCentre(cooker->GetNode());
        Touch(engine::TouchPhase::Began, pot);
        Frames(1);
        for (int i = 1; i <= 12; ++i) {
            Touch(engine::TouchPhase::Moved, pot + Vec2{0, -2.0f * static_cast<float>(i) / 12});
            Frames(1);
        }
        Touch(engine::TouchPhase::Ended, pot + Vec2{0, -2});
        Frames(1);
        if (!cooker->IsBusy()) return "the cooker did not start";
        if (!RunUntil([&] { return cooker->outputNum > 0; }, 60 * 60)) return "no rice came out";

        // Three customers at the counter, done walking, waiting with their bubbles.
        if (!RunUntil(
                [] {
                    const auto at = CustomerManager::Instance()->CustomersAtSpots();
                    return at.size() == 3 && std::all_of(at.begin(), at.end(), [](Customer* c) {
                               return c->IsWaiting() && c->IsEnterWalkEnd();
                           });
                },
                60 * 80))
            return "never three customers waiting";

        // A finger takes a portion from the pot and holds it over the street.
        Touch(engine::TouchPhase::Began, pot);
        Frames(1);
        dragAt = pot;
        const Vec2 street{-3.0f, 3.5f};
        for (int i = 1; i <= 10; ++i) {
            dragAt = pot + (street - pot) * (static_cast<float>(i) / 10);
            Touch(engine::TouchPhase::Moved, dragAt);
            Frames(1);
        }
        if (cooker->outputNum >= 3) return "the finger took no portion";
        for (int i = 0; i < 30; ++i) EngineFrame();  // warm
        return MakeBareLoop();
    }

    int Waiting() const {
        int n = 0;
        for (Customer* c : CustomerManager::Instance()->CustomersAtSpots()) n += c->IsWaiting();
        return n;
    }

    void EngineFrame() {
        // To and fro by half a unit, one step a frame.
        dragAt.x += (dragStep++ / 30) % 2 ? -1.0f / 60 : 1.0f / 60;
        Touch(engine::TouchPhase::Moved, dragAt);
        engine->RequestFrameDraw();
        engine->RunFrame();
    }

    std::string MakeBareLoop() {
        g_recorded.clear();
        g_recording = true;
        EngineFrame();
        g_recording = false;
        calls = std::move(g_recorded);
        g_recorded.clear();
        if (calls.empty()) return "the engine drew nothing";
        SDL_Renderer* sdl = engine->GetRenderer()->RawNative();
        std::map<SDL_Texture*, SDL_Texture*> copies;
        for (RecordedCall& call : calls) {
            if (!call.texture) continue;
            auto [it, fresh] = copies.try_emplace(call.texture, nullptr);
            if (fresh) it->second = CopyTexture(sdl, call.texture);
            if (!it->second) return std::string("cannot copy a texture: ") + SDL_GetError();
            call.texture = it->second;
        }
        return {};
    }

    // A target texture of the same size and format with the same pixels,
    // blend and scale mode.
    SDL_Texture* CopyTexture(SDL_Renderer* sdl, SDL_Texture* source) {
        Uint32 format = 0;
        int access = 0, w = 0, h = 0;
        if (SDL_QueryTexture(source, &format, &access, &w, &h) != 0) return nullptr;
        SDL_Texture* copy = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!copy) return nullptr;
        ownTextures.push_back(copy);
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(source, &blend);
        SDL_ScaleMode scale = SDL_ScaleModeNearest;
        SDL_GetTextureScaleMode(source, &scale);
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_GetTextureColorMod(source, &r, &g, &b);
        SDL_GetTextureAlphaMod(source, &a);
        SDL_Texture* target = SDL_GetRenderTarget(sdl);
        SDL_SetRenderTarget(sdl, copy);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        SDL_RenderCopy(sdl, source, nullptr, nullptr);
        SDL_SetTextureBlendMode(source, blend);
        SDL_SetTextureColorMod(source, r, g, b);
        SDL_SetTextureAlphaMod(source, a);
        SDL_SetRenderTarget(sdl, target);
        SDL_SetTextureBlendMode(copy, blend);
        SDL_SetTextureScaleMode(copy, scale);
        SDL_SetTextureColorMod(copy, r, g, b);
        SDL_SetTextureAlphaMod(copy, a);
        return copy;
    }

    void BareFrame() {
        SDL_Renderer* sdl = engine->GetRenderer()->RawNative();
        SDL_SetRenderDrawColor(sdl, 0xF6, 0xC2, 0x7A, 255);
        SDL_RenderClear(sdl);
        for (const RecordedCall& c : calls)
            SDL_RenderGeometry(sdl, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                               c.indices.empty() ? nullptr : c.indices.data(),
                               static_cast<int>(c.indices.size()));
        SDL_RenderFlush(sdl);
    }

    int Triangles() const {
        size_t n = 0;
        for (const RecordedCall& c : calls)
            n += (c.indices.empty() ? c.vertices.size() : c.indices.size()) / 3;
        return static_cast<int>(n);
    }
};

BusyDay& Shared() {
    static BusyDay day;
    return day;
}

void BM_BusyDaySideBySide(benchmark::State& state) {
    BusyDay& s = Shared();
    if (!s.failure.empty()) {
        state.SkipWithError(s.failure.c_str());
        return;
    }
    bench::TimeSideBySide(state, s);
    state.counters["drawCalls"] = engine::RenderSystem::Current()->LastFrameStats().drawCalls;
    state.counters["bare_drawCalls"] = static_cast<double>(s.calls.size());
    state.counters["triangles"] = s.Triangles();
    state.counters["stations"] = s.stations;
    state.counters["waiting_at_end"] = s.Waiting();
}
// 600 frames: ten seconds of the day, well inside the customers' patience.
BENCHMARK(BM_BusyDaySideBySide)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_BusyDayAllocations(benchmark::State& state) {
    BusyDay& s = Shared();
    if (!s.failure.empty()) {
        state.SkipWithError(s.failure.c_str());
        return;
    }
    // CHAATARA_ALLOC_TRACE=FILE: the stacks of the counted allocations go to FILE.
    const char* trace = std::getenv("CHAATARA_ALLOC_TRACE");
    {
        void* warm[1];
        backtrace(warm, 1);  // loads the unwinder before counting
    }
    long allocations = 0, frames = 0, worst = 0, allocating = 0;
    for (auto _ : state) {
        testsupport::OnCountedAllocation(trace && *trace ? Trace : nullptr);
        const long before = testsupport::CountedAllocations();
        testsupport::CountEverywhere(true);
        s.EngineFrame();
        testsupport::CountEverywhere(false);
        testsupport::OnCountedAllocation(nullptr);
        const long a = testsupport::CountedAllocations() - before;
        allocations += a;
        worst = std::max(worst, a);
        allocating += a > 0;
        ++frames;
    }
    if (trace && *trace) WriteTraces(trace);
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
    state.counters["allocs_worst_frame"] = static_cast<double>(worst);
    // Frames that allocated at all (a customer's mood changing its bar's picture, say).
    state.counters["allocating_frames"] = static_cast<double>(allocating);
    state.counters["waiting_at_end"] = s.Waiting();
}
BENCHMARK(BM_BusyDayAllocations)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
