/*
 * Opens, closes and reopens test views through the UI manager and checks what they record, and
 * where they end up in their layer. View hooks and caller callbacks write to one journal, and Take
 * hands back what has gathered since the last call, so a single expected list fixes the order of
 * both. Loading and transitions need frames to advance, so a test calls Settle, Frames or Seconds
 * before it looks at the result. A check made with no frame in between shows that the work was
 * done inside the call itself. Orders start at 3010 on the normal layer and rise by ten for each
 * view opened on top.
 */
#include "framework/ui/UIView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UIManagerTestSupport.h"
#include "engine/core/Time.h"
#include "framework/ResInstancePool.h"

namespace {

using engine::Canvas;
using Orlenta::UILayer;
using uitest::AppearType;
using uitest::Note;
using uitest::Row;
using uitest::UIManager;
using uitest::UIViewLogic;
using uitest::ViewSpec;
using ViewType = Orlenta::UIViewAnimation::ViewType;
using Lines = std::vector<std::string>;

class UIViewTest : public uitest::UIManagerFixture {
protected:
    // The callback keeps its own copy of the line, because it may run many frames after the
    // caller's string is gone. It writes to the same journal as the hooks, so a test can tell
    // whether it ran before or after them.
    static UIManager::Callback Noting(std::string line) {
        return [line] { Note(line); };
    }
    // A view without a canvas group counts as fully visible, so the result is 1. The view must
    // have its instance already, since the instance is used without a null check.
    float Alpha(const std::string& name) const {
        auto* group = Logic(name)->Instance()->GetComponent<engine::CanvasGroup>();
        return group ? group->alpha : 1.0f;
    }
    // Gives null while the view has no animation yet, which is why the waiting loops test the
    // pointer before they read the running type.
    Orlenta::UIViewAnimation* Anim(const std::string& name) const { return Logic(name)->uiAnim.Get(); }
    // Instances are pooled under the full path of their prefab, so the name is built up the same
    // way here.
    size_t Pooled(const std::string& name) const {
        return Orlenta::ResourceManager::Instance()->InstancePool()->PooledCount(uitest::kPrefabs + name +
                                                                                 ".prefab");
    }
};

TEST_F(UIViewTest, TheHooksOfOneLifeRunInOrderFromTheFirstOpenToTheRelease) {
    ViewSpec spec;
    spec.withSubView = true;
    Start({{"A", "NormalLayer", "None", false, false, spec}});
    Open("A", "data", Noting("opened"));
    EXPECT_TRUE(Logic("A")->isLoading);
    EXPECT_EQ(Logic("A")->order, 3010);  // reserved when the load starts
    Settle();
    // The sub-view is readied and opened before the view's own OnOpen, so a view can rely on its
    // sub-views there. The caller's callback comes last, after the listeners are in place.
    EXPECT_EQ(Take(), (Lines{"A.Init", "A.OnLoad", "A.Sub.OnInit", "A.Sub.OnAddListener", "A.Sub.OnOpen",
                             "A.OnOpen(data)", "A.OnAddListener", "opened"}));
    engine::Node* instance = Logic("A")->Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Parent(), Layer(UILayer::NormalLayer)->canvas->GetNode());
    // Being the last child of the layer's canvas puts the view after its siblings in the
    // hierarchy.
    EXPECT_EQ(instance->SiblingIndex() + 1, static_cast<int>(instance->Parent()->ChildCount()));
    EXPECT_EQ(instance->LocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(Shown("A"));
    // Zero means that no release is pending. The timer becomes non-zero once the view is closed.
    EXPECT_EQ(Logic("A")->AutoReleaseTimer(), 0);

    ui->Close("A", Noting("closed"));
    Settle();
    // Closing also starts with the sub-view. The view is paused before it is closed, and the
    // callback waits until its listeners are removed.
    EXPECT_EQ(Take(), (Lines{"A.Sub.OnClose", "A.OnPause", "A.OnClose", "A.OnRemoveListener", "closed"}));
    EXPECT_FALSE(Shown("A"));
    EXPECT_NE(Logic("A")->AutoReleaseTimer(), 0);

    // One second more than the 60 for which a closed view is kept.
    Seconds(61);
    EXPECT_EQ(Take(), (Lines{"A.OnRelease"}));
    EXPECT_EQ(log.Count("释放了UI【A】"), 1u);
    EXPECT_EQ(Logic("A")->Instance(), nullptr);
    // Releasing takes the instance away from the view but does not destroy it: it waits in the
    // pool, which is what lets the reopening below get the same node.
    EXPECT_EQ(Pooled("A"), 1u);

    // Opened again: the instance comes back from the pool with its sub-view
    // kept; it was loaded once, so OnLoad (where buttons are bound) does not run again.
    Open("A", "again");
    Settle();
    // The sub-view runs neither OnInit nor OnAddListener again, because its component survived in
    // the pooled instance. The view itself does run Init again after a release.
    EXPECT_EQ(Take(), (Lines{"A.Init", "A.Sub.OnOpen", "A.OnOpen(again)", "A.OnAddListener"}));
    EXPECT_EQ(Logic("A")->Instance(), instance);
    EXPECT_EQ(made["A"], 1);
}

TEST_F(UIViewTest, AClosedViewIsReleasedAfterSixtySecondsOfGameTimeOnly) {
    Start({{"A"}});
    // A failed ASSERT inside this lambda leaves only the lambda, so the test would carry on with
    // the checks after the call.
    auto openAndClose = [&] {
        Open("A");
        Settle();
        ui->Close("A");
        Settle();
        ASSERT_FALSE(Shown("A"));
    };

    // Time scale 1: kept for 60 seconds, then released.
    openAndClose();
    // The two steps bracket the limit: at 59.5 seconds the instance must still be there, at 60.5
    // it must be gone.
    Seconds(59.5);
    EXPECT_NE(Logic("A")->Instance(), nullptr);
    Seconds(1);
    EXPECT_EQ(Logic("A")->Instance(), nullptr);

    // Time scale 0: the release waits with the rest of the game. The close
    // transition itself (unscaled) has ended meanwhile.
    openAndClose();
    engine::Time::SetTimeScale(0);
    Seconds(120);
    EXPECT_NE(Logic("A")->Instance(), nullptr);
    engine::Time::SetTimeScale(1);
    // The 120 paused seconds counted for nothing, so nearly the whole minute is still to run once
    // the time scale is back at 1.
    Seconds(59.5);
    EXPECT_NE(Logic("A")->Instance(), nullptr);
    Seconds(1);
    EXPECT_EQ(Logic("A")->Instance(), nullptr);

    // Reopened within the 60 seconds: the same instance, not loaded again,
    // and a later close counts its 60 seconds afresh.
    openAndClose();
    engine::Node* instance = Logic("A")->Instance();
    // Half of the first countdown passes before the view is reopened. If that timer survived, it
    // would fire 30 seconds into the second countdown and the check at 59.5 seconds would fail.
    Seconds(30);
    Take();
    Open("A");
    Settle();
    EXPECT_EQ(Logic("A")->Instance(), instance);
    EXPECT_EQ(Logic("A")->AutoReleaseTimer(), 0);
    const Lines lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "A.OnLoad"), 0);
    ui->Close("A");
    Seconds(59.5);
    EXPECT_EQ(Logic("A")->Instance(), instance);
    Seconds(1);
    EXPECT_EQ(Logic("A")->Instance(), nullptr);
    // One release for each of the three parts of this test. The reopening within the minute adds
    // none.
    EXPECT_EQ(log.Count("释放了UI【A】"), 3u);
}

