/*
 * Runs the scene loader against documents written to a scratch asset folder, inside a headless
 * engine stepped by hand one frame at a time. A load is asked for by name, built while frames run,
 * and swapped in at the end of a frame once its activation has been requested; BuildNow does the
 * building without any frames. Two witnesses tell when component hooks run: the shared hook log,
 * and the instance pointer of a singleton placed in the generated scenes. The tests look at both
 * between RunFrame calls, to pin down what has happened and what must not have happened yet.
 */
#include "engine/assets/SceneLoader.h"

#include <gtest/gtest.h>

#include "DocumentTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {

using namespace engine;
using doctest::Probe;

// A scene-bound singleton: the one instance of its scene, gone with it.
class SceneSingleton : public Component {
public:
    // Only the two hooks below write this pointer, so a scene that is built but not yet activated
    // leaves it alone.
    static SceneSingleton* instance;
    void OnCreate() override { instance = this; }
    void OnDestroy() override {
        // Clears only its own registration: if a newer instance were created before this one is
        // destroyed, an unconditional reset would wipe the newer pointer.
        if (instance == this) instance = nullptr;
    }
};
SceneSingleton* SceneSingleton::instance = nullptr;

// Requests the activation of a load from inside one of its own routines, as
// the scene change does from a component of the scene being left.
class Changer : public Component {
public:
    std::shared_ptr<SceneLoadOperation> op;
    // Both flags point at locals of the test, because this component is already gone when they are
    // read.
    bool* ranAfterActivate = nullptr;
    bool* resumedLater = nullptr;
    Routine Change() {
        // The first step calls through op, so op must be set before the routine is started.
        co_await op->WaitDone();
        op->Activate();
        *ranAfterActivate = true;
        co_await NextFrame{};
        *resumedLater = true;  // never: the scene went at the end of the frame, with this routine
    }
};

class SceneLoaderTest : public ::testing::Test {
protected:
    // The type registry and the hook log outlive a single test. Types are registered before any
    // document names them, and the log is emptied because tests compare its whole content.
    void SetUp() override {
        doctest::RegisterTestTypes();
        TypeRegistry::Global().Add<SceneSingleton>();
        doctest::HookLog().clear();
        EngineConfig config;
        config.headless = true;
        config.fixedFrameSeconds = 1.0 / 60.0;
        engine = std::make_unique<Engine>(config);
    }
    void TearDown() override { engine.reset(); }

    // A scene of `spots` nodes under one root, with a singleton and a probe.
    static std::string BigScene(int spots) {
        // The document names spots + 2 nodes: BigScene(1) gives Street, its child Spot0, and
        // Camera. The probe's target is Street/Spot0, so callers pass at least 1.
        std::string children;
        for (int i = 0; i < spots; ++i) {
            if (i) children += ",";
            children += R"({"name": "Spot)" + std::to_string(i) + R"("})";
        }
        return R"({"nodes": [{"name": "Street", "components": [{"type": "SceneSingleton"},
                 {"type": "Probe", "fields": {"target": "Street/Spot0"}}], "children": [)" +
               children + R"(]}, {"name": "Camera"}]})";
    }

    doctest::ScratchAssetRoot root;
    std::unique_ptr<Engine> engine;
};

// A bare name gains the Scenes folder and the .scene ending, a full address passes unchanged, and
// the two inputs with '..' give an empty result that tests as false.
TEST_F(SceneLoaderTest, SceneNamesAreDocumentsOfTheScenesFolder) {
    EXPECT_EQ(SceneLoader::SceneAddress("Main"), "Assets/GameRes/Scenes/Main.scene");
    EXPECT_EQ(SceneLoader::SceneAddress("OutSide"), "Assets/GameRes/Scenes/OutSide.scene");
    EXPECT_EQ(SceneLoader::SceneAddress("Assets/GameRes/Other/X.scene"), "Assets/GameRes/Other/X.scene");
    EXPECT_EQ(SceneLoader::SceneName("Assets/GameRes/Scenes/Game.scene"), "Game");
    EXPECT_FALSE(SceneLoader::SceneAddress(".."));
    EXPECT_FALSE(SceneLoader::SceneAddress("Assets/GameRes/../x.scene"));
}

