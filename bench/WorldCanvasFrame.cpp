// The kitchen's kind of frame on the software renderer (1080 x 1920,
// off-screen): N sprites from two atlas textures and three customers' order
// bubbles, each a world-space canvas of a backdrop, three food slots and a
// patience bar (a slider's back and fill) above the sprites, drawn two ways
// in the same run:
//  - through the engine: a headless frame with its update, layout pass and
//    draw pass (collect, sort, batch; the canvases drawn among the sprites by
//    their sorting layer);
//  - a bare loop: the same quads, prepared once, handed straight to
//    SDL_RenderGeometry (one call per run of one texture) after one clear.
// BM_SideBySide alternates the two frame by frame and reports both times and
// their ratio. BM_EngineFrameAllocations counts the heap allocations of a
// steady engine frame, once with no finger down and once with a finger held
// on the scene and moving (support/CountingNew.h counts them).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "SideBySide.h"
#include "SpriteScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "support/CountingNew.h"

namespace {

using namespace engine;
using bench::kCell;

constexpr int kBubbles = 3;

struct Batch {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

struct KitchenFrame {
    std::unique_ptr<Engine> engine;
    std::shared_ptr<Texture> atlas[2];
    std::vector<Canvas*> bubbles;
    // The bare loop's quads: the sprites of each atlas, then the bubbles.
    std::vector<Batch> batches;

    explicit KitchenFrame(int sprites) {
        EngineConfig config;
        config.headless = true;
        config.fixedFrameSeconds = 1.0 / 60;
        engine = std::make_unique<Engine>(config);
        SortingLayers::EnsureLoaded();
        if (!SortingLayers::LoadJson(R"({"layers": ["CustomerEnter", "Equipment", "Food", "Bubble"]})"))
            std::abort();
        engine->Scenes().CreateScene("Bench");
        auto* cam = Node::Create("Main Camera")->AddComponent<Camera>();
        cam->GetNode()->SetPosition({0, 0, -10});
        atlas[0] = bench::MakeAtlas(1, "atlas_a");
        atlas[1] = bench::MakeAtlas(2, "atlas_b");
        const std::vector<bench::SpriteQuad> quads = bench::AddSpriteQuads(sprites, atlas, *cam);
        const auto cells = bench::AtlasSprites(atlas[0]);
        for (int i = 0; i < kBubbles; ++i) AddBubble(cells, i);
        EngineFrame();  // lays the bubbles out, makes the renderer and every SDL texture

        Renderer* renderer = engine->GetRenderer();
        SDL_Renderer* sdl = renderer->RawNative();
        const Affine2D refToTarget{static_cast<float>(renderer->Width()) / config.referenceWidth,   0, 0,
                                   static_cast<float>(renderer->Height()) / config.referenceHeight, 0, 0};
        auto add = [](Batch& b, const Vec2(&p)[4], const float(&uv)[4]) {
            const int base = static_cast<int>(b.vertices.size());
            const float us[4] = {uv[0], uv[2], uv[2], uv[0]}, vs[4] = {uv[1], uv[1], uv[3], uv[3]};
            for (int k = 0; k < 4; ++k)
                b.vertices.push_back({{std::floor(p[k].x + 0.5f), std::floor(p[k].y + 0.5f)},
                                      {255, 255, 255, 255},
                                      {us[k], vs[k]}});
            for (int k : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + k);
        };
        batches.resize(3);
        for (int a = 0; a < 2; ++a) batches[a].texture = atlas[a]->NativeFor(sdl);
        batches[2].texture = atlas[0]->NativeFor(sdl);
        for (const bench::SpriteQuad& q : quads) {
            const Affine2D m = refToTarget * q.model;
            const float h = kCell / 2.0f / Sprite::kDefaultPixelsPerUnit;
            const Vec2 p[4] = {m.Apply({-h, h}), m.Apply({h, h}), m.Apply({h, -h}), m.Apply({-h, -h})};
            float uv[4];
            q.sprite->UV(uv[0], uv[1], uv[2], uv[3]);
            add(batches[static_cast<size_t>(q.atlas)], p, uv);
        }
        // Each bubble's pictures in drawing order, through the camera.
        for (Canvas* bubble : bubbles) {
            std::vector<Node*> nodes{bubble->GetNode()};
            for (size_t i = 0; i < nodes.size(); ++i)
                for (size_t c = 0; c < nodes[i]->ChildCount(); ++c)
                    nodes.insert(nodes.begin() + static_cast<long>(i + 1 + c), nodes[i]->Child(c));
            for (Node* n : nodes) {
                auto* img = n->GetComponent<Image>();
                if (!img) continue;
                const auto& v = img->Mesh().vertices;
                if (v.size() != 4) continue;
                const Affine2D m = refToTarget * cam->WorldToScreenMatrix() * n->LocalToWorld();
                const Vec2 p[4] = {m.Apply({v[0].x, v[0].y}), m.Apply({v[1].x, v[1].y}),
                                   m.Apply({v[2].x, v[2].y}), m.Apply({v[3].x, v[3].y})};
                const float uv[4] = {v[0].u, v[0].v, v[2].u, v[2].v};
                add(batches[2], p, uv);
            }
        }
    }