TEST_F(UIViewTest, TransitionsRunOnRealTimeWhileTheGameIsPaused) {
    ViewSpec spec;
    spec.openType = AppearType::ScaleAndAlpha;
    spec.closeType = AppearType::Alpha;
    spec.animTime = 0.2f;
    Start({{"A", "NormalLayer", "None", false, false, spec}});
    // Time stops before the view is opened, so the load as well as both transitions have to get by
    // without game time.
    engine::Time::SetTimeScale(0);
    Open("A");
    // The open starts at the end of the frame the load completes in.
    for (int i = 0; i < 5 && !(Anim("A") && Anim("A")->RunningType() == ViewType::Open); ++i) Frames();
    ASSERT_EQ(Anim("A")->RunningType(), ViewType::Open);
    engine::Node* instance = Logic("A")->Instance();
    Frames(6);  // 0.1 s
    // Half of the 0.2 seconds has passed, so alpha and scale both stand at 0.5. One frame moves
    // them by about 0.083, so the tolerance of 0.02 would show a transition that is a single frame
    // off.
    EXPECT_NEAR(Alpha("A"), 0.5f, 0.02f);
    EXPECT_NEAR(instance->LocalScale().x, 0.5f, 0.02f);
    // Six and seven frames make about 0.217 seconds, just past the end of the transition.
    Frames(7);
    EXPECT_EQ(Anim("A")->RunningType(), ViewType::None);
    // The play rate is the position between closed and open: 1 after a completed open, 0 after a
    // completed close.
    EXPECT_FLOAT_EQ(Anim("A")->playRate, 1);
    EXPECT_FLOAT_EQ(Alpha("A"), 1);
    EXPECT_FLOAT_EQ(instance->LocalScale().y, 1);

    // A close right after a completed open fades out over 0.2 s of real time.
    bool closed = false;
    ui->Close("A", [&closed] { closed = true; });
    Frames(6);
    EXPECT_NEAR(Alpha("A"), 0.5f, 0.02f);
    // The view stays visible and the callback is held back until the fade has ended.
    EXPECT_TRUE(Shown("A"));
    EXPECT_FALSE(closed);
    Frames(7);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(Shown("A"));
    EXPECT_FLOAT_EQ(Anim("A")->playRate, 0);
}

