// Node documents: instantiating a 50-node template from a warm load (the
// prototype is built; each instance is a clone), and loading it cold.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/DocumentTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

// A typical gameplay component: references inside its template and a few values.
class Follower : public Component {
public:
    Ref<Node> target;
    Ref<SpriteRenderer> renderer;
    int32_t order = 0;
    float speed = 1;
    std::vector<Vec2> path;
    // These names are the keys that FiftyNodes writes under "fields", so renaming one means
    // changing both. The documents give no speed.
    void Describe(FieldVisitor& v) {
        v.Field("target", target);
        v.Field("renderer", renderer);
        v.Field("order", order);
        v.Field("speed", speed);
        v.Field("path", path);
    }
};

// Root, 7 children, 6 grandchildren each: 50 nodes, 99 components.
nlohmann::json FiftyNodes() {
    using json = nlohmann::json;
    // Builds one node without children. The order also sets its place: order 3 puts it at x = 1.5.
    auto node = [](const std::string& name, const std::string& path, const std::string& parentPath,
                   int order) {
        json n = {
            {"name", name},
            {"transform", {{"position", {order * 0.5, 1.0}}}},
            {"components",
             {{{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", order}, {"color", "#FFCC88FF"}}}}}}};
        // An empty parent path marks the root, which has no parent to target and so gets no
        // Follower: 50 sprite renderers and 49 followers make the 99 components.
        if (!parentPath.empty())
            n["components"].push_back({{"type", "Follower"},
                                       {"fields",
                                        {{"target", parentPath},
                                         {"renderer", path},
                                         {"order", order},
                                         {"path", {{0, 0}, {1, 2}}}}}});
        return n;
    };
    json root = node("Truck", "Truck", "", 0);
    root["children"] = json::array();
    for (int i = 0; i < 7; ++i) {
        // References are written as full paths because names repeat: each part has its own Piece0,
        // and only "Truck/Part2/Piece0" tells it from the others.
        const std::string cname = "Part" + std::to_string(i), cpath = "Truck/" + cname;
        json c = node(cname, cpath, "Truck", i);
        c["children"] = json::array();
        for (int j = 0; j < 6; ++j) {
            const std::string gname = "Piece" + std::to_string(j);
            c["children"].push_back(node(gname, cpath + "/" + gname, cpath, j));
        }
        // The part is moved into the root, so its pieces have to be added before this point.
        root["children"].push_back(std::move(c));
    }
    // The explicit array keeps "nodes" a list even though it holds a single root.
    return json{{"nodes", json::array({root})}};
}

// Registers Follower and starts a headless engine. Both benchmarks make a World before calling
// FromJson, since the document names that type.
struct World {
    World() {
        TypeRegistry::Global().Add<Follower>();
        EngineConfig config;
        config.headless = true;
        config.fixedFrameSeconds = 1.0 / 60.0;
        engine = std::make_unique<Engine>(config);
        parent = Node::CreateIn(engine->Scenes().CreateScene("Bench"), "Parent");
    }
    std::unique_ptr<Engine> engine;
    // A plain pointer to a node in the engine's scene; it is of no use once the engine is gone.
    Node* parent = nullptr;
};

// The template is loaded once, outside the loop, so only Instantiate is timed.
void BM_InstantiateTemplate50(benchmark::State& state) {
    World w;
    std::string error;
    auto t = DocumentTemplate::FromJson("Assets/GameRes/Prefabs/Bench.prefab", FiftyNodes(), &error);
    if (!t) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The benchmark argument chooses the flag passed to Instantiate: 1 runs it with true, 0 with
    // false.
    const bool active = state.range(0) != 0;
    for (auto _ : state) {
        Node* n = t->Instantiate(w.parent, active);
        benchmark::DoNotOptimize(n);
        // The clock stops while the instance is destroyed. Removing it on each pass also keeps the
        // parent from gathering copies, which would make later passes differ from the first.
        state.PauseTiming();
        w.engine->DestroyNow(n);
        state.ResumeTiming();
    }
    state.counters["nodes"] = static_cast<double>(t->NodeCount());
}
BENCHMARK(BM_InstantiateTemplate50)->Arg(1)->Arg(0)->ArgName("active")->Unit(benchmark::kMicrosecond);

// The JSON value is built once beforehand, so the time covers turning it into a template, and also
// freeing that template, since t ends with each pass.
void BM_LoadTemplate50Cold(benchmark::State& state) {
    World w;
    const nlohmann::json doc = FiftyNodes();
    for (auto _ : state) {
        std::string error;
        auto t = DocumentTemplate::FromJson("Assets/GameRes/Prefabs/Bench.prefab", doc, &error);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_LoadTemplate50Cold)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
