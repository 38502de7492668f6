// Figures, their world-space bubbles and the kitchen's sprites share one
// ordering by sorting layer and order in layer, which the game changes while
// it runs (a customer walking in or out, a dish under a finger).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/Puppet.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {
namespace {

struct SceneSortingTest : RenderFixture {
    SceneSortingTest() {
        EXPECT_TRUE(SortingLayers::LoadJson(
            R"({"layers": ["CustomerEnter", "CustomerLeave", "Equipment", "Food", "Drag"]})"));
        Node::Create("cam")->AddComponent<Camera>();
        rs = RenderSystem::Current();
        rs->SetRecording(true);
    }
    ~SceneSortingTest() override { SortingLayers::ResetToBuiltIn(); }

    // A figure with a bubble: a world canvas of one picture above its head.
    struct Figure {
        Puppet* puppet;
        Canvas* bubble;
    };
    static Figure AddFigure(const std::string& name, float x) {
        Node* n = Node::Create(name);
        n->SetLocalPosition({x, 0, 0});
        Figure f{n->AddComponent<Puppet>(), nullptr};
        Node* b = Node::Create(name + "-bubble", n);
        f.bubble = b->AddComponent<Canvas>();
        f.bubble->mode = CanvasMode::World;
        b->SetLocalPosition({0, 2, 0});
        b->SetLocalScale({0.01f, 0.01f, 1});
        EnsureRect(b)->SetSizeDelta({200, 100});
        Node* slot = Node::Create(name + "-slot", b);
        EnsureRect(slot)->SetSizeDelta({100, 100});
        slot->AddComponent<Image>();
        return f;
    }
    static void Place(Figure& f, const char* layer, int order) {
        f.puppet->sortingLayerName = layer;
        f.puppet->sortingOrder = order;
        f.bubble->sortingLayerName = layer;
        f.bubble->sortingOrder = order + 1;
    }
    static SpriteRenderer* AddSprite(const std::string& name, const char* layer, int order) {
        auto* r = Node::Create(name)->AddComponent<SpriteRenderer>();
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }
    std::vector<std::string> Order() {
        DrawFrame();
        std::vector<std::string> out;
        for (auto& r : rs->Recorded()) out.push_back(r.drawable->GetNode()->Name());
        return out;
    }
    RenderSystem* rs = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(SceneSortingTest, BubblesDrawRightOverTheirFigureAndEverythingFollowsChangesAtRunTime) {
    SpriteRenderer* dish = AddSprite("dish", "Food", 0);
    AddSprite("counter", "Equipment", 0);
    Figure b = AddFigure("b", 2);
    Figure a = AddFigure("a", -2);
    Place(a, "CustomerEnter", 0);
    Place(b, "CustomerEnter", 2);
    EXPECT_EQ(Order(), (Names{"a", "a-bubble", "b", "b-bubble", "counter", "dish"}));
    EXPECT_EQ(a.bubble->LastDrawnGraphics(), 1);  // the camera draws the bubble's picture

    // The first customer comes to the front; the other leaves behind the counter.
    Place(a, "CustomerEnter", 4);
    Place(b, "CustomerLeave", 0);
    EXPECT_EQ(Order(), (Names{"a", "a-bubble", "b", "b-bubble", "counter", "dish"}));
    Place(b, "CustomerEnter", 0);
    EXPECT_EQ(Order(), (Names{"b", "b-bubble", "a", "a-bubble", "counter", "dish"}));
    // A dish under a finger goes over every customer and its bubble.
    Place(b, "Food", 1);
    EXPECT_EQ(Order(), (Names{"a", "a-bubble", "counter", "dish", "b", "b-bubble"}));
    dish->sortingLayerName = "Drag";
    EXPECT_EQ(Order(), (Names{"a", "a-bubble", "counter", "b", "b-bubble", "dish"}));
    // A bubble switched off is not drawn; its figure still is.
    a.bubble->SetEnabled(false);
    EXPECT_EQ(Order(), (Names{"a", "counter", "b", "b-bubble", "dish"}));
}

}  // namespace
}  // namespace engine::test