// A close sets out from where the open had got to. After six frames of a 0.2 second open the view
// is half visible, so fading out takes about six frames instead of twelve: still shown after five,
// gone after seven.
TEST_F(UIViewTest, AHalfOpenedViewClosesInHalfTheTime) {
    ViewSpec spec;
    spec.openType = AppearType::Alpha;
    spec.closeType = AppearType::Alpha;
    spec.animTime = 0.2f;
    Start({{"A", "NormalLayer", "None", false, false, spec}});
    Open("A");
    for (int i = 0; i < 5 && !(Anim("A") && Anim("A")->RunningType() == ViewType::Open); ++i) Frames();
    Frames(6);
    ui->Close("A");
    Frames(5);
    EXPECT_TRUE(Shown("A"));
    Frames(2);
    EXPECT_FALSE(Shown("A"));
}

// A second open during the load does not start another one. Its data replaces the earlier data,
// while its callback is added behind the first, so OnOpen runs once with "second" and the
// callbacks follow in the order they were given.
TEST_F(UIViewTest, OpeningTwiceDuringTheLoadLoadsOnceWithTheLastDataAndRunsEveryCallback) {
    Start({{"A"}});
    Open("A", "first", Noting("first callback"));
    Open("A", "second", Noting("second callback"));
    Settle();
    EXPECT_EQ(made["A"], 1);
    EXPECT_EQ(Take(), (Lines{"A.Init", "A.OnLoad", "A.OnOpen(second)", "A.OnAddListener", "first callback",
                             "second callback"}));
    EXPECT_EQ(Layer(UILayer::NormalLayer)->OpenedViews().size(), 1u);
}

TEST_F(UIViewTest, EveryCallbackHandedToOpenOrCloseRunsExactlyOnce) {
    ViewSpec spec;
    spec.closeType = AppearType::Alpha;
    spec.animTime = 0.2f;
    Start({{"A", "NormalLayer", "None", false, false, spec}});
    // Opened, closed and opened again while it loads: it ends open, and
    // every caller hears back once.
    Open("A", "first", Noting("open 1"));
    // No frame has run since the open, so this close and the open after it both arrive during the
    // load. The last request decides how the view ends.
    ui->Close("A", Noting("close 1"));
    Open("A", "second", Noting("open 2"));
    Settle();
    Lines lines = Take();
    // The lines are counted rather than compared as a list, so this test asks only that no
    // callback is lost or repeated and leaves their order open.
    for (const char* cb : {"open 1", "close 1", "open 2"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), cb), 1) << cb;
    EXPECT_TRUE(Shown("A"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "A.OnOpen(second)"), 1);

    // Closed twice during one close transition: one close, both callbacks.
    ui->Close("A", Noting("close 2"));
    // Two frames into a fade of twelve, so the next close meets one that is still running.
    Frames(2);
    ui->Close("A", Noting("close 3"));
    Seconds(0.5);
    lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "close 2"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "close 3"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "A.OnClose"), 1);
    EXPECT_FALSE(Shown("A"));

    // Closed while it is closed already: the callback still runs.
    ui->Close("A", Noting("close 4"));
    // No frame runs between the close and this check: with nothing to close, the callback is
    // called before Close returns.
    EXPECT_EQ(Take(), (Lines{"close 4"}));
}

