// One frame of 1,000 sprites from two atlas textures on the software
// renderer (1080 x 1920, off-screen), drawn two ways in the same run:
//  - through the engine: a headless frame of nodes with sprite renderers,
//    the draw pass collecting, sorting and batching them;
//  - a bare loop: the same quads, prepared once, handed straight to
//    SDL_RenderGeometry (one call per texture) after one clear.
// BM_SideBySide alternates the two frame by frame and reports both times and
// their ratio (goal: engine <= 1.25 x bare).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SideBySide.h"
#include "SpriteScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

constexpr int kSprites = 1000;
using bench::kCell;

struct Scene1000 {
    std::unique_ptr<Engine> engine;
    std::shared_ptr<Texture> atlas[2];
    // The bare loop's quads, per texture.
    std::vector<SDL_Vertex> vertices[2];
    std::vector<int> indices[2];

    Scene1000() {
        EngineConfig config;
        config.headless = true;
        config.fixedFrameSeconds = 1.0 / 60;
        engine = std::make_unique<Engine>(config);
        engine->Scenes().CreateScene("Bench");
        auto* cam = Node::Create("Main Camera")->AddComponent<Camera>();
        cam->GetNode()->SetPosition({0, 0, -10});
        atlas[0] = bench::MakeAtlas(1, "atlas_a");
        atlas[1] = bench::MakeAtlas(2, "atlas_b");
        bench::AddSprites(kSprites, atlas, [&](int a, SpriteRenderer* r) {
            // The bare loop's copy of the quad: the camera's mapping of the
            // sprite's corners, on whole pixels as the engine puts upright quads.
            const Affine2D m = cam->WorldToScreenMatrix() * r->GetNode()->LocalToWorld();
            const float h = kCell / 2.0f / Sprite::kDefaultPixelsPerUnit;
            auto corner = [&](float cx, float cy) {
                const Vec2 p = m.Apply({cx, cy});
                return SDL_FPoint{std::floor(p.x + 0.5f), std::floor(p.y + 0.5f)};
            };
            float u0, v0, u1, v1;
            r->sprite->UV(u0, v0, u1, v1);
            const SDL_Color white{255, 255, 255, 255};
            const int base = static_cast<int>(vertices[a].size());
            vertices[a].push_back({corner(-h, h), white, {u0, v0}});
            vertices[a].push_back({corner(h, h), white, {u1, v0}});
            vertices[a].push_back({corner(h, -h), white, {u1, v1}});
            vertices[a].push_back({corner(-h, -h), white, {u0, v1}});
            for (int k : {0, 1, 2, 0, 2, 3}) indices[a].push_back(base + k);
        });
        EngineFrame();  // makes the renderer and the SDL textures
    }

    void EngineFrame() {
        engine->RequestFrameDraw();
        engine->RunFrame();
    }

    void BareFrame() {
        Renderer* r = engine->GetRenderer();
        SDL_Renderer* sdl = r->RawNative();
        // The camera's background clear, the one fill of the frame.
        SDL_SetRenderDrawColor(sdl, 48, 77, 120, 255);
        SDL_RenderClear(sdl);
        for (int a = 0; a < 2; ++a) {
            SDL_Texture* t = atlas[a]->NativeFor(sdl);
            SDL_RenderGeometry(sdl, t, vertices[a].data(), static_cast<int>(vertices[a].size()),
                               indices[a].data(), static_cast<int>(indices[a].size()));
        }
        SDL_RenderFlush(sdl);
    }
};

Scene1000& Shared() {
    static Scene1000 scene;
    return scene;
}

void BM_EngineFrame(benchmark::State& state) {
    Scene1000& s = Shared();
    for (auto _ : state) s.EngineFrame();
    const auto& stats = RenderSystem::Current()->LastFrameStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["sprites"] = stats.drawables;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_BareLoop(benchmark::State& state) {
    Scene1000& s = Shared();
    for (auto _ : state) s.BareFrame();
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMillisecond);

// Both frames in turn, timed apart; also checks that they drew the same picture.
void BM_SideBySide(benchmark::State& state) {
    Scene1000& s = Shared();
    bench::TimeSideBySide(state, s);
    state.counters["differing_px"] = bench::DifferingPixels(s);
}
BENCHMARK(BM_SideBySide)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
