// A game-like frame on the software renderer (1080 x 1920, off-screen):
// 1,000 sprites from two atlas textures in the world and 60 unchanged labels
// (six languages, bold and coloured runs) on a screen canvas, drawn two ways
// in the same run:
//  - through the engine: a headless frame with its update, layout pass and
//    draw pass (collect, sort, batch, the labels' cached text textures);
//  - a bare loop: the same quads, prepared once, handed straight to
//    SDL_RenderGeometry (one call per texture) after one clear.
// BM_SideBySide alternates the two frame by frame and reports both times,
// their ratio (goal: engine <= 1.25 x bare), the shaping calls per engine
// frame (must be 0: the labels do not change) and the pixels that differ
// between the two pictures.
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
#include "engine/text/FontSet.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

constexpr int kSprites = 1000;
constexpr int kLabels = 60;
using bench::kCell;

std::shared_ptr<FontSet> Fonts() {
    const std::string noto = "/usr/share/fonts/truetype/noto/";
    auto face = [&](const char* family) {
        return FontFaceFiles{noto + family + "-Regular.ttf", noto + family + "-Bold.ttf"};
    };
    return FontSet::Create({{face("NotoSans"), face("NotoSansDevanagari"), face("NotoSansThai")}});
}

// Interface lines of the six languages, some with bold and coloured runs.
const char* const kTexts[] = {
    "<b>भाषा चुनें</b> · नया दिन",       "เลือกภาษา <color=#B3261E>เริ่มวันใหม่</color>",
    "Chọn ngôn ngữ · <b>Bắt đầu</b>", "Pumili ng <color=#2E7D32>wika</color>",
    "Pilih bahasa <b>baharu</b>",     "Today's <i>best</i> revenue",
};

struct Vertices {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

struct GameFrame {
    std::unique_ptr<Engine> engine;
    std::shared_ptr<Texture> atlas[2];
    std::shared_ptr<FontSet> fonts;
    std::vector<Label*> labels;
    // The bare loop's quads: one batch per atlas, then one per label texture.
    std::vector<Vertices> batches;