// A close during the load does not cancel it. The load completes, then the view goes straight to
// closing without OnOpen or OnAddListener, so OnPause, OnClose and OnRemoveListener must cope with
// a view that was never opened. The callback given to Open still runs, at the very end.
TEST_F(UIViewTest, AViewClosedDuringItsLoadIsClosedAfterItWithTheOpensCallback) {
    Start({{"A"}});
    Open("A", "x", Noting("open callback"));
    ui->Close("A");
    Settle();
    EXPECT_EQ(Take(),
              (Lines{"A.Init", "A.OnLoad", "A.OnPause", "A.OnClose", "A.OnRemoveListener", "open callback"}));
    EXPECT_FALSE(Shown("A"));
    // The order reserved when the load began is handed back, so the layer keeps no gap for a view
    // that is not open.
    EXPECT_EQ(Logic("A")->order, 0);
    EXPECT_TRUE(Layer(UILayer::NormalLayer)->Orders().empty());
    // The loaded instance exists even though it was never shown, so it gets the usual countdown to
    // its release.
    EXPECT_NE(Logic("A")->AutoReleaseTimer(), 0);
    EXPECT_FALSE(ui->IsOpen("A"));
}

TEST_F(UIViewTest, OpeningAShowingViewClosesItAndOpensItAgainOnTop) {
    ViewSpec spec;
    spec.openType = AppearType::Scale;
    spec.animTime = 0.2f;
    Start({{"A", "NormalLayer", "None", true, false, spec}, {"B", "NormalLayer", "None", true}});
    Open("A");
    Settle();
    Open("B");
    Seconds(0.5);
    // B was opened second and lies above A, so bringing A to the top needs a new order.
    EXPECT_EQ(Logic("A")->order, 3010);
    EXPECT_FLOAT_EQ(Anim("A")->playRate, 1);
    Take();
    Open("A", "again");
    // The whole close and reopening take place inside Open, since the instance is already loaded.
    // B is paused only when A comes back above it.
    EXPECT_EQ(Take(), (Lines{"A.OnPause", "A.OnClose", "A.OnRemoveListener", "B.OnPause", "A.OnOpen(again)",
                             "A.OnAddListener"}));
    // B still holds 3020, so A gets the next step above it and not its old 3010.
    EXPECT_EQ(Logic("A")->order, 3030);
    EXPECT_EQ(Layer(UILayer::NormalLayer)->OpenedViews().back(), Logic("A"));
    // The open transition starts again from fully closed.
    EXPECT_FLOAT_EQ(Anim("A")->playRate, 0);
    EXPECT_EQ(Anim("A")->RunningType(), ViewType::Open);
}

TEST_F(UIViewTest, AViewReopenedDuringItsCloseTransitionEndsOpen) {
    ViewSpec spec;
    spec.closeType = AppearType::Alpha;
    spec.animTime = 0.2f;
    Start({{"A", "NormalLayer", "None", false, false, spec}});
    Open("A");
    Seconds(0.5);
    Take();
    ui->Close("A", Noting("closed"));
    // Four of the fade's twelve frames have passed, so the view is still shown but already partly
    // transparent.
    Frames(4);
    ASSERT_TRUE(Shown("A"));
    ASSERT_LT(Alpha("A"), 1);
    Open("A", "again", Noting("opened"));
    // The close finishes first (its callback runs once), then the view opens.
    EXPECT_EQ(Take(), (Lines{"A.OnPause", "A.OnClose", "A.OnRemoveListener", "closed", "A.OnOpen(again)",
                             "A.OnAddListener", "opened"}));
    // Long enough for the interrupted fade to have ended. An empty journal afterwards means that
    // it did not close the view a second time.
    Seconds(0.5);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(Shown("A"));
    EXPECT_TRUE(ui->IsOpen("A"));
    // The finished close gave 3010 back, and with no other view open the reopening gets the same
    // order again.
    EXPECT_EQ(Logic("A")->order, 3010);
    EXPECT_FLOAT_EQ(Alpha("A"), 1);  // the open has no fade, so it starts fully visible
    EXPECT_EQ(Logic("A")->AutoReleaseTimer(), 0);
}