// Loading spreads the build over frames with a rising fraction; nothing of the
// new scene runs before activation; activation at the end of the frame
// unloads the old scene with its singleton, keeps the nodes kept across
// scenes, and runs the new scene's hooks.
TEST_F(SceneLoaderTest, LoadsOverFramesThenReplacesTheLoadedScenesOnActivation) {
    root.Write("Assets/GameRes/Scenes/Old.scene", BigScene(2));
    root.Write("Assets/GameRes/Scenes/Main.scene", BigScene(200));
    auto* loader = SceneLoader::Current();
    ASSERT_TRUE(loader);
    auto first = loader->LoadScene("Old", true);
    // Stops at activation or after five frames, so a load that never completes fails the assertion
    // below instead of hanging the test.
    for (int i = 0; i < 5 && !first->IsActivated(); ++i) engine->RunFrame();
    ASSERT_TRUE(first->IsActivated()) << first->Error();
    Scene* old = first->GetScene();
    ASSERT_EQ(engine->Scenes().ActiveScene(), old);
    SceneSingleton* oldSingleton = SceneSingleton::instance;
    ASSERT_TRUE(oldSingleton);
    // The Ref turns false once the singleton is destroyed. The raw pointer cannot show that, so it
    // is compared only while the old scene is still loaded.
    Ref<SceneSingleton> oldRef(oldSingleton);
    Node* kept = Node::CreateIn(old, "Kept");
    KeepAcrossScenes(kept);
    doctest::HookLog().clear();

    // At 50 nodes a frame, four frames cover 200 nodes and the few others need a fifth, hence the
    // lower bound of 5 further down.
    loader->nodesPerFrame = 50;
    auto op = loader->LoadScene("Main");
    EXPECT_EQ(op->Name(), "Main");
    EXPECT_EQ(op->Address(), "Assets/GameRes/Scenes/Main.scene");
    // One sample is taken before the first frame and one after each, so the last value belongs to
    // the frame that finished the load and the one before it must still be below 1.
    std::vector<float> progress{op->Progress()};
    int frames = 0;
    while (!op->IsDone() && frames < 100) {
        engine->RunFrame();
        ++frames;
        progress.push_back(op->Progress());
    }
    ASSERT_TRUE(op->Succeeded()) << op->Error();
    EXPECT_GE(frames, 5) << "203 nodes at 50 a frame take several frames";
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_LT(progress[progress.size() - 2], 1.0f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);

    // Built and waiting: the old scene is still the loaded one.
    engine->RunFrame();
    EXPECT_FALSE(op->IsActivated());
    EXPECT_EQ(engine->Scenes().ActiveScene(), old);
    EXPECT_EQ(SceneSingleton::instance, oldSingleton);
    EXPECT_TRUE(doctest::HookLog().empty());

    op->Activate();
    EXPECT_FALSE(op->IsActivated()) << "activation waits for the end of the frame";
    engine->RunFrame();
    ASSERT_TRUE(op->IsActivated());
    Scene* main = op->GetScene();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->Name(), "Main");
    EXPECT_EQ(engine->Scenes().ActiveScene(), main);
    // Only the new scene is counted, although the kept node now lives in the persistent scene.
    ASSERT_EQ(engine->Scenes().Scenes().size(), 1u);
    EXPECT_FALSE(oldRef) << "the old scene's singleton went with it";
    ASSERT_TRUE(SceneSingleton::instance);
    EXPECT_EQ(SceneSingleton::instance->GetNode()->GetScene(), main);
    EXPECT_TRUE(kept->IsAlive());
    EXPECT_EQ(kept->GetScene(), engine->Scenes().PersistentScene());
    // The old scene's destroy hook runs before the new scene's create hook. The logged target
    // shows that the reference to Spot0 was already resolved when the create hook ran.
    EXPECT_EQ(doctest::HookLog(), (std::vector<std::string>{"destroy Street", "create Street target=Spot0"}));
    EXPECT_EQ(main->FindNode("Street/Spot199")->Parent(), main->FindNode("Street"));
}

TEST_F(SceneLoaderTest, ActivationFromARoutineOfTheOldSceneWaitsForTheEndOfTheFrame) {
    root.Write("Assets/GameRes/Scenes/Game.scene", BigScene(3));
    Scene* old = engine->Scenes().CreateScene("Old");
    auto* changer = Node::CreateIn(old, "Changer")->AddComponent<Changer>();
    Ref<Changer> ref(changer);
    bool ranAfterActivate = false, resumedLater = false;
    changer->ranAfterActivate = &ranAfterActivate;
    changer->resumedLater = &resumedLater;
    auto op = SceneLoader::Current()->LoadScene("Game");
    changer->op = op;
    changer->StartRoutine(changer->Change());
    // The loop ends after the very frame in which the routine asked. That RunFrame has also passed
    // its end of frame, so activation can be checked without running another.
    for (int i = 0; i < 10 && !ranAfterActivate; ++i) engine->RunFrame();
    ASSERT_TRUE(ranAfterActivate) << "the routine went on after asking";
    ASSERT_TRUE(op->IsActivated());
    EXPECT_FALSE(ref) << "the old scene went at the end of that frame";
    // One more frame gives the routine its chance to resume after NextFrame; the flag must stay
    // false because the routine went with its scene.
    engine->RunFrame();
    EXPECT_FALSE(resumedLater);
    EXPECT_EQ(engine->Scenes().ActiveScene()->Name(), "Game");
}