    GameFrame() {
        EngineConfig config;
        config.headless = true;
        config.fixedFrameSeconds = 1.0 / 60;
        engine = std::make_unique<Engine>(config);
        engine->Scenes().CreateScene("Bench");
        auto* cam = Node::Create("Main Camera")->AddComponent<Camera>();
        cam->GetNode()->SetPosition({0, 0, -10});
        atlas[0] = bench::MakeAtlas(1, "atlas_a");
        atlas[1] = bench::MakeAtlas(2, "atlas_b");
        const std::vector<bench::SpriteQuad> quads = bench::AddSpriteQuads(kSprites, atlas, *cam);

        // 60 labels in two columns on an overlay canvas of the reference size.
        fonts = Fonts();
        Node* canvasNode = Node::Create("Canvas");
        canvasNode->AddComponent<Canvas>();
        for (int i = 0; i < kLabels; ++i) {
            Node* n = Node::Create("label" + std::to_string(i), canvasNode);
            RectTransform* rt = EnsureRect(n);
            rt->SetSizeDelta({500, 56});
            rt->SetAnchoredPosition({i % 2 == 0 ? -265.0f : 265.0f, 930.0f - 64.0f * (i / 2)});
            auto* label = n->AddComponent<Label>();
            label->SetFont(fonts);
            label->SetText(std::string(kTexts[i % 6]) + " " + std::to_string(i));
            label->fontSize = 32;
            label->color = Color::FromBytes(0x3B, 0x24, 0x18);
            label->verticalAlignment = VAlign::Middle;
            labels.push_back(label);
        }
        EngineFrame();  // lays the labels out, makes the renderer and every SDL texture

        // The bare loop's copy of each quad in target pixels, on whole pixels
        // as upright quads are best drawn.
        Renderer* renderer = engine->GetRenderer();
        SDL_Renderer* sdl = renderer->RawNative();
        const Affine2D refToTarget{static_cast<float>(renderer->Width()) / config.referenceWidth,   0, 0,
                                   static_cast<float>(renderer->Height()) / config.referenceHeight, 0, 0};
        auto add = [](Vertices& b, const Vec2(&p)[4], const float(&uv)[4], SDL_Color c) {
            const int base = static_cast<int>(b.vertices.size());
            const float us[4] = {uv[0], uv[2], uv[2], uv[0]}, vs[4] = {uv[1], uv[1], uv[3], uv[3]};
            for (int k = 0; k < 4; ++k)
                b.vertices.push_back(
                    {{std::floor(p[k].x + 0.5f), std::floor(p[k].y + 0.5f)}, c, {us[k], vs[k]}});
            for (int k : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + k);
        };
        const SDL_Color white{255, 255, 255, 255};
        batches.resize(2);
        for (int a = 0; a < 2; ++a) batches[a].texture = atlas[a]->NativeFor(sdl);
        for (const bench::SpriteQuad& q : quads) {
            const Affine2D m = refToTarget * q.model;
            const float h = kCell / 2.0f / Sprite::kDefaultPixelsPerUnit;
            const Vec2 p[4] = {m.Apply({-h, h}), m.Apply({h, h}), m.Apply({h, -h}), m.Apply({-h, -h})};
            float uv[4];
            q.sprite->UV(uv[0], uv[1], uv[2], uv[3]);
            add(batches[q.atlas], p, uv, white);
        }
        // An overlay canvas's space: reference pixels with y up from the bottom.
        const Affine2D overlay{1, 0, 0, -1, 0, static_cast<float>(config.referenceHeight)};
        for (Label* label : labels) {
            Texture* tex = label->MainTexture();
            const UIMesh& mesh = label->Mesh();
            if (!tex || mesh.vertices.size() != 4) continue;
            const Affine2D m = refToTarget * overlay * label->GetNode()->LocalToWorld();
            const auto& v = mesh.vertices;
            const Vec2 p[4] = {m.Apply({v[0].x, v[0].y}), m.Apply({v[1].x, v[1].y}),
                               m.Apply({v[2].x, v[2].y}), m.Apply({v[3].x, v[3].y})};
            const float uv[4] = {v[0].u, v[0].v, v[2].u, v[2].v};
            Vertices b;
            b.texture = tex->NativeFor(sdl);
            add(b, p, uv, white);
            batches.push_back(std::move(b));
        }
    }

    void EngineFrame() {
        engine->RequestFrameDraw();
        engine->RunFrame();
    }

    void BareFrame() {
        SDL_Renderer* sdl = engine->GetRenderer()->RawNative();
        // The camera's background clear, the one fill of the frame.
        SDL_SetRenderDrawColor(sdl, 48, 77, 120, 255);
        SDL_RenderClear(sdl);
        for (const Vertices& b : batches)
            SDL_RenderGeometry(sdl, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                               b.indices.data(), static_cast<int>(b.indices.size()));
        SDL_RenderFlush(sdl);
    }
};

GameFrame& Shared() {
    static GameFrame frame;
    return frame;
}

void BM_EngineFrame(benchmark::State& state) {
    GameFrame& s = Shared();
    const uint64_t shaped = ShapingCallCount();
    for (auto _ : state) s.EngineFrame();
    const auto& stats = RenderSystem::Current()->LastFrameStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["drawables"] = stats.drawables;
    state.counters["shaping_per_frame"] =
        static_cast<double>(ShapingCallCount() - shaped) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

void BM_BareLoop(benchmark::State& state) {
    GameFrame& s = Shared();
    for (auto _ : state) s.BareFrame();
    state.counters["drawCalls"] = static_cast<double>(s.batches.size());
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMillisecond);

// Both frames in turn, timed apart; also checks that they drew the same picture.
void BM_SideBySide(benchmark::State& state) {
    GameFrame& s = Shared();
    const uint64_t shapedBefore = ShapingCallCount();
    bench::TimeSideBySide(state, s);
    const uint64_t shaped = ShapingCallCount() - shapedBefore;
    const double n = static_cast<double>(state.iterations());
    state.counters["shaping_per_frame"] = static_cast<double>(shaped) / n;
    state.counters["differing_px"] = bench::DifferingPixels(s);
    if (shaped != 0) state.SkipWithError("unchanged labels were shaped again");
}
BENCHMARK(BM_SideBySide)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
