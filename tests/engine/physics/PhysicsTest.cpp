#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "../core/EngineTestSupport.h"
#include "engine/assets/NodeDocument.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::BoxCollider;
using engine::Node;
using engine::PhysicsHit;
using engine::PhysicsSystem;
using engine::Vec2;

// One fixed step per frame.
class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { engine::SortingLayers::ResetToBuiltIn(); }

    std::unique_ptr<engine::Engine> e = testsupport::MakeEngine(0.02);
    engine::Scene* scene = e->Scenes().CreateScene("Physics");
    PhysicsSystem* physics = PhysicsSystem::Current();

    static BoxCollider* Box(const std::string& name, Vec2 at, Vec2 size, Node* parent = nullptr) {
        Node* n = Node::Create(name, parent);
        n->SetLocalPosition({at.x, at.y, 0});
        BoxCollider* c = n->AddComponent<BoxCollider>();
        c->size = size;
        return c;
    }
    static void Draw(Node* n, const char* layer, int order) {
        auto* r = n->AddComponent<engine::SpriteRenderer>();
        r->sortingLayerName = layer;
        r->sortingOrder = order;
    }
    std::vector<std::string> PointHits(Vec2 p, size_t max = 8) {
        std::vector<PhysicsHit> hits(max);
        hits.resize(physics->OverlapPoint(p, hits));
        return NamesOf(hits);
    }
    std::vector<std::string> BoxHits(Vec2 c, Vec2 size, float degrees = 0) {
        std::vector<PhysicsHit> hits(8);
        hits.resize(physics->OverlapBox(c, size, degrees, hits));
        return NamesOf(hits);
    }
    static std::vector<std::string> NamesOf(const std::vector<PhysicsHit>& hits) {
        std::vector<std::string> out;
        for (auto& h : hits) out.push_back(h.node->Name());
        return out;
    }
    void Frames(int n) { testsupport::RunFrames(*e, n); }
};

using Names = std::vector<std::string>;

TEST_F(PhysicsTest, HitsComeTopmostDrawnFirst) {
    // All overlap the origin. Drawn order, from the top: the "Drag" layer,
    // then "Food" by order in layer, then equal keys by tree order (later on
    // top), a collider whose sprite is on a child, and last the undrawn one.
    Draw(Box("food1", {0, 0}, {2, 2})->GetNode(), "Food", 1);
    Box("plain", {0.5f, 0}, {2, 2});
    Draw(Box("drag", {0, 0.5f}, {2, 2})->GetNode(), "Drag", -5);
    Draw(Box("food5", {0, 0}, {2, 2})->GetNode(), "Food", 5);
    Node* parent = Box("equipment", {0, 0}, {3, 3})->GetNode();
    Draw(Node::Create("look", parent), "Equipment", 0);
    Draw(Box("food1-later", {-0.5f, 0}, {2, 2})->GetNode(), "Food", 1);

    EXPECT_EQ(PointHits({0, 0}), (Names{"drag", "food5", "food1-later", "food1", "equipment", "plain"}));
    // Up to N: the topmost N.
    EXPECT_EQ(PointHits({0, 0}, 2), (Names{"drag", "food5"}));
    // Tree order decides between nodes of equal keys at any depth.
    Node* holder = Node::Create("holder");
    holder->SetAsFirstSibling();
    Draw(Box("early", {0, 0}, {1, 1}, holder)->GetNode(), "Food", 1);
    EXPECT_EQ(PointHits({0, 0}, 4), (Names{"drag", "food5", "food1-later", "food1"}));
    EXPECT_EQ(PointHits({0, 0})[4], "early");
}

TEST_F(PhysicsTest, QueriesAreExactNotFatOrSkinned) {
    Box("a", {0, 0}, {1, 1});
    BoxCollider* b = Box("b", {1.015f, 0}, {1, 1});  // 0.015 to the right of a
    BoxCollider* turned = Box("turned", {5, 0}, {2, 2});
    turned->GetNode()->SetLocalRotation(45);
    BoxCollider* scaled = Box("scaled", {0, 5}, {1, 1});
    scaled->GetNode()->SetLocalScale({3, 1, 1});
    Frames(1);

    struct Case {
        const char* what;
        Vec2 point;
        Names expected;
    };
    const Case points[] = {
        {"inside a", {0.2f, 0.2f}, {"a"}},
        {"on a's edge", {0.5f, 0}, {"a"}},
        {"in the gap: inside both fat boxes, inside no box", {0.507f, 0}, {}},
        {"inside the turned box's bounds but outside the box", {5.9f, 0.9f}, {}},
        {"inside the turned box's diamond", {6.3f, 0}, {"turned"}},
        {"in the scaled box only thanks to the scale", {1.4f, 5}, {"scaled"}},
    };
    for (const auto& c : points) EXPECT_EQ(PointHits(c.point), c.expected) << c.what;

    // A box query that covers a but stops short of b; boxes that only touch do not overlap.
    EXPECT_EQ(BoxHits({0, 0}, {1.02f, 0.5f}), (Names{"a"}));
    EXPECT_EQ(BoxHits({1.515f, 0}, {1, 1}), (Names{"b"}));
    EXPECT_EQ(BoxHits({0.5075f, 0}, {0.02f, 0.2f}), (Names{"b", "a"}));  // b is later in tree order
    // Moved by its transform: found at once, no step needed.
    b->GetNode()->SetLocalPosition({10, 10, 0});
    EXPECT_EQ(PointHits({10, 10}), (Names{"b"}));
    EXPECT_EQ(BoxHits({0.5075f, 0}, {0.02f, 0.2f}), (Names{"a"}));
}

