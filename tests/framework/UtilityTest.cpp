/*
 * Checks the framework's small helpers: the record pool, time strings, list shuffling, node
 * helpers and the numbering of sprite renderers. The pool and the random generator are reached
 * through static calls, so a test that depends on their state clears or seeds them first. The pool
 * test fills records with junk, recycles them and expects the same objects back, blank and in
 * order. The node tests set up an engine and a scene before they create nodes, then compare the
 * hierarchy after each helper has run.
 */
#include "framework/Utility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../engine/core/EngineTestSupport.h"
#include "engine/core/Node.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ReferencePool.h"
#include "framework/TimerManager.h"

namespace {

using Orlenta::ReferencePool;
using Orlenta::Timer;

void ExpectFresh(const Timer& t) {
    EXPECT_EQ(t.UID, 0);
    EXPECT_FALSE(t.Running);
    EXPECT_FALSE(t.Start);
    EXPECT_FALSE(t.End);
    EXPECT_EQ(t.Elapsed(), 0);
    EXPECT_EQ(t.Delay(), 0);
    EXPECT_EQ(t.Durtaion(), 0);
    EXPECT_EQ(t.TimeInverval(), 0);
    EXPECT_EQ(t.TimeElapsed(), 0);
    EXPECT_FALSE(t.onStart);
    EXPECT_FALSE(t.onTime);
    EXPECT_FALSE(t.onEnd);
    EXPECT_FALSE(t.owner.IsSet());
}

// Gives the fields nonzero values, so that one the pool forgets to reset shows up in ExpectFresh.
// Even an empty lambda makes a callback test as true.
void Dirty(Timer& t, int32_t uid) {
    t.UID = uid;
    t.Running = t.Start = t.End = true;
    t.elapsedMicros = t.delayMicros = t.durationMicros = t.intervalMicros = t.timeElapsedMicros = 5;
    t.onStart = [] {};
    t.onTime = [](float) {};
    t.onEnd = [] {};
}

TEST(ReferencePoolTest, RecordsComeBackClearedFirstInFirstOut) {
    // Drops records left by earlier tests, which would otherwise upset the idle counts and the
    // order below.
    ReferencePool::Clear();
    auto fresh = ReferencePool::Get<Timer>();
    ExpectFresh(*fresh);

    auto second = ReferencePool::Get<Timer>();
    // Raw addresses are kept because the moves into Recycle leave the unique pointers null. They
    // serve only to tell which object comes back.
    Timer* first = fresh.get();
    Timer* other = second.get();
    Dirty(*fresh, 11);
    Dirty(*second, 12);
    ReferencePool::Recycle(std::move(fresh));
    ReferencePool::Recycle(std::move(second));
    EXPECT_EQ(ReferencePool::IdleCount<Timer>(), 2u);

    auto a = ReferencePool::Get<Timer>();
    auto b = ReferencePool::Get<Timer>();
    EXPECT_EQ(a.get(), first);
    EXPECT_EQ(b.get(), other);
    ExpectFresh(*a);
    ExpectFresh(*b);
    EXPECT_EQ(ReferencePool::IdleCount<Timer>(), 0u);

    // First in, first out still holds when the queue grows while its front
    // is not at the start of its storage.
    std::vector<std::unique_ptr<Timer>> many;
    // Both recycled records are already out again, so the pool is empty and these forty are new
    // objects.
    for (int i = 0; i < 40; ++i) many.push_back(ReferencePool::Get<Timer>());
    // One record goes in and comes straight out, which moves the queue's front forward before the
    // forty are added.
    ReferencePool::Recycle(std::move(a));
    auto again = ReferencePool::Get<Timer>();
    EXPECT_EQ(again.get(), first);
    std::vector<Timer*> order;
    for (auto& m : many) {
        order.push_back(m.get());
        ReferencePool::Recycle(std::move(m));
    }
    // Each record is destroyed at the end of its pass instead of being recycled, so it cannot turn
    // up again later in the queue.
    for (Timer* expected : order) ASSERT_EQ(ReferencePool::Get<Timer>().get(), expected);
}

TEST(ReferencePoolTest, RecyclingNothingWritesTheErrorLine) {
    // The capture has to exist before the call that logs.
    testsupport::LogCapture logs;
    ReferencePool::Recycle(std::unique_ptr<Timer>());
    EXPECT_EQ(logs.Texts(), (std::vector<std::string>{"引用回收错误 ---> 对象为空！"}));
    EXPECT_EQ(logs.lines[0].type, engine::LogType::Error);
}

TEST(DateUtilityTest, TimeStrings) {
    // Hours appear from 3600 seconds and days from 86400. Fractions are cut, not rounded, so 59.9
    // gives 00:59, and a negative time counts as zero. 90061 is 86400 + 3600 + 60 + 1, one of each
    // unit.
    const std::pair<float, const char*> cases[] = {
        {0, "00:00"},           {59.9f, "00:59"},       {60, "01:00"},      {75, "01:15"},
        {3599, "59:59"},        {3600, "01:00:00"},     {3725, "01:02:05"}, {86399, "23:59:59"},
        {86400, "01:00:00:00"}, {90061, "01:01:01:01"}, {0.4f, "00:00"},    {-5, "00:00"},
    };
    for (auto [seconds, text] : cases)
        EXPECT_EQ(Orlenta::DateUtility::GetTimeString(seconds), text) << seconds;
}

TEST(ListExtensionTest, ShuffleSwapsEachPositionWithOneDrawnFromTheWholeList) {
    std::vector<int> empty, one{7};
    Orlenta::ListExtension::Shuffle(empty);
    Orlenta::ListExtension::Shuffle(one);
    // The cast gives the null a vector type, so the pointer form of Shuffle is the one called.
    Orlenta::ListExtension::Shuffle(static_cast<std::vector<int>*>(nullptr));
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{7});