TEST_F(SceneLoaderTest, FailedLoadsSayWhy) {
    root.Write("Assets/GameRes/Scenes/Bad.scene",
               R"({"nodes": [{"name": "A", "components": [{"type": "Ghost"}]}]})");
    Scene* old = engine->Scenes().CreateScene("Old");
    auto* loader = SceneLoader::Current();
    struct Case {
        const char* key;
        const char* expected;
    };
    // The rows cover a missing document, a document that cannot be built, two rejected names, and
    // a full address that is accepted as written but has no asset behind it.
    const Case cases[] = {
        {"Missing", "no asset 'Assets/GameRes/Scenes/Missing.scene'"},
        {"Bad", "Assets/GameRes/Scenes/Bad.scene: node 'A': unknown component type 'Ghost'"},
        {"../Main", "contains '..'"},
        {"Ma:in", "not a safe name"},
        {"Assets/GameRes/Prefabs/X.prefab", "no asset 'Assets/GameRes/Prefabs/X.prefab'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Activation is requested up front, so the checks below show that a failed load ignores
        // that request as well.
        auto op = loader->LoadScene(c.key, true);
        for (int i = 0; i < 3; ++i) engine->RunFrame();
        EXPECT_TRUE(op->IsDone());
        EXPECT_FALSE(op->Succeeded());
        EXPECT_FALSE(op->IsActivated());
        EXPECT_NE(op->Error().find(c.expected), std::string::npos) << op->Error();
        EXPECT_EQ(engine->Scenes().ActiveScene(), old) << "a failed load leaves the loaded scene";
    }
}

TEST_F(SceneLoaderTest, ANewLoadReplacesOneThatWaits) {
    root.Write("Assets/GameRes/Scenes/Main.scene", BigScene(1));
    root.Write("Assets/GameRes/Scenes/Game.scene", BigScene(1));
    auto* loader = SceneLoader::Current();
    auto first = loader->LoadScene("Main");
    for (int i = 0; i < 3; ++i) engine->RunFrame();
    ASSERT_TRUE(first->Succeeded());
    auto second = loader->LoadScene("Game", true);
    // The first load had already succeeded; being replaced turns its result into a failure with a
    // reason.
    EXPECT_FALSE(first->Succeeded());
    EXPECT_NE(first->Error().find("another scene load took its place"), std::string::npos);
    // A late request on the replaced load must do nothing, even over several frames.
    first->Activate();
    for (int i = 0; i < 4; ++i) engine->RunFrame();
    EXPECT_FALSE(first->IsActivated());
    ASSERT_TRUE(second->IsActivated());
    EXPECT_EQ(engine->Scenes().ActiveScene()->Name(), "Game");
    // Both documents would log the same line, so it is the count of one that shows Main's hooks
    // never ran.
    EXPECT_TRUE(doctest::HookLog().size() == 1 && doctest::HookLog()[0] == "create Street target=Spot0");
}

// The boot scene's way: built at once, adjusted, then activated.
TEST_F(SceneLoaderTest, BuildNowLetsFieldsChangeBeforeTheHooks) {
    root.Write(
        "Assets/GameRes/Scenes/Boot.scene",
        R"({"nodes": [{"name": "Boot", "components": [{"type": "Probe", "fields": {"count": 1, "target": "Boot"}}]}]})");
    std::string error;
    auto built = SceneLoader::BuildNow("Boot", &error);
    ASSERT_TRUE(built) << error;
    auto* p = built->FindComponent<Probe>();
    ASSERT_TRUE(p);
    // Changed from the document's 1 to 5 after the build. With the probe as its own peer, the
    // create hook logs peer.count=5, which proves that it ran after these edits.
    p->count = 5;
    p->peer = p;
    EXPECT_TRUE(doctest::HookLog().empty());
    // Activates on the spot and returns the scene; no frame is run in this test.
    Scene* scene = built->Activate();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->Name(), "Boot");
    EXPECT_EQ(engine->Scenes().ActiveScene(), scene);
    EXPECT_EQ(doctest::HookLog(), std::vector<std::string>{"create Boot target=Boot peer.count=5"});
    EXPECT_FALSE(SceneLoader::BuildNow("Nowhere", &error));
    EXPECT_NE(error.find("no asset 'Assets/GameRes/Scenes/Nowhere.scene'"), std::string::npos) << error;
}

// A load still waiting when its engine goes is dropped with it.
TEST_F(SceneLoaderTest, TheLoaderFollowsItsEngine) {
    root.Write("Assets/GameRes/Scenes/Main.scene", BigScene(1));
    auto op = SceneLoader::Current()->LoadScene("Main");
    engine->RunFrame();
    // The test still holds the operation, so it can be asked after the engine is gone: it counts
    // as done, but not as succeeded.
    engine.reset();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Succeeded());
    EXPECT_EQ(SceneLoader::Current(), nullptr);
    EngineConfig config;
    config.headless = true;
    config.fixedFrameSeconds = 1.0 / 60.0;
    // With a second engine there is a current loader again, and it can load the same document.
    engine = std::make_unique<Engine>(config);
    auto again = SceneLoader::Current()->LoadScene("Main", true);
    for (int i = 0; i < 3; ++i) engine->RunFrame();
    EXPECT_TRUE(again->IsActivated()) << again->Error();
}

}  // namespace