// B is opened first and holds 3010, so A's failed load has 3020 to give back. Without that, the
// retry would be placed at 3030 and the layer would keep counting a view that does not exist.
TEST_F(UIViewTest, AFailedTemplateGivesItsOrderBackSoThatARetryOpensIt) {
    failing.insert(uitest::kPrefabs + "A.prefab");
    Start({{"A"}, {"B"}});
    Open("B");
    Settle();
    Open("A", {}, Noting("opened"));
    Settle();
    // The log line reports that loading the UI failed and names the path of the resource.
    EXPECT_EQ(log.Count("UI加载失败 ---> 资源路径【Assets/GameRes/Prefabs/UI/A.prefab】!"), 1u);
    Orlenta::UILayerLogic* layer = Layer(UILayer::NormalLayer);
    EXPECT_EQ(layer->MaxOrder(), 3010);
    EXPECT_EQ(layer->Orders(), (std::set<int32_t>{3010}));
    EXPECT_EQ(layer->OpenedViews(), (std::vector<UIViewLogic*>{Logic("B")}));
    EXPECT_FALSE(ui->IsOpen("A"));
    EXPECT_FALSE(Logic("A")->isLoading);
    EXPECT_EQ(Logic("A")->order, 0);
    // B is still the top view after the failure, so it must not be left paused. It is paused once,
    // when the retry succeeds.
    EXPECT_FALSE(Logic("B")->isPause);
    Lines lines = Take();
    // A failed load does not call the callback given to Open, so a caller cannot count on it to
    // learn of the failure.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "opened"), 0);

    failing.clear();
    Open("A", {}, Noting("opened"));
    Settle();
    EXPECT_TRUE(Shown("A"));
    EXPECT_TRUE(ui->IsOpen("A"));
    EXPECT_EQ(Logic("A")->order, 3020);
    lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "opened"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "B.OnPause"), 1);
}

// Content with its own sorting is numbered on from the view's order, depth first: the view at
// 3020, Nested at 3021, the sprite inside it at 3022, then Second at 3023. The next view would
// start at 3030, above all of these.
TEST_F(UIViewTest, NestedCanvasesAndRenderersDrawAboveTheViewInHierarchyOrder) {
    ViewSpec spec;
    spec.withNested = true;
    Start({{"A", "NormalLayer", "None", false, false, spec}, {"B"}});
    Open("B");
    Open("A");
    Settle();
    engine::Node* root = Logic("A")->Instance();
    ASSERT_EQ(Logic("A")->order, 3020);
    EXPECT_EQ(Logic("A")->uiView->GetCanvas()->sortingOrder, 3020);
    EXPECT_TRUE(Logic("A")->uiView->GetCanvas()->overrideSorting);
    // Stops the test here if the nested content is absent, before the lookups below use their
    // results without a check.
    ASSERT_NE(root->Find("Panel/Nested/Sprite"), nullptr);
    auto* nested = root->Find("Panel/Nested")->GetComponent<Canvas>();
    auto* sprite = root->Find("Panel/Nested/Sprite")->GetComponent<engine::SpriteRenderer>();
    auto* second = root->Find("Second")->GetComponent<Canvas>();
    EXPECT_TRUE(nested->overrideSorting);
    EXPECT_EQ(nested->sortingOrder, 3021);
    EXPECT_EQ(sprite->sortingOrder, 3022);
    EXPECT_EQ(second->sortingOrder, 3023);
    for (engine::Node* n : {nested->GetNode(), sprite->GetNode(), second->GetNode()})
        EXPECT_EQ(n->Layer(), 5);
}

TEST(UISubViewTest, ItsHooksFollowTheComponentsOwnLife) {
    auto e = testsupport::MakeEngine();
    e->Scenes().CreateScene("Test");
    // The journal is shared between tests and there is no fixture here to empty it.
    uitest::Journal().clear();
    engine::Node* node = engine::Node::Create("Item");
    // The node is inactive while the component is added, so the tag is set before a hook can
    // record a line with it.
    node->SetActive(false);
    auto* sub = node->AddComponent<uitest::RecordingSubView>();
    sub->tag = "S";
    sub->InitOnce();  // a list item readied before it is shown
    EXPECT_TRUE(sub->isInit);
    node->SetActive(true);
    node->SetActive(false);
    node->SetActive(true);
    // The node is active at this point, so destroying it also closes the sub-view before the
    // release. The frame that follows lets the destruction finish before the journal is read.
    engine::Destroy(node);
    e->RunFrame();
    // OnOpen and OnClose come once for each time the node is shown and hidden. OnInit and
    // OnAddListener come once in all, so showing the node after InitOnce does not ready it again.
    EXPECT_EQ(uitest::Journal(), (Lines{"S.OnInit", "S.OnAddListener", "S.OnOpen", "S.OnClose", "S.OnOpen",
                                        "S.OnClose", "S.OnRelease", "S.OnRemoveListener"}));
}

}  // namespace