TEST_F(PhysicsTest, CollidersGoWithTheirNodeAndComponent) {
    BoxCollider* c = Box("c", {0, 0}, {1, 1});
    Node* parent = Node::Create("parent");
    BoxCollider* child = Box("child", {0, 0}, {1, 1}, parent);
    EXPECT_EQ(PointHits({0, 0}), (Names{"child", "c"}));
    parent->SetActive(false);
    c->SetEnabled(false);
    EXPECT_EQ(PointHits({0, 0}), Names{});
    parent->SetActive(true);
    EXPECT_EQ(PointHits({0, 0}), (Names{"child"}));
    c->SetEnabled(true);
    engine::Destroy(child->GetNode());
    Frames(1);
    EXPECT_EQ(PointHits({0, 0}), (Names{"c"}));
    // Triggers are found unless the query leaves them out.
    c->isTrigger = true;
    EXPECT_EQ(PointHits({0, 0}), (Names{"c"}));
    std::array<PhysicsHit, 2> hits;
    engine::QueryFilter solidOnly;
    solidOnly.includeTriggers = false;
    EXPECT_EQ(physics->OverlapPoint({0, 0}, hits, solidOnly), 0u);
}

TEST_F(PhysicsTest, ACameraRayAndAColliderBoxFindWhatLiesThereTopmostFirst) {
    // A camera 3 units right and 2 up of the origin, looking at the scene
    // from z -10; 100 reference pixels a unit, the screen's centre at (540, 960).
    Node* camNode = Node::Create("Camera");
    camNode->SetLocalPosition({3, 2, -10});
    engine::Camera* cam = camNode->AddComponent<engine::Camera>();
    Draw(Box("pot", {3, 2}, {2, 2})->GetNode(), "Equipment", 0);
    Draw(Box("rice", {3.6f, 2}, {1, 1})->GetNode(), "Food", 0);
    BoxCollider* tray = Box("tray", {6, 2}, {2, 1});
    Draw(tray->GetNode(), "Food", 2);
    BoxCollider* bin = Box("bin", {7.4f, 2}, {1, 1});
    bin->isTrigger = true;

    struct Case {
        const char* what;
        Vec2 screen;
        Names expected;
    };
    const Case rays[] = {
        {"the screen's centre: the camera's position", {540, 960}, {"pot"}},
        {"half a unit right: the rice over the pot", {590, 960}, {"rice", "pot"}},
        {"three units right", {840, 960}, {"tray"}},
        {"y grows down the screen", {540, 880}, {"pot"}},
        {"1.5 units above the camera: nothing", {540, 810}, {}},
    };
    for (const auto& c : rays) {
        SCOPED_TRACE(c.what);
        std::array<PhysicsHit, 5> hits;
        const size_t n = physics->Raycast(*cam, c.screen, hits);
        EXPECT_EQ(NamesOf({hits.begin(), hits.begin() + static_cast<long>(n)}), c.expected);
        // The same point as the camera's own conversion gives it.
        const engine::Vec3 w = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 10});
        EXPECT_EQ(PointHits(w.XY()), c.expected);
        EXPECT_NEAR(w.z, 0, 1e-5f);
        const engine::Vec3 back = cam->WorldToScreenPoint(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
    }
    // Only as many hits as the buffer holds.
    std::array<PhysicsHit, 1> one;
    ASSERT_EQ(physics->Raycast(*cam, {590, 960}, one), 1u);
    EXPECT_EQ(one[0].node->Name(), "rice");

    // The tray's own box, where its node is now: itself among the hits.
    std::array<PhysicsHit, 5> hits;
    size_t n = physics->OverlapCollider(*tray, hits);
    EXPECT_EQ(NamesOf({hits.begin(), hits.begin() + static_cast<long>(n)}), (Names{"tray", "bin"}));
    tray->GetNode()->SetLocalPosition({4, 2, 0});  // dragged over the pot
    n = physics->OverlapCollider(*tray, hits);
    EXPECT_EQ(NamesOf({hits.begin(), hits.begin() + static_cast<long>(n)}), (Names{"tray", "rice", "pot"}));
    engine::QueryFilter solidOnly;
    solidOnly.includeTriggers = false;
    tray->GetNode()->SetLocalPosition({7, 2, 0});
    n = physics->OverlapCollider(*tray, hits, solidOnly);
    EXPECT_EQ(NamesOf({hits.begin(), hits.begin() + static_cast<long>(n)}), (Names{"tray"}));
}

