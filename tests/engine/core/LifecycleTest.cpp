/*
 * Checks when components get their hooks and how nodes live, move and die in the scene tree.
 * Probes append the name of each hook they receive to one shared log, with a tag to tell them
 * apart, and the tests compare that log with the expected sequence after adding, activating,
 * destroying, unloading or shutting down. Destroy is a request carried out near the end of the
 * next frame that runs, so tests step a frame before they expect a Ref to be empty; unloading a
 * scene and shutting down act at once. Other tests cover transforms, sibling order and component
 * search.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace {

using engine::Node;
using engine::Ref;
using engine::Vec3;
using Events = std::vector<std::string>;

// Writes every hook it sees, prefixed with its tag.
class Probe : public engine::Component {
public:
    Probe(Events& log, std::string tag = "") : _log(log), _tag(std::move(tag)) {}
    int value = 0;
    int valueSeenInCreate = -1;
    bool destroyOwnNodeInUpdate = false;

    void OnCreate() override {
        valueSeenInCreate = value;
        Write("Create");
    }
    void OnEnable() override { Write("Enable"); }
    void OnStart() override { Write("Start"); }
    void OnFixedUpdate(float) override { Write("Fixed"); }
    void OnUpdate(float) override {
        Write("Update");
        if (destroyOwnNodeInUpdate) engine::Destroy(GetNode());
    }
    void OnLateUpdate(float) override { Write("Late"); }
    void OnDisable() override { Write("Disable"); }
    void OnDestroy() override { Write("Destroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Unpause"); }
    void OnApplicationQuit() override { Write("Quit"); }

private:
    void Write(const char* hook) { _log.push_back(_tag + hook); }
    Events& _log;
    std::string _tag;
};

class LifecycleTest : public ::testing::Test {
protected:
    Events log;  // outlives the engine: shutting down writes to it
    // Frames of 0.05 s: two fixed steps in the first frame.
    std::unique_ptr<engine::Engine> e = testsupport::MakeEngine(0.05);
    engine::Scene* scene = e->Scenes().CreateScene("Test");
};

TEST_F(LifecycleTest, HooksRunInOrderFromCreationToDeferredDestroy) {
    Node* node = Node::Create("n");
    auto* p = node->AddComponent<Probe>(log);
    EXPECT_EQ(log, (Events{"Create", "Enable"}));  // at once, before any frame

    e->RunFrame();
    EXPECT_EQ(log, (Events{"Create", "Enable", "Start", "Fixed", "Fixed", "Update", "Late"}));

    log.clear();
    p->SetEnabled(false);
    e->RunFrame();
    p->SetEnabled(true);
    EXPECT_EQ(log, (Events{"Disable", "Enable"}));  // no updates while disabled, no second Start

    log.clear();
    p->destroyOwnNodeInUpdate = true;
    Ref<Probe> ref(p);
    Ref<Node> nodeRef(node);
    bool aliveAtEndOfFrame = false;
    // This runs after the late updates but before the requested destroys are carried out, so it
    // records whether both objects still exist at that point.
    e->AddFrameHook(engine::FramePhase::EndOfFrame, [&] { aliveAtEndOfFrame = ref && nodeRef; });
    // The three frames of this test hold 2, 3 and 2 fixed steps: the 0.01 s left by the first
    // makes 0.06 s in the second, which leaves nothing. The disabled probe missed those three.
    e->RunFrame();
    // The destroy request stops the late update of that frame; the object
    // itself goes after the end-of-frame work.
    EXPECT_EQ(log, (Events{"Fixed", "Fixed", "Update", "Disable", "Destroy"}));
    EXPECT_TRUE(aliveAtEndOfFrame);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(nodeRef);
    EXPECT_TRUE(ref.Expired());
    EXPECT_EQ(scene->RootCount(), 0u);
}

TEST_F(LifecycleTest, ComponentsOnAnInactiveNodeAreCreatedWhenItBecomesActive) {
    Node* parent = Node::Create("parent");
    parent->SetActive(false);
    Node* child = Node::Create("child", parent);
    auto* a = parent->AddComponent<Probe>(log, "a");
    auto* b = child->AddComponent<Probe>(log, "b");
    // On an inactive node OnCreate has not run yet, so these values are in place when it does. On
    // an active node it would have run inside AddComponent and seen 0.
    a->value = 7;
    b->value = 9;
    e->RunFrame();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(a->IsCreated());

    parent->SetActive(true);
    // Create and enable run as a pair for one component before the next gets its turn, with the
    // parent ahead of the child.
    EXPECT_EQ(log, (Events{"aCreate", "aEnable", "bCreate", "bEnable"}));
    EXPECT_EQ(a->valueSeenInCreate, 7);
    EXPECT_EQ(b->valueSeenInCreate, 9);

    log.clear();
    e->RunFrame();  // 0.01 s banked from the first frame: three fixed steps
    // Both starts come before the first fixed step, and a fixed step goes through both probes
    // before the next step begins.
    EXPECT_EQ(log, (Events{"aStart", "bStart", "aFixed", "bFixed", "aFixed", "bFixed", "aFixed", "bFixed",
                           "aUpdate", "bUpdate", "aLate", "bLate"}));

    // Deactivating runs the disable hooks only; the next activation does not
    // create again.
    log.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(log, (Events{"aDisable", "bDisable", "aEnable", "bEnable"}));
}

// The disable and destroy hooks are owed only to a component that was created. This one was not,
// so it goes without a log entry.
TEST_F(LifecycleTest, AComponentNeverActivatedGetsNoHooksWhenDestroyed) {
    Node* node = Node::Create("n");
    node->SetActive(false);
    Ref<Probe> p(node->AddComponent<Probe>(log));
    engine::Destroy(node);
    e->RunFrame();
    EXPECT_FALSE(p);
    EXPECT_TRUE(log.empty());
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsSubtreeButNotItsSiblings) {
    Node* root = Node::Create("root");
    Node* child = Node::Create("child", root);
    Node* grandchild = Node::Create("grandchild", child);
    Node* other = Node::Create("other");
    root->AddComponent<Probe>(log, "r");
    child->AddComponent<Probe>(log, "c");
    Ref<Probe> deep(grandchild->AddComponent<Probe>(log, "g"));
    Ref<Probe> survivor(other->AddComponent<Probe>(log, "o"));
    Ref<Node> childRef(child), grandRef(grandchild);
    e->RunFrame();

    log.clear();
    engine::Destroy(child);
    EXPECT_TRUE(child->IsDestroyRequested());
    EXPECT_TRUE(grandchild->IsDestroyRequested());
    // The search begins at the node itself, so it finds root's own probe and leaves out the two
    // below it.
    EXPECT_EQ(root->GetComponentInChildren<Probe>()->GetNode(), root);  // a requested one is not found
    std::vector<Probe*> found;
    root->GetComponentsInChildren(found);
    EXPECT_EQ(found.size(), 1u);
    EXPECT_TRUE(deep);  // still there until the end of the frame

    e->RunFrame();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandRef);
    EXPECT_FALSE(deep);
    EXPECT_TRUE(survivor);
    EXPECT_EQ(root->ChildCount(), 0u);
    // The request for child also covers grandchild. A count of exactly 1 shows that neither was
    // skipped or destroyed twice.
    EXPECT_EQ(std::count(log.begin(), log.end(), "cDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "gDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "rDestroy"), 0);

    // Destroying a single component leaves its node.
    Ref<Probe> rootProbe(root->GetComponent<Probe>());
    engine::Destroy(rootProbe.Get());
    e->RunFrame();
    EXPECT_FALSE(rootProbe);
    EXPECT_EQ(root->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(root->IsAlive());
}

// Compares within 1e-3 on each axis, because converting between world and local space leaves small
// float errors.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(LifecycleTest, SetParentKeepsTheWorldTransformWhenAsked) {
    struct ParentCase {
        Vec3 position;
        float rotation;
        Vec3 scale;
    };
    const ParentCase parents[] = {
        {{0, 0, 0}, 0, {1, 1, 1}},
        {{10, -4, 2}, 0, {1, 1, 1}},
        {{3, 5, 0}, 90, {1, 1, 1}},
        {{-2, 7, 1}, 30, {2, 0.5f, 1}},
    };
    for (const auto& pc : parents) {
        SCOPED_TRACE(pc.rotation);
        // This extra level at (1, 1, 0) makes the parent's world and local positions differ: world
        // (10, -4, 2) is local (9, -5, 2). Mixing up the two spaces would therefore show.
        Node* grand = Node::Create("grand");
        grand->SetLocalPosition({1, 1, 0});
        Node* parent = Node::Create("parent", grand);
        parent->SetPosition(pc.position);
        parent->SetRotation(pc.rotation);
        parent->SetLocalScale(pc.scale);
        Node* n = Node::Create("n");
        n->SetLocalPosition({4, 6, 3});
        n->SetLocalRotation(15);

        n->SetParent(parent, true);
        EXPECT_EQ(n->Parent(), parent);
        ExpectNear(n->Position(), {4, 6, 3});
        EXPECT_NEAR(n->Rotation(), 15, 1e-3f);
        // Scale is compared only under unrotated parents. Under a parent that is both rotated and
        // unevenly scaled, a child at another angle can be sheared, and a single scale vector
        // cannot express that.
        if (pc.rotation == 0) ExpectNear(n->LossyScale(), {1, 1, 1});

        // Moving the parent carries the child along.
        parent->SetPosition(pc.position + Vec3{1, 2, 0});
        ExpectNear(n->Position(), {5, 8, 3});

        // Back to a root: still where it was.
        n->SetParent(nullptr, true);
        ExpectNear(n->Position(), {5, 8, 3});
        EXPECT_NEAR(n->Rotation(), 15, 1e-3f);

        // Without keeping the world transform the local values stay.
        n->SetLocalPosition({1, 0, 0});
        n->SetParent(parent, false);
        ExpectNear(n->LocalPosition(), {1, 0, 0});
        // The kept local (1, 0, 0) now means a different world point, so the expected value comes
        // from the parent's own transform.
        const engine::Vec2 expected = parent->LocalToWorldPoint({1, 0});
        EXPECT_NEAR(n->Position().x, expected.x, 1e-3f);
        EXPECT_NEAR(n->Position().y, expected.y, 1e-3f);
        // By now n hangs below parent, and so below grand, which means it is requested twice. The
        // frame then carries out the destroys before the next case builds its own nodes.
        engine::Destroy(grand);
        engine::Destroy(n);
        e->RunFrame();
    }
}

TEST_F(LifecycleTest, SiblingOrderFollowsMovesAndIsTheHierarchyOrder) {
    Node* parent = Node::Create("p");
    Node* a = Node::Create("a", parent);
    Node* b = Node::Create("b", parent);
    Node* c = Node::Create("c", parent);
    auto names = [&] {
        std::string s;
        for (size_t i = 0; i < parent->ChildCount(); ++i) s += parent->Child(i)->Name();
        return s;
    };
    EXPECT_EQ(names(), "abc");
    struct Move {
        Node* node;
        int index;  // 1000 and -5 are out of range and clamp
        const char* expected;
    };
    // Each move starts from the result of the one before. The index is the place the node ends up
    // in: for the last move, "bca" without b is "ca", and putting b at 2 gives "cab". Moving c to
    // 1 leaves it where it already is.
    const Move moves[] = {{c, 0, "cab"}, {a, 1000, "cba"}, {b, -5, "bca"}, {c, 1, "bca"}, {b, 2, "cab"}};
    for (const auto& m : moves) {
        m.node->SetSiblingIndex(m.index);
        EXPECT_EQ(names(), m.expected);
    }
    a->SetAsFirstSibling();
    EXPECT_EQ(names(), "acb");
    a->SetAsLastSibling();
    EXPECT_EQ(names(), "cba");
    EXPECT_EQ(b->SiblingIndex(), 1);

    // A node placed under a parent goes last; the hierarchy walk and the
    // component search follow the sibling order.
    Node* d = Node::Create("d");
    d->SetParent(parent);
    EXPECT_EQ(names(), "cbad");
    // The probes are added in the order a, b, c, d, so a search that followed creation order would
    // give "abcd" instead.
    for (Node* n : {a, b, c, d}) n->AddComponent<Probe>(log, n->Name());
    std::vector<Probe*> found;
    parent->GetComponentsInChildren(found);
    std::string order;
    for (auto* p : found) order += p->GetNode()->Name();
    EXPECT_EQ(order, "cbad");
    EXPECT_EQ(parent->Find("a"), a);

    // Root order inside a scene works the same way.
    Node* r2 = Node::Create("r2");
    r2->SetAsFirstSibling();
    EXPECT_EQ(scene->Root(0), r2);
}

TEST_F(LifecycleTest, NodesKeptAcrossScenesSurviveUnload) {
    Node* kept = Node::Create("kept");
    Node* keptTree = Node::Create("tree");
    Node* leaf = Node::Create("leaf", keptTree);
    Node* plain = Node::Create("plain");
    Ref<Probe> keptProbe(kept->AddComponent<Probe>(log, "k"));
    Ref<Probe> leafProbe(leaf->AddComponent<Probe>(log, "l"));
    Ref<Probe> plainProbe(plain->AddComponent<Probe>(log, "p"));
    engine::KeepAcrossScenes(kept);
    engine::KeepAcrossScenes(leaf);  // keeps the whole tree it belongs to
    EXPECT_EQ(keptTree->GetScene(), e->Scenes().PersistentScene());
    EXPECT_EQ(leaf->GetScene(), e->Scenes().PersistentScene());
    EXPECT_EQ(leaf->Parent(), keptTree);

    log.clear();
    e->Scenes().UnloadScene(scene);
    // Unloading destroys at once.
    EXPECT_FALSE(plainProbe);
    // No frame has run yet, so there was no start. The disable and destroy hooks come all the
    // same, because the probe was created and enabled when it was added.
    EXPECT_EQ(log, (Events{"pDisable", "pDestroy"}));
    EXPECT_TRUE(keptProbe);
    EXPECT_TRUE(leafProbe);

    engine::Scene* next = e->Scenes().CreateScene("Next");
    EXPECT_EQ(e->Scenes().ActiveScene(), next);
    log.clear();
    e->RunFrame();
    // Moving to the persistent scene neither drops nor repeats the pending start: it comes in the
    // first frame, even though the old scene is gone by then.
    EXPECT_EQ(log, (Events{"kStart", "lStart", "kFixed", "lFixed", "kFixed", "lFixed", "kUpdate", "lUpdate",
                           "kLate", "lLate"}));
}

TEST_F(LifecycleTest, FindComponentSearchesEveryLoadedScene) {
    engine::Scene* second = e->Scenes().CreateScene("Second");
    engine::Scene* third = e->Scenes().CreateScene("Third");
    EXPECT_EQ(e->Scenes().FindComponent<Probe>(), nullptr);

    // Second was created before Third, so this probe is the first match once inactive nodes are
    // included. Without them the search has to pass over it and go on to the next scene.
    Node* hidden = Node::CreateIn(second, "hidden");
    hidden->SetActive(false);
    auto* inactive = hidden->AddComponent<Probe>(log, "i");
    Node* holder = Node::CreateIn(third, "holder");
    Node* deep = Node::Create("deep", holder);
    auto* active = deep->AddComponent<Probe>(log, "a");
    Node* persistent = Node::Create("persistent");
    engine::KeepAcrossScenes(persistent);
    auto* kept = persistent->AddComponent<Probe>(log, "k");

    // The kept probe is active too, so this result also shows that the persistent scene is
    // searched after Third.
    EXPECT_EQ(e->Scenes().FindComponent<Probe>(), active);
    EXPECT_EQ(e->Scenes().FindComponent<Probe>(true), inactive);
    EXPECT_EQ(third->FindComponent<Probe>(), active);
    EXPECT_EQ(scene->FindComponent<Probe>(), nullptr);
    EXPECT_EQ(third->FindNode("holder/deep"), deep);

    engine::Destroy(active);
    EXPECT_EQ(e->Scenes().FindComponent<Probe>(), kept);  // a requested destroy is not found
    e->Scenes().UnloadScene(second);
    e->Scenes().UnloadScene(third);
    EXPECT_EQ(e->Scenes().FindComponent<Probe>(true), kept);
}

TEST_F(LifecycleTest, ShutdownSendsPauseAndQuitToEveryComponent) {
    Node* a = Node::Create("a");
    a->AddComponent<Probe>(log, "a");
    Node* kept = Node::Create("kept");
    engine::KeepAcrossScenes(kept);
    kept->AddComponent<Probe>(log, "k");
    Node* sleeping = Node::Create("sleeping");
    // Disabling stops the updates but not the application notices: this probe was created, so it
    // must still get pause and quit.
    sleeping->AddComponent<Probe>(log, "s")->SetEnabled(false);
    engine::Scene* other = e->Scenes().CreateScene("Other");
    Node::CreateIn(other, "o")->AddComponent<Probe>(log, "o");
    e->RunFrame();

    log.clear();
    e->Shutdown();
    for (const std::string tag : {"a", "k", "s", "o"}) {
        SCOPED_TRACE(tag);
        // Gives the position of the first match, or the size of the log if there is none. The
        // ASSERT lines must therefore come before the comparisons of order, where a missing entry
        // would pass as the last one.
        auto at = [&](const std::string& hook) {
            return std::find(log.begin(), log.end(), tag + hook) - log.begin();
        };
        const auto n = static_cast<long>(log.size());
        ASSERT_LT(at("Pause"), n);
        ASSERT_LT(at("Quit"), n);
        ASSERT_LT(at("Destroy"), n);
        EXPECT_LT(at("Pause"), at("Quit"));
        EXPECT_LT(at("Quit"), at("Destroy"));
        EXPECT_EQ(std::count(log.begin(), log.end(), tag + "Quit"), 1);
    }
    // Every pause and quit notice comes before the first destroy.
    const auto firstDestroy =
        std::find_if(log.begin(), log.end(), [](const std::string& s) { return s.ends_with("Destroy"); });
    // The loop above compares hooks within one component. This covers all of them together: no
    // probe may be destroyed while another still waits for its notice.
    EXPECT_EQ(std::count_if(firstDestroy, log.end(),
                            [](const std::string& s) { return s.ends_with("Quit") || s.ends_with("Pause"); }),
              0);
    // False tells the caller's loop to stop; frames run by a live engine return true.
    EXPECT_FALSE(e->RunFrame());
    e->Shutdown();  // a second call does nothing
    EXPECT_EQ(std::count(log.begin(), log.end(), "aQuit"), 1);
}

TEST_F(LifecycleTest, APauseNoticeAlreadySentIsNotRepeatedAtShutdown) {
    Node::Create("a")->AddComponent<Probe>(log, "a");
    // The engine remembers that it is paused, so Shutdown leaves out its own pause notice and
    // sends only the quit.
    e->SendApplicationPause(true);
    e->Shutdown();
    EXPECT_EQ(std::count(log.begin(), log.end(), "aPause"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "aQuit"), 1);
}

TEST_F(LifecycleTest, LosingFocusOrGoingToTheBackgroundPausesOncePerChange) {
    Node::Create("a")->AddComponent<Probe>(log, "a");
    e->RunFrame();
    log.clear();
    using engine::AppEvent;
    e->HandleAppEvent(AppEvent::FocusLost);
    e->HandleAppEvent(AppEvent::WillEnterBackground);  // a phone sends both
    EXPECT_EQ(log, (Events{"aPause"}));
    EXPECT_TRUE(e->ApplicationPaused());
    e->HandleAppEvent(AppEvent::DidEnterForeground);
    e->HandleAppEvent(AppEvent::FocusGained);
    // Two events report the return, but the state changes once, so there is one unpause.
    EXPECT_EQ(log, (Events{"aPause", "aUnpause"}));
    e->HandleAppEvent(AppEvent::WillEnterBackground);
    e->Shutdown();  // already paused: only the quit follows
    // The log was not cleared in between: one pause is from the lost focus and one from the second
    // trip to the background, with none added by Shutdown.
    EXPECT_EQ(std::count(log.begin(), log.end(), "aPause"), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "aQuit"), 1);
}

}  // namespace