    static Image* Picture(const std::string& name, Node* parent, Vec2 at, Vec2 size,
                          std::shared_ptr<Sprite> sprite) {
        Node* n = Node::Create(name, parent);
        RectTransform* rt = EnsureRect(n);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        auto* img = n->AddComponent<Image>();
        img->SetSprite(std::move(sprite));
        img->raycastTarget = false;
        return img;
    }

    // A bubble 3.4 x 1.6 world units over a customer's head, at the top of the view.
    void AddBubble(const std::vector<std::shared_ptr<Sprite>>& cells, int i) {
        Node* n = Node::Create("Bubble" + std::to_string(i));
        auto* canvas = n->AddComponent<Canvas>();
        canvas->mode = CanvasMode::World;
        canvas->sortingLayerName = "Bubble";
        canvas->sortingOrder = i;
        n->SetPosition({-3.6f + 3.6f * static_cast<float>(i), 6.5f, 0});
        n->SetLocalScale({0.01f, 0.01f, 1});
        EnsureRect(n)->SetSizeDelta({340, 160});
        Picture("Back", n, {0, 0}, {340, 160}, cells[static_cast<size_t>(i)]);
        for (int s = 0; s < 3; ++s)
            Picture("Slot" + std::to_string(s), n, {-100.0f + 100.0f * static_cast<float>(s), 20}, {80, 80},
                    cells[static_cast<size_t>(8 + 3 * i + s)]);
        Node* bar = Node::Create("Patience", n);
        EnsureRect(bar)->SetSizeDelta({280, 24});
        bar->GetComponent<RectTransform>()->SetAnchoredPosition({0, -50});
        Picture("Background", bar, {0, 0}, {280, 24}, cells[40]);
        Image* fill = Picture("Fill", bar, {0, 0}, {280, 24}, cells[41]);
        auto* slider = bar->AddComponent<Slider>();
        slider->fillRect = Ref<RectTransform>(fill->GetNode()->GetComponent<RectTransform>());
        slider->SetValue(0.6f);
        bubbles.push_back(canvas);
    }

    void EngineFrame() {
        engine->RequestFrameDraw();
        engine->RunFrame();
    }

    void BareFrame() {
        SDL_Renderer* sdl = engine->GetRenderer()->RawNative();
        SDL_SetRenderDrawColor(sdl, 48, 77, 120, 255);
        SDL_RenderClear(sdl);
        for (const Batch& b : batches)
            SDL_RenderGeometry(sdl, b.texture, b.vertices.data(), static_cast<int>(b.vertices.size()),
                               b.indices.data(), static_cast<int>(b.indices.size()));
        SDL_RenderFlush(sdl);
    }
};

KitchenFrame& Shared(int sprites) {
    static std::unique_ptr<KitchenFrame> frame;
    static int made = -1;
    if (made != sprites) {
        frame.reset();
        frame = std::make_unique<KitchenFrame>(sprites);
        made = sprites;
    }
    return *frame;
}

void BM_SideBySide(benchmark::State& state) {
    KitchenFrame& s = Shared(static_cast<int>(state.range(0)));
    bench::TimeSideBySide(state, s);
    state.counters["drawCalls"] = RenderSystem::Current()->LastFrameStats().drawCalls;
    state.counters["bare_drawCalls"] = static_cast<double>(s.batches.size());
    state.counters["differing_px"] = bench::DifferingPixels(s);
}
BENCHMARK(BM_SideBySide)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Heap allocations of one engine frame, once warm; range(1) 1: a finger held
// on the scene (not on any canvas), moving every frame.
void BM_EngineFrameAllocations(benchmark::State& state) {
    KitchenFrame& s = Shared(static_cast<int>(state.range(0)));
    const bool finger = state.range(1) != 0;
    if (finger) Input::InjectTouch(1, TouchPhase::Began, 300, 1200);
    float x = 300;
    auto frame = [&] {
        if (finger) Input::InjectTouch(1, TouchPhase::Moved, x += 1, 1200);
        s.EngineFrame();
    };
    for (int i = 0; i < 5; ++i) frame();
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = testsupport::CountedAllocations();
        testsupport::CountEverywhere(true);
        frame();
        testsupport::CountEverywhere(false);
        allocations += testsupport::CountedAllocations() - before;
        ++frames;
    }
    if (finger) {
        Input::InjectTouch(1, TouchPhase::Ended, x, 1200);
        s.EngineFrame();
        s.EngineFrame();
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_EngineFrameAllocations)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
