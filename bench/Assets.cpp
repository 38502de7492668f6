// Asset benchmarks.
//  - BM_AtlasRasterisePack100: an atlas document of 100 SVG sprites (the
//    game's own art at sizes from 48 to 256 px), read, rasterised and packed
//    from scratch each time (cold: nothing is cached between runs).
//  - BM_PrefabPoolGetRecycle: one PrefabPool Get/Recycle pair on a warm pool
//    of a 4-node template; reports the allocations per pair (goal: 0).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/SpriteAtlasLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "framework/PrefabPool.h"
#include "support/CountingNew.h"

namespace {

using namespace engine;

// Every allocation of the program counts.
const bool kCounting = (testsupport::CountEverywhere(true), true);

// 100 sprites drawn from the game's SVG art, each at its own size.
struct AtlasFixture {
    AtlasFixture() {
        // mkdtemp replaces the X characters in place, so the template has to be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/chaatara-bench-atlas-XXXXXX";
        dir = mkdtemp(tmpl);
        // The root ends in /Assets because the sprite addresses below begin with "Assets/"; an
        // address and its file on disk differ only by the leading temporary folder.
        AppInfo::SetAssetRoot(dir + "/Assets");
        const std::string art = std::string(CHAATARA_SOURCE_DIR) + "/Assets/GameRes/Sprites/";
        const char* sources[] = {"UI/Icon/ico_coin.svg",
                                 "UI/Icon/ico_diamond.svg",
                                 "UI/Icon/ico_energy.svg",
                                 "UI/Icon/ico_lang_en.svg",
                                 "Scene/Food/dish_vegetable_curry_l1.svg",
                                 "Scene/Food/dish_masala_tea_l1.svg",
                                 "Scene/Food/dish_skewer_l1.svg"};
        nlohmann::json sprites = nlohmann::json::array();
        for (int i = 0; i < 100; ++i) {
            // The 7 must equal the number of entries in sources. Over 100 sprites the first two
            // pictures are used 15 times and the other five 14 times.
            const std::string src = sources[i % 7];
            const std::string address = "Assets/GameRes/Sprites/Bench/s" + std::to_string(i) + ".svg";
            const std::string path = dir + "/Assets/GameRes/Sprites/Bench/s" + std::to_string(i) + ".svg";
            Files::MakeDirs(dir + "/Assets/GameRes/Sprites/Bench");
            // A picture that cannot be read does not stop the loop: its path is kept in missing,
            // an empty file takes its place, and the benchmark checks missing before it times
            // anything.
            const auto text = Files::ReadAll(art + src);
            if (!text) missing = art + src;
            Files::WriteAtomic(path, text.value_or(""));
            // Since 37 and 209 share no factor, the 100 sides all differ: i = 0 gives 48, i = 1
            // gives 85, and i = 6 wraps round to 222 % 209 + 48 = 61.
            const int side = 48 + (i * 37) % 209;  // 48..256
            sprites.push_back({{"name", "s" + std::to_string(i)}, {"file", address}, {"size", {side, side}}});
        }
        document = nlohmann::json{{"name", "Bench"}, {"sprites", sprites}};
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~AtlasFixture() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
    // Empty when every source was read; otherwise the last one that could not be.
    std::string missing;  // a source picture that is not in the tree
    nlohmann::json document;
};

// The fixture is built before the loop, so copying the pictures is not in the measured time;
// reading them back through the loader is.
void BM_AtlasRasterisePack100(benchmark::State& state) {
    AtlasFixture fx;
    if (!fx.missing.empty()) {
        state.SkipWithError(("no such picture: " + fx.missing).c_str());
        return;
    }
    size_t pages = 0, pixels = 0;
    for (auto _ : state) {
        std::string error;
        auto doc = SpriteAtlasLoader::ParseDocument(fx.document,
                                                    "Assets/GameRes/Sprites/Atlas/Bench.spriteatlas", &error);
        auto atlas = SpriteAtlasLoader::Build(*doc, "Assets/GameRes/Sprites/Atlas/Bench.spriteatlas", &error);
        // SkipWithError only marks the run as failed, so the loop has to be left by hand before
        // atlas is used.
        if (!atlas) {
            state.SkipWithError(error.c_str());
            break;
        }
        pages = atlas->Pages().size();
        // Starts again on each pass, so the counter describes one atlas and not the sum of all
        // passes.
        pixels = 0;
        for (auto& p : atlas->Pages()) pixels += static_cast<size_t>(p->Width()) * p->Height();
        benchmark::DoNotOptimize(atlas);
    }
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["page_kpixels"] = static_cast<double>(pixels) / 1000.0;
}
BENCHMARK(BM_AtlasRasterisePack100)->Unit(benchmark::kMillisecond)->Iterations(10);

// The pooled template: a root with Icon and Label under it, and Badge under Icon, which makes the
// four nodes.
class Item : public TemplateAsset {
public:
    const std::string& Name() const override { return _name; }
    Node* Instantiate(Node* parent) override {
        Node* root = Node::Create(_name, parent);
        Node* icon = Node::Create("Icon", root);
        Node::Create("Label", root);
        Node::Create("Badge", icon);
        return root;
    }

private:
    std::string _name = "Item";
};

// Counts allocations as the difference of two readings around the loop, because counting is on for
// the whole program and setup allocates too.
void BM_PrefabPoolGetRecycle(benchmark::State& state) {
    EngineConfig config;
    config.headless = true;
    config.fixedFrameSeconds = 1.0 / 60.0;
    Engine engine(config);
    engine.Scenes().CreateScene("Bench");
    Node* list = Node::Create("List");
    for (int i = 0; i < 8; ++i) Node::Create("Row" + std::to_string(i), list);
    auto pool = Orlenta::PrefabPool::Create(std::make_shared<Item>());
    // Warm: instances exist, the lists and the parent's children have their room.
    std::vector<Node*> warm;
    // All four are taken before the first goes back, so four instances are in use at once;
    // recycling each straight after its Get could let one serve for all.
    for (int i = 0; i < 4; ++i) warm.push_back(pool->Get(list));
    for (Node* n : warm) pool->Recycle(n);
    // One frame runs before the first reading, so that work the warm-up left for a frame stays out
    // of the count.
    engine.RunFrame();
    const long long before = testsupport::CountedAllocations();
    for (auto _ : state) {
        Node* n = pool->Get(list);
        pool->Recycle(n);
        benchmark::DoNotOptimize(n);
    }
    const long long allocations = testsupport::CountedAllocations() - before;
    // An average, so a rare allocation shows as a fraction: 5 allocations over 1000 pairs give
    // 0.005.
    state.counters["allocs_per_pair"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    // Comes after the second reading, so tearing the pool down does not count, and while the
    // engine is still alive.
    pool->Destroy();
}
BENCHMARK(BM_PrefabPoolGetRecycle);

}  // namespace

BENCHMARK_MAIN();