    const std::vector<int> original{1, 2, 3, 4, 5, 6, 7, 8};
    for (uint32_t seed : {1u, 42u, 2024u}) {
        SCOPED_TRACE(seed);
        // What the shuffle must do, step by step, with the same draws.
        engine::Random::Seed(seed);
        std::vector<int> expected = original;
        // One draw per position, over all eight places each time, so an element may be swapped
        // with itself or moved more than once. A shuffle that drew from the remaining part only
        // would give another order.
        for (int i = 0; i < 8; ++i) std::swap(expected[i], expected[engine::Random::Range(0, 8)]);

        std::vector<int> shuffled = original;
        // Seeding again restarts the sequence. Without it the shuffle would carry on after the
        // eight draws used for the expected list.
        engine::Random::Seed(seed);
        Orlenta::ListExtension::Shuffle(shuffled);
        EXPECT_EQ(shuffled, expected);
        std::vector<int> again = original;
        engine::Random::Seed(seed);
        Orlenta::ListExtension::Shuffle(again);
        EXPECT_EQ(again, shuffled);
        EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), original.begin()));
    }
}

class Marker : public engine::Component {};

TEST(GameObjectExtensionsTest, NodeHelpers) {
    auto e = testsupport::MakeEngine();
    e->Scenes().CreateScene("Test");
    engine::Node* parent = engine::Node::Create("parent");
    parent->SetPosition({5, 5, 0});
    parent->SetRotation(45);
    engine::Node* n = engine::Node::Create("n");
    // Position, rotation and scale all differ from their defaults, so each reset done by
    // SetParentEx is visible.
    n->SetPosition({1, 2, 3});
    n->SetLocalRotation(30);
    n->SetLocalScale({2, 2, 2});
    Orlenta::GameObjectExtensions::SetParentEx(n, parent);
    EXPECT_EQ(n->Parent(), parent);
    EXPECT_EQ(n->LocalPosition(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(n->LocalRotation(), 0);
    EXPECT_EQ(n->LocalScale(), engine::Vec3(1, 1, 1));
    // With a zero local position the node sits on its parent, at x = 5. The tolerance allows for
    // rounding in the transform.
    EXPECT_NEAR(n->Position().x, 5, 1e-4f);

    Marker* m = Orlenta::GameObjectExtensions::GetOrAddComponent<Marker>(n);
    ASSERT_NE(m, nullptr);
    // The second call has to find the component added by the first, not add another.
    EXPECT_EQ(Orlenta::GameObjectExtensions::GetOrAddComponent<Marker>(n), m);
    EXPECT_EQ(Orlenta::GameObjectExtensions::GetOrAddComponent<Marker>(nullptr), nullptr);

    engine::Node* hidden = engine::Node::Create("hidden", n);
    // An inactive node with a child below it shows that the layer is passed on through hidden
    // branches too.
    hidden->SetActive(false);
    engine::Node* under = engine::Node::Create("under", hidden);
    Orlenta::GameObjectExtensions::SetLayerRecursively(parent, 5);
    for (engine::Node* x : {parent, n, hidden, under}) EXPECT_EQ(x->Layer(), 5) << x->Name();
}

TEST(CommonUtilityTest, SetLayerNumbersTheRenderersInHierarchyOrder) {
    auto e = testsupport::MakeEngine();
    e->Scenes().CreateScene("Test");
    engine::Node* go = engine::Node::Create("go");
    engine::Node* a = engine::Node::Create("a", go);
    engine::Node* hidden = engine::Node::Create("hidden", go);
    engine::Node* b = engine::Node::Create("b", go);
    // Created last but placed under a, so hierarchy order (go, a, a1, hidden, b) differs from
    // creation order.
    engine::Node* a1 = engine::Node::Create("a1", a);
    hidden->SetActive(false);
    auto* rGo = go->AddComponent<engine::SpriteRenderer>();
    auto* rA = a->AddComponent<engine::SpriteRenderer>();
    auto* rA1 = a1->AddComponent<engine::SpriteRenderer>();
    auto* rHidden = hidden->AddComponent<engine::SpriteRenderer>();
    auto* rB = b->AddComponent<engine::SpriteRenderer>();

    // Numbers start at 10 and count up depth first. The hidden node is skipped without using up a
    // number, so b gets 13.
    Orlenta::CommonUtility::SetLayer(go, "Food", 10, false);
    const std::pair<engine::SpriteRenderer*, int> activeOnly[] = {{rGo, 10}, {rA, 11}, {rA1, 12}, {rB, 13}};
    for (auto [r, order] : activeOnly) {
        EXPECT_EQ(r->sortingLayerName, "Food");
        EXPECT_EQ(r->sortingOrder, order);
    }
    EXPECT_EQ(rHidden->sortingLayerName, "Default");

    // With inactive nodes included, hidden takes 3 and b moves on to 4.
    Orlenta::CommonUtility::SetLayer(go, "Top", 0, true);
    const std::pair<engine::SpriteRenderer*, int> all[] = {
        {rGo, 0}, {rA, 1}, {rA1, 2}, {rHidden, 3}, {rB, 4}};
    for (auto [r, order] : all) {
        EXPECT_EQ(r->sortingLayerName, "Top");
        EXPECT_EQ(r->sortingOrder, order);
    }
    Orlenta::CommonUtility::SetLayer(nullptr, "Top", 0, true);  // nothing to do
}

}  // namespace
