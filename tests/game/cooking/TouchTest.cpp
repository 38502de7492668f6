/*
 * Plays finger input through the touch controller and checks what reaches the objects under it:
 * slides, clicks, drags, drops and highlights. Small recording components stand in for targets and
 * products, so a test can compare the exact list of calls, such as start, end, back. Input is
 * queued with Down, Move and Up and takes effect when Frames runs, so the frames between the steps
 * are part of each case. The last tests switch on tap-to-move, where a lifted product waits for a
 * second touch, and then clear that setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitchenTestSupport.h"
#include "game/cooking/GarbageCan.h"
#include "game/cooking/Storage.h"
#include "game/cooking/TouchController.h"
#include "game/cooking/TouchHandler.h"

namespace {

using Chaatara::Game::IContainer;
using Chaatara::Game::SlideType;
using Chaatara::Game::TouchHandler;
using engine::Node;
using engine::Vec2;

// A drop target that records what it is told.
class Target : public engine::Component, public IContainer {
public:
    // The answer while an object hovers or is about to drop. It is separate from takes, so a
    // target can seem willing and still refuse at the drop.
    bool accepts = true;
    bool takes = true;
    std::vector<float> scales;
    int received = 0;
    bool CanReceive(Node*) override { return accepts; }
    bool Receive(Node*) override {
        // Counts only drops that were really taken, so a refusal leaves it at 0.
        if (takes) ++received;
        return takes;
    }
    void Scale(Node* go, Node* trans, float s) override {
        scales.push_back(s);
        // Passing the call on to the base keeps the real scaling, which the highlight test reads
        // from the node.
        IContainer::Scale(go, trans, s);
    }
};

class Clickable : public engine::Component, public Chaatara::Game::ICanClick {
public:
    int clicks = 0;
    bool CanClick() override { return true; }
    void Click() override { ++clicks; }
};

// A draggable object that records its drag calls and returns home on Back.
class Draggable : public engine::Component, public Chaatara::Game::ICanDrag {
public:
    std::vector<std::string> calls;
    // Where Back puts the node. MakeDraggable sets it to the starting point, so a returned object
    // is found where the test placed it.
    Vec2 home{};
    bool dragging = false;
    bool IsDragging() const override { return dragging; }
    void SetIsDragging(bool d) override { dragging = d; }
    // Refusing while dragged keeps a second finger from taking the same object.
    bool CanDrag() override { return !dragging; }
    void StartDrag() override { calls.push_back("start"); }
    void EndDrag() override { calls.push_back("end"); }
    // Only moves the node and leaves dragging alone, so a test that finds the flag cleared knows
    // the touch code did it through SetIsDragging.
    void Back() override {
        calls.push_back("back");
        GetNode()->SetPosition({home.x, home.y, 0});
    }
};

class Slidable : public engine::Component, public Chaatara::Game::ICanSlide {
public:
    std::vector<SlideType> slides;
    bool CanSlide() override { return true; }
    void Slide(SlideType t) override { slides.push_back(t); }
};

class TouchTest : public ::testing::Test, public kitchentest::KitchenFixture {
protected:
    void SetUp() override { StartKitchen(); }

    Draggable* MakeDraggable(const std::string& name, Vec2 at) {
        auto* d = Box(name, at)->AddComponent<Draggable>();
        d->home = at;
        return d;
    }
    static Vec2 At(Node* n) { return {n->Position().x, n->Position().y}; }
};

TEST(TouchSlideTest, ASlideIsTheDirectionWithinThirtyDegrees) {
    struct Case {
        const char* name;
        Vec2 delta;  // screen pixels, y down
        bool judged;
        SlideType type;
    };
    // The angle is measured from the nearest axis: (-60, 20) is about 18 degrees off left and
    // passes, while (100, -60.1) is about 31 off right and fails. As y grows downwards, (0, -50)
    // is up.
    const Case cases[] = {
        {"80 right and 10 up is right (about 7 degrees)", {80, -10}, true, SlideType::Right},
        {"straight up the screen", {0, -50}, true, SlideType::Up},
        {"down the screen", {5, 120}, true, SlideType::Down},
        {"left", {-60, 20}, true, SlideType::Left},
        {"exactly diagonal is none", {40, -40}, false, SlideType::Up},
        {"31 degrees off right is none", {100, -60.1f}, false, SlideType::Up},
        {"no movement counts as up", {0, 0}, true, SlideType::Up},
    };
    for (const Case& c : cases) {
        // Starts at a value other than Up, so the case without movement passes only if the call
        // really writes the direction.
        SlideType type = SlideType::Left;
        const Vec2 start{300, 900};
        EXPECT_EQ(TouchHandler::ClassifySlide(start, start + c.delta, type), c.judged) << c.name;
        if (c.judged) {
            EXPECT_EQ(type, c.type) << c.name;
        }
    }
}

TEST_F(TouchTest, ASwipeGivesOneSlideOnceMoreThanATenthOfASecondHasMoved) {
    auto* slide = Box("pot", {0, 0}, {3, 3})->AddComponent<Slidable>();
    Down(0, {0, 0});
    Frames(1);
    // Twelve moves at 60 frames a second last 0.2 s. The fifth comes at about 0.08 s, still below
    // the 0.1 s a slide needs, and the rest go well past it.
    for (int i = 1; i <= 12; ++i) {
        Move(0, {0.08f * i, 0.01f * i});  // right and a little up
        Frames(1);
        if (i == 5) {
            EXPECT_TRUE(slide->slides.empty()) << "judged before 0.1 s of movement";
        }
    }
    Up(0, {0.96f, 0.12f});
    Frames(1);
    // The finger keeps moving after the slide is judged, so a single entry shows that a touch
    // gives no second one.
    EXPECT_EQ(slide->slides, (std::vector<SlideType>{SlideType::Right}));
    EXPECT_EQ(Find("Slide Right").size(), 1u);
}

TEST_F(TouchTest, EveryClickableUnderAFingerIsClickedButOnlyOneIngredientIsHandedOut) {
    Node* a = Box("a", {0, 0});
    auto* clickA = a->AddComponent<Clickable>();
    auto* clickB = Box("b", {0.2f, 0})->AddComponent<Clickable>();
    auto* storage1 = Box("storage1", {0, 0.2f})->AddComponent<Chaatara::Game::DragStorage>();
    auto* storage2 = Box("storage2", {0.1f, 0.1f})->AddComponent<Chaatara::Game::DragStorage>();
    // Both storages offer the same ingredient, so either one may hand it out and the test does not
    // depend on which.
    storage1->ingredientId = storage2->ingredientId = kitchentest::IngredientIDMap::Yoghurt;
    Down(0, {0.1f, 0.1f});
    Frames(1);
    EXPECT_EQ(clickA->clicks, 1);
    EXPECT_EQ(clickB->clicks, 1);
    // One yoghurt, under one of the storages, carried and marked dragged.
    std::vector<Chaatara::Game::DragIngredient*> handed;
    // The ingredient may hang under either storage, so the search goes through every root of the
    // scene.
    for (size_t i = 0; i < scene->RootCount(); ++i) scene->Root(i)->GetComponentsInChildren(handed);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_TRUE(handed[0]->IsDragging());
    EXPECT_FALSE(handed[0]->CanDrag()) << "a second finger could take it too";
    // Two clickables and two storages: all four count as clicked, though only one of the storages
    // handed something out.
    EXPECT_EQ(Find("click").size(), 4u);
    // A second finger there does not take the one carried; the storage
    // hands it a new one.
    Down(1, {0.1f, 0.1f});
    Frames(1);
    // Handlers stand in the order the fingers came down, so index 1 belongs to the second finger.
    ASSERT_EQ(controller->ActiveHandlers().size(), 2u);
    Node* second = controller->ActiveHandlers()[1]->dragGo.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, handed[0]->GetNode());
    EXPECT_EQ(controller->ActiveHandlers()[0]->dragGo.Get(), handed[0]->GetNode());
}

TEST_F(TouchTest, TwoFingersDragTwoObjectsAtOnce) {
    auto* left = MakeDraggable("left", {-3, 0});
    auto* right = MakeDraggable("right", {3, 0});
    auto* target = Box("target", {0, 5}, {4, 2})->AddComponent<Target>();
    Down(0, {-3, 0});
    // Both fingers go down before a frame runs, so the controller has to start two drags in the
    // same frame.
    Down(1, {3, 0});
    Frames(1);
    // Both end points lie inside the target, which is 4 wide around x 0, so it has to take two
    // drops in one frame.
    Move(0, {-1, 5});
    Move(1, {1, 5});
    Frames(1);
    EXPECT_NEAR(At(left->GetNode()).x, -1, 1e-3);
    EXPECT_NEAR(At(right->GetNode()).x, 1, 1e-3);
    Up(0, {-1, 5});
    Up(1, {1, 5});
    Frames(1);
    EXPECT_EQ(target->received, 2);
    EXPECT_EQ(left->calls, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(right->calls, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(left->dragging);
    EXPECT_TRUE(controller->ActiveHandlers().empty());
}

TEST_F(TouchTest, ADropWhereNoTargetTakesItEndsTheDragAndGoesBack) {
    struct Case {
        const char* name;
        bool targetThere, accepts, takes;
    };
    // The three ways a drop can fail: no target at all, a target that says no beforehand, and one
    // that says yes and then refuses. All must give the same calls.
    const Case cases[] = {
        {"on nothing", false, false, false},
        {"on a target that does not want it", true, false, false},
        {"on a target that refuses at the drop", true, true, false},
    };
    for (const Case& c : cases) {
        auto* d = MakeDraggable(std::string("d-") + c.name, {0, 0});
        Node* t = nullptr;
        if (c.targetThere) {
            t = Box("t", {4, 0});
            auto* target = t->AddComponent<Target>();
            target->accepts = c.accepts;
            target->takes = c.takes;
        }
        DragTo({0, 0}, {4, 0});
        EXPECT_EQ(d->calls, (std::vector<std::string>{"start", "end", "back"})) << c.name;
        EXPECT_NEAR(At(d->GetNode()).x, 0, 1e-3) << c.name;
        EXPECT_FALSE(d->dragging) << c.name;
        // The next case puts its product and target at the same points, so these are removed
        // first.
        engine::Destroy(d->GetNode());
        if (t) engine::Destroy(t);
        Frames(1);
    }
}

TEST_F(TouchTest, TheHighlightFollowsTheTargetUnderTheDraggedObject) {
    MakeDraggable("dish", {0, 0});
    Node* first = Box("first", {3, 0});
    Node* second = Box("second", {6, 0});
    auto* a = first->AddComponent<Target>();
    auto* b = second->AddComponent<Target>();
    Down(0, {0, 0});
    Frames(1);
    Move(0, {3, 0});
    Frames(1);
    // A target is scaled once when the object comes over it, not on each frame.
    EXPECT_EQ(a->scales, (std::vector<float>{1.1f}));
    EXPECT_FLOAT_EQ(first->LocalScale().x, 1.1f);
    Move(0, {6, 0});
    Frames(1);
    // Moving on restores the old target in the same frame that highlights the new one, so two are
    // never left enlarged.
    EXPECT_EQ(a->scales, (std::vector<float>{1.1f, 1.0f}));
    EXPECT_EQ(b->scales, (std::vector<float>{1.1f}));
    Up(0, {6, 0});
    Frames(1);
    // The drop also restores the scale, or the target would stay enlarged after the finger is
    // gone.
    EXPECT_EQ(b->scales, (std::vector<float>{1.1f, 1.0f}));
    EXPECT_FLOAT_EQ(second->LocalScale().x, 1.0f);
    EXPECT_EQ(b->received, 1);
    EXPECT_EQ(a->received, 0);
}

TEST_F(TouchTest, ADragCutShortByTheEndOfTheDayOrTheSystemGoesBack) {
    for (const bool dayEnds : {true, false}) {
        const std::string which = dayEnds ? "day over" : "cancelled";
        auto* d = MakeDraggable("d", {0, 0});
        Down(0, {0, 0});
        Frames(1);
        Move(0, {2, 2});
        Frames(1);
        ASSERT_TRUE(d->dragging) << which;
        if (dayEnds) {
            Chaatara::Game::SetKitchenDayRunning(false);
        } else {
            // InjectTouch wants screen coordinates, so the world point is converted first.
            const Vec2 s = Screen({2, 2});
            engine::Input::InjectTouch(0, engine::TouchPhase::Canceled, s.x, s.y);
        }
        Frames(1);
        EXPECT_EQ(d->calls, (std::vector<std::string>{"start", "end", "back"})) << which;
        EXPECT_FALSE(d->dragging) << which;
        EXPECT_NEAR(At(d->GetNode()).x, 0, 1e-3) << which;
        EXPECT_TRUE(controller->ActiveHandlers().empty()) << which;
        // While the day is over touches do nothing.
        if (dayEnds) {
            // The finger is still down from the cut drag, so it is lifted before a new touch tries
            // to start one. The count of 3 calls must not grow.
            Up(0, {2, 2});
            Frames(1);
            Down(0, {0, 0});
            Frames(1);
            EXPECT_EQ(d->calls.size(), 3u);
            Up(0, {0, 0});
            Frames(1);
        }
        // The running flag outlives the pass, so it is set again here; otherwise the second pass
        // could not start its drag.
        Chaatara::Game::SetKitchenDayRunning(true);
        engine::Destroy(d->GetNode());
        Frames(1);
    }
}

TEST_F(TouchTest, TheReceivedCallbackRunsOnlyWhenTheTargetTakesItAndBeforeTheBinRecyclesIt) {
    Node* refuser = Box("refuser", {3, 0});
    // It still accepts the object beforehand, so the refusal comes only at the drop itself, where
    // the received callback must stay silent.
    refuser->AddComponent<Target>()->takes = false;
    auto* bin = Box("bin", {-3, 0})->AddComponent<Chaatara::Game::GarbageCan>();
    (void)bin;
    auto* yoghurt = pools->Get(kitchentest::IngredientIDMap::Yoghurt, Box("place", {0, 0}));
    ASSERT_NE(yoghurt, nullptr);
    std::vector<std::string> seen;
    yoghurt->SetReceivedCallback([&] {
        // The node's active state at the moment of the call tells the order: recycling switches
        // the node off, so an active node means the callback ran first.
        seen.push_back(yoghurt->GetNode()->ActiveSelf() ? "received while in play"
                                                        : "received after recycle");
    });
    yoghurt->SetBackCallback([&] { seen.push_back("back"); });
    DragTo({0, 0}, {3, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"back"}));
    seen.clear();
    // The refused yoghurt went back to its place, so the second drag can start from the same
    // point.
    DragTo({0, 0}, {-3, 0});
    EXPECT_EQ(seen, (std::vector<std::string>{"received while in play"}));
    EXPECT_FALSE(yoghurt->GetNode()->ActiveSelf()) << "the bin recycles it";
    EXPECT_EQ(yoghurt->GetNode()->Parent(), pools->GetNode());
}

TEST_F(TouchTest, AnObjectRecycledWhileDraggedIsLetGo) {
    Node* place = Box("place", {0, 0});
    auto* yoghurt = pools->Get(kitchentest::IngredientIDMap::Yoghurt, place);
    int backs = 0;
    yoghurt->SetBackCallback([&] { ++backs; });
    Down(0, {0, 0});
    Frames(1);
    ASSERT_TRUE(controller->AnyDragging());
    auto* look = yoghurt->GetNode()->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(look->sortingLayerName, "Drag");
    // Recycled while finger 0 is still down: the controller must let go at once, and the sprite
    // must return from the Drag layer to its own.
    pools->Recycle(yoghurt);
    EXPECT_FALSE(controller->AnyDragging());
    EXPECT_EQ(look->sortingLayerName, "Food");
    // The finger plays out its move and release with nothing in hand. No back call may come from
    // it, as the object already belongs to the pool.
    Move(0, {2, 0});
    Frames(1);
    Up(0, {2, 0});
    Frames(1);
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(yoghurt->GetNode()->Parent(), pools->GetNode());
    // Handed out again, it is a fresh object under a new finger.
    auto* again = pools->Get(kitchentest::IngredientIDMap::Yoghurt, place);
    EXPECT_EQ(again, yoghurt);
    // The pool gave out the same object again, so this holds only if recycling also cleared its
    // dragged mark.
    EXPECT_TRUE(dynamic_cast<Chaatara::Game::DragIngredient*>(again)->CanDrag());
}

// "Tap to move": a tap lifts a product and the next touch says where it goes,
// through the calls of a drag and its drop.
TEST_F(TouchTest, WithTapToMoveATapLiftsAProductAndTheNextTapPutsItWhereItLands) {
    // The override is static and would carry over into later tests, so it is cleared at the end.
    Chaatara::Game::TouchController::SetTapToMoveOverride(true);
    // How the case goes on: a second touch at a point, one unbroken drag instead of a tap, or the
    // day stopping while the product is lifted.
    enum class Then { TapAt, DragThere, DayEnds };
    struct Case {
        const char* name;
        bool targetThere, takes;
        Then then;
        Vec2 second;  // where the second touch comes down (the product is at 0,0)
        std::vector<std::string> calls;
        int received;
        float endX;
    };
    const Case cases[] = {
        {"tapped onto a target that takes it", true, true, Then::TapAt, {4, 0}, {"start", "end"}, 1, 4},
        {"tapped onto nothing it goes back",
         false,
         false,
         Then::TapAt,
         {4, 0},
         {"start", "end", "back"},
         0,
         0},
        {"tapped onto a target that refuses",
         true,
         false,
         Then::TapAt,
         {4, 0},
         {"start", "end", "back"},
         0,
         0},
        {"tapped on itself it is put back", true, true, Then::TapAt, {0, 0}, {"start", "end", "back"}, 0, 0},
        {"a drag still drops at its lift", true, true, Then::DragThere, {4, 0}, {"start", "end"}, 1, 4},
        {"the day ends while it is lifted",
         true,
         true,
         Then::DayEnds,
         {4, 0},
         {"start", "end", "back"},
         0,
         0},
    };
    for (const Case& c : cases) {
        auto* d = MakeDraggable("d", {0, 0});
        Target* target = nullptr;
        if (c.targetThere) {
            target = Box("t", {4, 0})->AddComponent<Target>();
            target->takes = c.takes;
        }
        if (c.then == Then::DragThere) {
            DragTo({0, 0}, c.second);
        } else {
            Down(0, {0, 0});
            Frames(1);
            Up(0, {0.05f, 0});  // a finger's wobble is still a tap
            Frames(1);
            // No finger is down any more, yet the product still counts as dragged. This is the
            // state that waits for the second touch.
            EXPECT_TRUE(d->dragging) << c.name;
            EXPECT_TRUE(controller->AnyDragging()) << c.name;
            EXPECT_FLOAT_EQ(d->GetNode()->LocalScale().x, TouchHandler::kLiftScale)
                << c.name << ": shows lifted";
            if (c.then == Then::DayEnds) {
                // One frame with the day stopped is enough to send the product back. The day then
                // runs again for the next case.
                Chaatara::Game::SetKitchenDayRunning(false);
                Frames(1);
                Chaatara::Game::SetKitchenDayRunning(true);
            } else {
                // Another finger index than the lifting one, so the placing touch need not come
                // from the same finger.
                Down(1, c.second);
                Frames(1);
                Up(1, c.second);
                Frames(1);
            }
        }
        EXPECT_EQ(d->calls, c.calls) << c.name;
        // A case without a target counts as 0 received.
        EXPECT_EQ(target ? target->received : 0, c.received) << c.name;
        EXPECT_FALSE(d->dragging) << c.name;
        EXPECT_FALSE(controller->AnyDragging()) << c.name;
        EXPECT_FLOAT_EQ(d->GetNode()->LocalScale().x, 1.0f) << c.name << ": put down at its own size";
        if (c.received == 0) {
            EXPECT_NEAR(At(d->GetNode()).x, c.endX, 1e-3) << c.name;
        }
        engine::Destroy(d->GetNode());
        if (target) engine::Destroy(target->GetNode());
        Frames(1);
    }
    Chaatara::Game::TouchController::SetTapToMoveOverride(std::nullopt);
}

// A tap that finds no place for the lifted product sends it back and is a
// tap of its own: here it lifts the second product.
TEST_F(TouchTest, WithTapToMoveATapWithNoPlaceForTheLiftedProductLiftsTheNextOne) {
    Chaatara::Game::TouchController::SetTapToMoveOverride(true);
    auto* first = MakeDraggable("first", {0, 0});
    auto* second = MakeDraggable("second", {4, 0});
    // The first tap lifts the product at (0, 0). The second lands on (4, 0), where there is a
    // product but no target, so it both returns the first and lifts the other.
    for (Vec2 at : {Vec2{0, 0}, Vec2{4, 0}}) {
        Down(0, at);
        Frames(1);
        Up(0, at);
        Frames(1);
    }
    EXPECT_EQ(first->calls, (std::vector<std::string>{"start", "end", "back"}));
    // A start without an end means the second product is still held when the test stops.
    EXPECT_EQ(second->calls, (std::vector<std::string>{"start"}));
    EXPECT_TRUE(second->dragging);
    ASSERT_NE(controller->Holding(), nullptr);
    EXPECT_EQ(controller->Holding()->dragGo.Get(), second->GetNode());
    Chaatara::Game::TouchController::SetTapToMoveOverride(std::nullopt);
}

}  // namespace