// Writes what it hears as "<own node> enter|exit <other node or null>".
class Listener : public engine::Component, public engine::TriggerReceiver {
public:
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(BoxCollider* other) override { Write("enter", other); }
    void OnTriggerExit(BoxCollider* other) override { Write("exit", other); }

private:
    void Write(const char* what, BoxCollider* other) {
        log->push_back(GetNode()->Name() + " " + what + " " + (other ? other->GetNode()->Name() : "null"));
    }
};

TEST_F(PhysicsTest, TriggersTellBothSidesOnceOnEnterAndExit) {
    std::vector<std::string> log;
    BoxCollider* bin = Box("bin", {0, 0}, {2, 2});
    bin->isTrigger = true;
    bin->GetNode()->AddComponent<Listener>()->log = &log;
    BoxCollider* food = Box("food", {-3, 0}, {1, 1});
    food->GetNode()->AddComponent<Listener>()->log = &log;
    Box("wall", {3, 0}, {1, 1});  // no receiver: nobody hears of it, it hears nothing
    Frames(2);
    EXPECT_TRUE(log.empty());

    // Dragged over the bin by its transform, as a finger does.
    food->GetNode()->SetLocalPosition({-1.4f, 0, 0});  // overlapping by 0.1
    Frames(3);
    EXPECT_EQ(log, (Names{"bin enter food", "food enter bin"}));
    log.clear();
    food->GetNode()->SetLocalPosition({-1.5f, 0, 0});  // touching only: out
    Frames(1);
    EXPECT_EQ(log, (Names{"bin exit food", "food exit bin"}));
    log.clear();

    // Switched off while inside: the exit comes at the next step.
    food->GetNode()->SetLocalPosition({0, 0, 0});
    bin->GetNode()->SetLocalPosition({0.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(log, (Names{"bin enter food", "food enter bin"}));
    log.clear();
    food->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(log, (Names{"bin exit food", "food exit bin"}));
    log.clear();
    food->SetEnabled(true);
    Frames(1);
    log.clear();
    // Destroyed while inside: the bin hears of a collider that is gone.
    engine::Destroy(food->GetNode());
    Frames(2);
    EXPECT_EQ(log, (Names{"bin exit null"}));
}

TEST_F(PhysicsTest, DynamicBodiesMoveTheirNodes) {
    physics->SetGravity({0, 0});
    Node* coin = Box("coin", {0, 0}, {0.5f, 0.5f})->GetNode();
    auto* body = coin->AddComponent<engine::PhysicsBody>();
    body->SetVelocity({5, -5});
    Frames(50);  // one second
    EXPECT_NEAR(coin->Position().x, 5, 1e-3);
    EXPECT_NEAR(coin->Position().y, -5, 1e-3);
    EXPECT_NEAR(body->Velocity().x, 5, 1e-4);

    // Torque acts for one step only; the spin it gives stays (no damping here).
    body->angularDamping = 0;
    body->AddTorque(2);
    Frames(1);
    const float spin = body->AngularVelocity();
    EXPECT_GT(spin, 0);
    Frames(5);
    EXPECT_NEAR(body->AngularVelocity(), spin, std::fabs(spin) * 0.05f);
    EXPECT_GT(coin->Rotation(), 0);

    // Gravity pulls; the node is where the body is, and a query finds it there.
    physics->SetGravity({0, -10});
    body->SetVelocity({0, 0});
    const float y0 = coin->Position().y;
    Frames(50);
    EXPECT_NEAR(coin->Position().y - y0, -5, 0.15);
    std::array<PhysicsHit, 1> hit;
    ASSERT_EQ(physics->OverlapPoint(coin->Position().XY(), hit), 1u);
    EXPECT_EQ(hit[0].node, coin);

    // Placed by hand: the body goes there.
    coin->SetPosition({20, 20, 0});
    Frames(1);
    EXPECT_NEAR(coin->Position().x, 20, 0.01);
}

TEST_F(PhysicsTest, CollidersAndBodiesComeFromDocuments) {
    constexpr const char* kDoc = R"({"nodes": [
      {"name": "Bin", "transform": {"position": [2, 1]}, "components": [
        {"type": "BoxCollider", "fields": {"size": [2, 0.5], "offset": [0, 0.25], "isTrigger": true}},
        {"type": "PhysicsBody", "fields": {"bodyType": "Kinematic", "gravityScale": 0, "fixedRotation": true}}]}
    ]})";
    std::string error;
    auto doc = engine::NodeDocument::Parse("Assets/GameRes/Scenes/PhysicsTest.scene", kDoc, &error);
    ASSERT_TRUE(doc) << error;
    auto roots = doc->Build(scene, nullptr, true, &error);
    ASSERT_EQ(roots.size(), 1u) << error;
    auto* box = roots[0]->GetComponent<BoxCollider>();
    auto* body = roots[0]->GetComponent<engine::PhysicsBody>();
    ASSERT_TRUE(box && body);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(body->bodyType, engine::BodyType::Kinematic);
    EXPECT_TRUE(body->IsInWorld());
    EXPECT_EQ(PointHits({2.9f, 1.45f}), (Names{"Bin"}));
    EXPECT_EQ(PointHits({2, 0.95f}), Names{});
}

}  // namespace
