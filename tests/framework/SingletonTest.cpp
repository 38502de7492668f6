/*
 * Checks three kinds of singleton: a plain object made on demand, a component kept on a node in
 * the persistent scene, and a component that lives and dies with its scene. Small local types
 * stand in for real managers, counting constructions or creation hooks where the test needs them.
 * The component cases share a fixture with a headless engine and one open scene, and run a frame
 * where a node's removal has to take effect.
 */
#include "framework/Singleton.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "../engine/core/EngineTestSupport.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace {

class Plain : public Orlenta::Singleton<Plain> {
public:
    static inline int constructed = 0;
    Plain() { ++constructed; }
};

class Mono : public Orlenta::SingletonMono<Mono> {
public:
    int createdSeen = 0;
    void OnCreate() override {
        // The base hook runs first, so the singleton's own creation work still happens before this
        // instance counts the call.
        SingletonMono<Mono>::OnCreate();
        ++createdSeen;
    }
};

class SceneBound : public Orlenta::SingletonDestroyMono<SceneBound> {};

TEST(SingletonTest, APlainSingletonIsMadeOnceUntilDisposed) {
    Plain::constructed = 0;
    std::vector<std::thread> threads;
    std::vector<Plain*> seen(8);
    // The vector has its full size before the threads start, so each one writes its own slot and
    // nothing reallocates.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[i] = Plain::Instance(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(Plain::constructed, 1);
    for (Plain* p : seen) EXPECT_EQ(p, seen[0]);
    Plain::Instance()->Dispose();
    EXPECT_FALSE(Plain::HasInstance());
    EXPECT_NE(Plain::Instance(), nullptr);
    EXPECT_EQ(Plain::constructed, 2);
}

class SingletonSceneTest : public ::testing::Test {
protected:
    // The engine must be declared before the scene, whose initializer uses it.
    std::unique_ptr<engine::Engine> e = testsupport::MakeEngine();
    engine::Scene* scene = e->Scenes().CreateScene("First");
};

TEST_F(SingletonSceneTest, AMonoSingletonIsCreatedOnceKeptAcrossScenesAndDuplicatesGo) {
    Mono* m = Mono::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetNode()->Name(), "Mono");
    EXPECT_EQ(m->GetNode()->GetScene(), e->Scenes().PersistentScene());
    EXPECT_EQ(Mono::Instance(), m);

    // A second one placed in a scene removes its own node; the first stays.
    engine::Node* dupNode = engine::Node::Create("placed");
    engine::Ref<engine::Node> dupRef(dupNode);
    dupNode->AddComponent<Mono>();
    e->RunFrame();
    EXPECT_FALSE(dupRef);
    EXPECT_EQ(Mono::Instance(), m);

    e->Scenes().UnloadScene(scene);
    e->Scenes().CreateScene("Second");
    EXPECT_EQ(Mono::Instance(), m);
}

TEST_F(SingletonSceneTest, AMonoSingletonAlreadyInTheSceneIsFoundNotCreated) {
    engine::Node* holder = engine::Node::Create("holder");
    holder->SetActive(false);  // not created yet, so not registered either
    Mono* placed = holder->AddComponent<Mono>();
    EXPECT_EQ(Mono::Instance(), placed);
    EXPECT_EQ(scene->RootCount(), 1u);
    holder->SetActive(true);  // its creation hook sees itself registered
    e->RunFrame();
    EXPECT_TRUE(placed->IsAlive());
    EXPECT_EQ(placed->createdSeen, 1);
    EXPECT_EQ(Mono::Instance(), placed);
}

TEST_F(SingletonSceneTest, ASceneBoundSingletonIsMadeAgainAfterItsSceneIsUnloaded) {
    SceneBound* first = SceneBound::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetNode()->GetScene(), scene);
    EXPECT_EQ(SceneBound::Instance(), first);
    engine::Ref<SceneBound> ref(first);

    e->Scenes().UnloadScene(scene);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(SceneBound::HasInstance());
    engine::Scene* next = e->Scenes().CreateScene("Next");
    SceneBound* second = SceneBound::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetNode()->GetScene(), next);
    // Expiry is checked rather than comparing addresses, since a new component could be given the
    // old one's memory.
    EXPECT_TRUE(ref.Expired());
}

}  // namespace
