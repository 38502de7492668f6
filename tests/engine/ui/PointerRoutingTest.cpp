/*
 * Plays touches against small UI trees and checks which element gets the pointer events and
 * whether the touch is left to gameplay. A test builds panels, buttons and handler components,
 * runs frames so that the layout is in place, then sends touch phases with a frame after them.
 * Click listeners and handlers append to one shared log, so comparing it whole proves the order of
 * events and also that nobody else was called. Claimed and unclaimed touches are read from Input
 * while the finger is still down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widgets.h"

namespace engine::test {
namespace {

// Writes every pointer event it gets into a shared log as "name:event".
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Borrowed from the fixture and never owned here. Add uses it without a check, so it must be
    // set before the first event arrives.
    std::vector<std::string>* log = nullptr;
    std::string name;
    bool takesDrag = true;
    void Add(const char* what) { log->push_back(name + ":" + what); }
    void OnPointerDown(PointerEvent&) override { Add("down"); }
    void OnPointerUp(PointerEvent&) override { Add("up"); }
    void OnPointerClick(PointerEvent&) override { Add("click"); }
    void OnBeginDrag(PointerEvent&) override { Add("begin"); }
    void OnDrag(PointerEvent&) override { Add("drag"); }
    void OnEndDrag(PointerEvent&) override { Add("end"); }
};

// Only taps.
class Tappable : public Component, public IPointerClickHandler {
public:
    // Must be set before the first click, since the handler writes through it without a check.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnPointerClick(PointerEvent&) override { log->push_back(name + ":click"); }
};

// Hears presses beside a widget on the same node (a press effect).
class PressEffect : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Entries carry the fixed prefix "effect", so two effects in one test could not be told apart
    // in the log.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEvent&) override { log->push_back("effect:down"); }
    void OnPointerUp(PointerEvent&) override { log->push_back("effect:up"); }
};

struct PointerRoutingTest : UiFixture {
    // Puts the Button on the same node as its Image, the graphic that touches hit. The listener
    // runs long after this call returns, so it keeps its own copy of the name and reaches the log
    // through the fixture.
    Button* MakeButton(const std::string& name, Node* parent, Vec2 center, Vec2 size) {
        Image* img = Panel(name, parent, center, size);
        Button* b = img->GetNode()->AddComponent<Button>();
        b->onClick.AddListener([this, name] { log.push_back(name + ":click"); });
        return b;
    }
    // Fills in log and name before returning, so no frame can deliver an event to a half-prepared
    // recorder.
    Recorder* MakeRecorder(const std::string& name, Node* parent, Vec2 center, Vec2 size) {
        Image* img = Panel(name, parent, center, size);
        auto* r = img->GetNode()->AddComponent<Recorder>();
        r->log = &log;
        r->name = name;
        return r;
    }
    // Shared by all handlers of a test, which keeps events of different elements in one order.
    // Tests clear it between steps so that each comparison covers one step only.
    std::vector<std::string> log;
};

TEST_F(PointerRoutingTest, TheTopmostGraphicGetsTheTapAndGameplayDoesNot) {
    MakeButton("Back", root, {0, 0}, {300, 300});
    // Back covers x from -150 to 150 and Front from -100 to 200, so 100 lies in both while -140
    // lies in Back alone.
    MakeButton("Front", root, {50, 0}, {300, 300});  // a later sibling draws over the first
    Frames();
    Touch(0, TouchPhase::Began, Screen({100, 0}));     // both overlap here
    Touch(1, TouchPhase::Began, Screen({-400, 700}));  // nothing of the UI here
    Frames();
    EXPECT_TRUE(Input::IsTouchClaimed(0));
    // Read while both fingers are down: finger 0 belongs to Front, so only finger 1 may be listed.
    auto free = Input::UnclaimedTouches();
    ASSERT_EQ(free.size(), 1u);
    EXPECT_EQ(free[0].fingerId, 1);
    Touch(0, TouchPhase::Ended, Screen({100, 0}));
    Touch(1, TouchPhase::Ended, Screen({-400, 700}));
    Frames();
    EXPECT_EQ(log, (std::vector<std::string>{"Front:click"}));

    log.clear();
    Tap(Screen({-140, 0}));  // only the back button lies here
    EXPECT_EQ(log, (std::vector<std::string>{"Back:click"}));
}

TEST_F(PointerRoutingTest, CanvasSortingOrderBeatsHierarchyOrder) {
    Node* otherRoot = Node::Create("Popup");
    Canvas* popup = otherRoot->AddComponent<Canvas>();
    // The same reference resolution makes both canvases scale alike, so the two buttons cover the
    // same area and only the sorting order can decide.
    popup->referenceResolution = canvas->referenceResolution;
    MakeButton("UnderPopup", otherRoot, {0, 0}, {300, 300});
    MakeButton("OverPopup", root, {0, 0}, {300, 300});
    canvas->sortingOrder = 10;  // the first canvas in the tree draws last
    Frames();
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"OverPopup:click"}));
    log.clear();
    canvas->sortingOrder = 0;
    // The orders are now 0 and 5, which turns the result round without touching the tree.
    popup->sortingOrder = 5;
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"UnderPopup:click"}));
}

TEST_F(PointerRoutingTest, ADisabledOrNonInteractableElementPassesTheTouchOn) {
    MakeButton("Below", root, {0, 0}, {300, 300});
    Button* above = MakeButton("Above", root, {0, 0}, {300, 300});
    Frames();
    // The Image of Above is still there to be hit, yet the touch goes on to the button below it.
    above->SetInteractable(false);
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Below:click"}));

    log.clear();
    above->SetInteractable(true);
    above->GetNode()->GetComponent<Image>()->SetEnabled(false);  // nothing to hit
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Below:click"}));

    log.clear();
    // The image is switched back on so that the group added next is the only thing keeping Above
    // from the tap.
    above->GetNode()->GetComponent<Image>()->SetEnabled(true);
    auto* group = above->GetNode()->AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Below:click"}));

    // A group that lets the pointer through hands the touch to gameplay.
    log.clear();
    // Placed on the root, this group covers both buttons. Above was already passing touches on, so
    // without it Below would take this one.
    auto* all = root->AddComponent<CanvasGroup>();
    all->blocksRaycasts = false;
    Touch(0, TouchPhase::Began, Screen({0, 0}));
    Frames();
    EXPECT_FALSE(Input::IsTouchClaimed(0));
    EXPECT_EQ(Input::UnclaimedTouches().size(), 1u);
    Touch(0, TouchPhase::Ended, Screen({0, 0}));
    Frames();
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerRoutingTest, APlainGraphicOnTopHidesWhatLiesBelowAndLeavesTheTouchToGameplay) {
    MakeButton("Hidden", root, {0, 0}, {300, 300});
    Panel("Cover", root, {0, 0}, {500, 500});
    Frames();
    Touch(0, TouchPhase::Began, Screen({0, 0}));
    Frames();
    // Cover has no handler, so it claims nothing, but it still ends the search: Hidden is not
    // reached. A button that is not interactable differs in that it lets the search go on.
    EXPECT_FALSE(Input::IsTouchClaimed(0));
    EXPECT_EQ(Input::UnclaimedTouches().size(), 1u);
    Touch(0, TouchPhase::Ended, Screen({0, 0}));
    Frames();
    EXPECT_TRUE(log.empty());
    // Not a raycast target: it lets the touch through.
    root->Find("Cover")->GetComponent<Image>()->raycastTarget = false;
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Hidden:click"}));
}

TEST_F(PointerRoutingTest, TheDragSequenceAndNoClickAfterADrag) {
    MakeRecorder("R", root, {0, 0}, {400, 400});
    Frames();
    Touch(0, TouchPhase::Began, Screen({0, 0}));
    Frames();
    Touch(0, TouchPhase::Moved, Screen({4, 0}));  // below the drag threshold
    Frames();
    // Crossing the threshold gives begin and the first drag in the same frame; the next move gives
    // the second drag.
    Touch(0, TouchPhase::Moved, Screen({30, 0}));
    Frames();
    Touch(0, TouchPhase::Moved, Screen({60, 10}));
    Frames();
    Frames();  // resting: no drag event
    Touch(0, TouchPhase::Ended, Screen({60, 10}));
    Frames();
    // The move of 4 left no entry and neither did the resting frame. Up comes before end, and no
    // click follows a drag.
    EXPECT_EQ(log, (std::vector<std::string>{"R:down", "R:begin", "R:drag", "R:drag", "R:up", "R:end"}));

    log.clear();
    Tap(Screen({10, 10}));
    EXPECT_EQ(log, (std::vector<std::string>{"R:down", "R:up", "R:click"}));

    // Lifting somewhere else is not a click.
    log.clear();
    Panel("Elsewhere", root, {0, 600}, {200, 200});
    Touch(0, TouchPhase::Began, Screen({0, 0}));
    Frames();
    // The finger jumps from 0 to 600 with no Moved phase, so no drag begins. The recorder that got
    // the press also gets the up, although the lift is over Elsewhere, but it gets no click.
    Touch(0, TouchPhase::Ended, Screen({0, 600}));
    Frames();
    EXPECT_EQ(log, (std::vector<std::string>{"R:down", "R:up"}));
}

TEST_F(PointerRoutingTest, DraggingFromAButtonInsideAScrollViewDragsTheViewNotTheButton) {
    Image* view = Panel("View", root, {0, 0}, {600, 600});
    view->GetNode()->AddComponent<RectMask>();
    auto* scroll = view->GetNode()->AddComponent<ScrollView>();
    // Content is 2000 high in a view of 600, which leaves room to scroll vertically; sideways
    // movement is turned off below.
    Node* content = Box("Content", view->GetNode(), {0, 0}, {600, 2000});
    scroll->content = Ref<RectTransform>(content->GetComponent<RectTransform>());
    scroll->horizontal = false;
    Button* b = MakeButton("Row", content, {0, 0}, {500, 100});
    int drags = 0;
    scroll->onDragEnd.AddListener([&] { ++drags; });
    Frames();
    Touch(0, TouchPhase::Began, Screen({0, 0}));
    Frames();
    EXPECT_EQ(b->CurrentState(), SelectionState::Pressed);
    Touch(0, TouchPhase::Moved, Screen({0, 80}));
    Frames();
    EXPECT_NE(b->CurrentState(), SelectionState::Pressed);  // the press ended when the drag began
    // The finger moved 80, but the test asks only for more than 50, so it does not fix how much of
    // the travel reaches the content.
    EXPECT_GT(content->GetComponent<RectTransform>()->AnchoredPosition().y, 50);
    Touch(0, TouchPhase::Ended, Screen({0, 80}));
    Frames();
    // The press started on Row, yet its click listener never ran, because the scroll view had
    // taken over the touch.
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(drags, 1);
}

TEST_F(PointerRoutingTest, HandlersAreFoundUpTheParentsAndTwoFingersAreApart) {
    Node* row = Box("Row", root, {0, 0}, {600, 200});
    // Row has no graphic of its own, so it can be hit only through its children. A tap on Icon
    // climbs to this handler.
    auto* tapRow = row->AddComponent<Tappable>();
    tapRow->log = &log;
    tapRow->name = "Row";
    Panel("Icon", row, {-200, 0}, {100, 100});  // a child graphic without handlers of its own
    Button* claim = MakeButton("Claim", row, {200, 0}, {150, 100});
    claim->GetNode()->AddComponent<PressEffect>()->log = &log;
    Frames();
    Tap(Screen({-200, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Row:click"}));
    log.clear();
    // Every component of the node hit hears the press, the widget and the effect beside it.
    Tap(Screen({200, 0}));
    // Row is a parent of Claim and handles clicks too, but gets none here: the click stops at the
    // nearest node that takes it.
    EXPECT_EQ(log, (std::vector<std::string>{"effect:down", "effect:up", "Claim:click"}));
    log.clear();
    // Two fingers down together, each on its own element.
    Touch(0, TouchPhase::Began, Screen({-200, 0}));
    Touch(1, TouchPhase::Began, Screen({200, 0}));
    Frames();
    Touch(1, TouchPhase::Ended, Screen({200, 0}));
    Frames();
    Touch(0, TouchPhase::Ended, Screen({-200, 0}));
    Frames();
    // Finger 1 lifts first, so Claim's click comes before Row's although finger 0 is listed first.
    // Row logs nothing on the press because Tappable handles clicks alone.
    EXPECT_EQ(log, (std::vector<std::string>{"effect:down", "effect:up", "Claim:click", "Row:click"}));
}

TEST_F(PointerRoutingTest, ACustomHitFilterAndAMaskDecideWhatIsHit) {
    MakeButton("Target", root, {0, 0}, {300, 300});
    Image* mask = Panel("Mask", root, {0, 0}, {1080, 1920});
    // Takes every touch but those inside a hole over the target.
    const Vec2 hole = Screen({0, 0});
    // True means the mask is hit. At the hole's centre the distance is 0, so the filter answers
    // false and the touch falls through to Target. The centre is captured by value because the
    // filter is called after this statement is done.
    mask->hitFilter = [hole](Vec2 p) { return (p - hole).Length() > 100; };
    Frames();
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Target:click"}));
    log.clear();
    Tap(Screen({0, 130}));  // on the target but outside the hole
    EXPECT_TRUE(log.empty());

    // Children outside a RectMask's rectangle cannot be hit.
    mask->GetNode()->SetActive(false);
    Node* clip = Box("Clip", root, {0, -500}, {200, 200});
    clip->AddComponent<RectMask>();
    // Clip spans y from -600 to -400 and the button from -450 to -250, so only -450 to -400 can be
    // hit. The tap at -420 lies in that strip; the one at -320 is on the button but outside the
    // mask.
    MakeButton("Clipped", clip, {0, 150}, {100, 200});  // half inside the mask
    Frames();
    Tap(Screen({0, -500 + 80}));
    EXPECT_EQ(log, (std::vector<std::string>{"Clipped:click"}));
    log.clear();
    Tap(Screen({0, -500 + 180}));
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerRoutingTest, OverlayCanvasesComeBeforeCameraCanvasesAndWorldCanvasesGoThroughTheCamera) {
    Node* camNode = Node::Create("UICamera");
    camNode->SetLocalPosition({0, 0, -10});
    Camera* cam = camNode->AddComponent<Camera>();
    Node* camRoot = Node::Create("CameraCanvas");
    Canvas* camCanvas = camRoot->AddComponent<Canvas>();
    camCanvas->mode = CanvasMode::ScreenCamera;
    camCanvas->camera = Ref<Camera>(cam);
    MakeButton("InCamera", camRoot, {0, 0}, {300, 300});
    MakeButton("Overlay", root, {0, 0}, {300, 300});
    // A world canvas of 100 units per world unit, one unit right of the centre.
    Node* worldRoot = Node::Create("WorldCanvas");
    Canvas* world = worldRoot->AddComponent<Canvas>();
    world->mode = CanvasMode::World;
    worldRoot->SetLocalPosition({2, 0, 0});
    worldRoot->SetLocalScale({0.01f, 0.01f, 1});
    // 100 units at a scale of 0.01 make the canvas one world unit wide, from 1.5 to 2.5 in x.
    EnsureRect(worldRoot)->SetSizeDelta({100, 100});
    MakeButton("InWorld", worldRoot, {0, 0}, {100, 100});
    Frames();
    // Overlay and InCamera lie on the same spot, so the result depends on the kind of canvas
    // alone.
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"Overlay:click"}));
    log.clear();
    canvas->SetEnabled(false);
    Tap(Screen({0, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"InCamera:click"}));
    log.clear();
    // The camera canvas fills the camera's view: its nodes sit in that camera's world.
    Vec3 corners[4];
    camRoot->Find("InCamera")->GetComponent<RectTransform>()->GetWorldCorners(corners);
    // The button is 300 reference pixels wide, and 100 of them make one world unit here, so its
    // sides lie 1.5 from the centre.
    EXPECT_NEAR(corners[0].x, -1.5f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1.5f, 1e-3f);
    // A world canvas lies among the scene's objects: its elements take no
    // touches (2 world units right of the camera: 200 reference pixels).
    camCanvas->SetEnabled(false);
    Touch(0, TouchPhase::Began, Screen({200, 0}));
    Frames();
    EXPECT_FALSE(Input::IsTouchClaimed(0));
    Touch(0, TouchPhase::Ended, Screen({200, 0}));
    Frames();
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerRoutingTest, OnlyElementsThatWorkThePointerTakeTheTouchFromGameplay) {
    // Side by side, 200 pixels apart.
    Panel("Picture", root, {-400, 0}, {150, 150});
    MakeButton("Button", root, {-200, 0}, {150, 150});
    MakeButton("Off", root, {0, 0}, {150, 150})->SetInteractable(false);
    Node* slider = Box("Slider", root, {200, 0}, {150, 40});
    slider->AddComponent<Slider>();
    // The slider's own box reaches only 20 above its centre, the handle 75. The touch at 60
    // therefore hits the handle alone, and the slider has to be found through the parent.
    Panel("Handle", slider, {0, 0}, {40, 150});  // a graphic of the slider's, on a child
    Image* view = Panel("List", root, {400, 0}, {150, 150});
    view->GetNode()->AddComponent<ScrollView>()->content = Ref<RectTransform>(
        Box("Content", view->GetNode(), {0, 0}, {150, 600})->GetComponent<RectTransform>());
    Node* blocked = Box("Blocked", root, {0, 400}, {150, 150});
    // The group sits on the parent, so this case shows that a button obeys a ban set above it.
    blocked->AddComponent<CanvasGroup>()->interactable = false;
    MakeButton("InBlocked", blocked, {0, 0}, {150, 150});
    Frames();
    struct Case {
        const char* what;
        Vec2 at;
        bool taken;
    };
    const Case cases[] = {
        {"a picture", {-400, 0}, false},
        {"a button", {-200, 0}, true},
        {"a button that is not interactable", {0, 0}, false},
        {"a slider's handle", {200, 60}, true},
        {"a scroll view", {400, 0}, true},
        {"a button in a group that forbids interaction", {0, 400}, false},
        {"nothing", {0, -600}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Touch(0, TouchPhase::Began, Screen(c.at));
        Frames();
        EXPECT_EQ(Input::IsTouchClaimed(0), c.taken);
        // Just one finger is down, so it is either claimed or the single entry in the free list,
        // never both.
        EXPECT_EQ(Input::UnclaimedTouches().size(), c.taken ? 0u : 1u);
        Touch(0, TouchPhase::Ended, Screen(c.at));
        // Finger 0 serves every case, so its release must be worked through before the next Began,
        // or one case could affect another.
        Frames(2);
    }
}

}  // namespace
}  // namespace engine::test
