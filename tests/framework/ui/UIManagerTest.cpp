/*
 * Runs the UI manager on small view lists and checks layers, sorting orders, pausing, masks, top
 * bars and events. A test calls Start with rows or with raw JSON, opens and closes views by name
 * and lets Settle finish the loading before it looks. Results come from the manager, from each
 * layer's logic and from a log of view callbacks. Take returns that log and empties it, so a test
 * calls it beforehand to see only the lines of its next steps.
 */
#include "framework/ui/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UIManagerTestSupport.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UICameraAutoStack.h"
#include "framework/ui/UIViewSamples.h"

namespace {

using engine::Canvas;
using engine::CanvasMode;
using Orlenta::GameEvent;
using Orlenta::GameEventType;
using Orlenta::UILayer;
using uitest::Row;
using uitest::UIManager;
using uitest::UIViewLogic;

class UIManagerTest : public uitest::UIManagerFixture {};

TEST_F(UIManagerTest, InitBuildsTheSevenLayerCanvasesTheirMasksAndTheUICamera) {
    // Starting with every bit set makes each bit that the manager clears visible in the check
    // below.
    mainCamera->cullingMask = 0xFFFFFFFFu;
    Start({});
    engine::Node* root = ui->_root.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "UIRoot");
    EXPECT_EQ(root->Parent(), ui->GetNode());
    EXPECT_EQ(root->Layer(), 5);

    engine::Camera* uiCamera = ui->UICamera();
    ASSERT_NE(uiCamera, nullptr);
    EXPECT_EQ(uiCamera->GetNode()->Parent(), ui->GetNode());
    // 32 is 1 << 5, so this camera draws layer 5 alone, the layer UIRoot is on.
    EXPECT_EQ(uiCamera->cullingMask, 32u);
    EXPECT_EQ(uiCamera->renderType, engine::CameraRenderType::Overlay);
    // The scene's camera keeps every layer but the UI's and 31, and draws the UI camera after itself.
    EXPECT_EQ(ui->WorldCamera(), mainCamera);
    // Without bits 5 and 31 the mask becomes 0x7FFFFFDF. Bit 5 has to go, or the UI would be drawn
    // by both cameras.
    EXPECT_EQ(mainCamera->cullingMask, 0xFFFFFFFFu & ~(1u << 5) & ~(1u << 31));
    ASSERT_EQ(mainCamera->stack.size(), 1u);
    EXPECT_EQ(mainCamera->stack[0].Get(), uiCamera);

    // The rows stand in the order of the root's children, and the enum value of a layer is also
    // the base of its sorting orders.
    const struct {
        UILayer layer;
        const char* name;
    } layers[] = {{UILayer::SceneLayer, "SceneLayer"},   {UILayer::BackgroundLayer, "BackgroundLayer"},
                  {UILayer::NormalLayer, "NormalLayer"}, {UILayer::InfoLayer, "InfoLayer"},
                  {UILayer::TopLayer, "TopLayer"},       {UILayer::TipLayer, "TipLayer"},
                  {UILayer::BlackMask, "BlackMask"}};
    ASSERT_EQ(root->ChildCount(), 7u);
    for (size_t i = 0; i < std::size(layers); ++i) {
        SCOPED_TRACE(layers[i].name);
        // Only the scene layer lies in the world: it uses the scene's camera and node layer 0,
        // while the other six are drawn by the UI camera.
        const bool is3D = layers[i].layer == UILayer::SceneLayer;
        Orlenta::UILayerLogic* layer = Layer(layers[i].layer);
        ASSERT_NE(layer, nullptr);
        Canvas* canvas = layer->canvas.Get();
        ASSERT_NE(canvas, nullptr);
        engine::Node* node = canvas->GetNode();
        EXPECT_EQ(node, root->Child(i));  // built in ascending order
        EXPECT_EQ(node->Name(), layers[i].name);
        EXPECT_EQ(node->Layer(), is3D ? 0 : 5);
        EXPECT_EQ(canvas->mode, is3D ? CanvasMode::World : CanvasMode::ScreenCamera);
        EXPECT_EQ(canvas->camera.Get(), is3D ? mainCamera : uiCamera);
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sortingOrder, static_cast<int>(layers[i].layer));
        EXPECT_EQ(canvas->referenceResolution, (engine::Vec2{1080, 1920}));
        EXPECT_EQ(canvas->matchWidthOrHeight, 1);
        // A layer without views reports its own base as the highest order, and the first view
        // opened there is counted up from it.
        EXPECT_EQ(layer->MaxOrder(), static_cast<int>(layers[i].layer));

        Canvas* mask = layer->WindowMask();
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->GetNode()->Name(), "WindowMask");
        EXPECT_EQ(mask->GetNode()->Parent(), node);
        EXPECT_EQ(mask->GetNode()->Layer(), node->Layer());
        EXPECT_FALSE(mask->Enabled());
        EXPECT_EQ(mask->sortingOrder, static_cast<int>(layers[i].layer));
        auto* image = mask->GetNode()->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->color, ui->maskColor);
        auto* button = mask->GetNode()->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        // Without a transition a press does not tint the button, so the mask keeps its colour when
        // tapped.
        EXPECT_EQ(button->transition, engine::SelectableTransition::None);
    }
}

TEST_F(UIManagerTest, TheUICameraJoinsACameraStackOnceHoweverOftenASceneStarts) {
    Start({});
    // A scene's main camera stacks the UI camera when it starts.
    engine::Scene* scene = engine->Scenes().CreateScene("Next");
    engine::Node* second = engine::Node::CreateIn(scene, "Main Camera");
    auto* other = second->AddComponent<engine::Camera>();
    second->AddComponent<Orlenta::UICameraAutoStack>();
    Frames();
    ASSERT_EQ(other->stack.size(), 1u);
    // The calls alternate between both cameras and end with the second one, which is why that one
    // is the world camera afterwards.
    for (int start = 0; start < 3; ++start) {
        ui->AddUICameraToMain(mainCamera);
        ui->AddUICameraToMain(other);
    }
    ui->AddUICameraToMain(ui->UICamera());  // never into its own stack
    ui->AddUICameraToMain(nullptr);
    for (engine::Camera* c : {mainCamera, other}) {
        ASSERT_EQ(c->stack.size(), 1u);
        EXPECT_EQ(c->stack[0].Get(), ui->UICamera());
        // Taking the UI camera also clears bits 5 and 31 of the camera that takes it, here of one
        // made after the manager started.
        EXPECT_EQ(c->cullingMask & ((1u << 5) | (1u << 31)), 0u);
    }
    EXPECT_TRUE(ui->UICamera()->stack.empty());
    // The last camera that took the UI camera is the world camera, also of the scene layer.
    EXPECT_EQ(ui->WorldCamera(), other);
    EXPECT_EQ(Layer(UILayer::SceneLayer)->canvas->camera.Get(), other);
}

TEST_F(UIManagerTest, BrokenViewListsAndUnknownNamesAreReportedAndChangeNothing) {
    const struct {
        const char* what;
        std::string text;  // empty: no configuration asset at all
        const char* error;
    } cases[] = {
        {"no asset", "", "UI配置加载失败 ---> 配置文件未找到！"},
        {"no views", R"({"$type": "UIConfig"})", "UI配置加载失败 ---> 配置文件未配置数据！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Start is passed over for this case, and its steps are done by hand. The catalog then
        // holds an unrelated asset only, so loading the configuration finds nothing.
        if (c.text.empty()) {
            tmp.Write("Assets/GameRes/Configs/Other.asset", "{}");
            tmp.UseScannedCatalog();
            engine::Task::Run(Orlenta::ResourceManager::Instance()->Init());
            Frames();
            ui = UIManager::Instance();
            ui->Init();
            auto handle = ui->LoadConfig();
            Frames(3);
        } else {
            Start({}, c.text);
        }
        EXPECT_EQ(log.Count(c.error), 1u);
        EXPECT_FALSE(ui->ConfigLoaded());
        // One flag serves both callbacks: neither a failed Open nor a failed Close may run what it
        // was given.
        bool ran = false;
        ui->Open("TestView", {}, [&ran] { ran = true; });
        EXPECT_EQ(log.Count("打开UI视图错误 ---> 不存在视图【TestView】!"), 1u);
        EXPECT_FALSE(ran);
        EXPECT_FALSE(ui->IsOpen("TestView"));
        EXPECT_EQ(ui->GetOpenedViewCount(), 0);
        ui->Close("TestView", [&ran] { ran = true; });
        EXPECT_EQ(log.Count("关闭UI视图错误 ---> 不存在视图【TestView】!"), 1u);
        EXPECT_FALSE(ran);
        // The manager goes and the log is emptied, so that the next case builds its own manager
        // and its counts start at 0.
        engine::Destroy(ui->GetNode());
        Frames();
        log.Clear();
    }
}

TEST_F(UIManagerTest, TheFirstRowOfANameWinsOverItsDuplicate) {
    // The two rows named A differ in path, layer and window flag, so a later row that replaced the
    // first, or was merged into it, would show in the checks.
    Start({}, R"({"$type": "UIConfig", "views": [
        {"name": "A", "path": "Assets/GameRes/Prefabs/UI/A.prefab", "uiLayer": "NormalLayer"},
        {"name": "A", "path": "Assets/GameRes/Prefabs/UI/B.prefab", "uiLayer": "TopLayer", "isWindow": true},
        {"name": "C", "path": "Assets/GameRes/Prefabs/UI/C.prefab", "uiLayer": "TipLayer",
         "topType": "Coin|Energy", "closeBackMask": true}]})");
    EXPECT_EQ(log.Count("UI配置加载错误 ---> 数据【A】重复！"), 1u);
    ASSERT_NE(Logic("A"), nullptr);
    EXPECT_EQ(Logic("A")->uiPath, "Assets/GameRes/Prefabs/UI/A.prefab");
    EXPECT_EQ(Logic("A")->uiLayer, Layer(UILayer::NormalLayer));
    EXPECT_FALSE(Logic("A")->isWindow);
    UIViewLogic* c = Logic("C");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->uiLayer, Layer(UILayer::TipLayer));
    // The names joined by '|' in the list become a combination of flags.
    EXPECT_EQ(c->topType, Orlenta::ETopType::Coin | Orlenta::ETopType::Energy);
    EXPECT_TRUE(c->closeBackMask);
    EXPECT_EQ(c->Instance(), nullptr);  // nothing is loaded by the list
}

TEST_F(UIManagerTest, OrdersGrowByTenAndComeBackWhenTheirViewsClose) {
    Start({{"A"}, {"B"}, {"C"}, {"D", "TopLayer"}});
    Orlenta::UILayerLogic* normal = Layer(UILayer::NormalLayer);
    Open("A");
    Open("B");
    Open("D");
    Settle();
    // The normal layer starts at 3000 and the top layer at 5000. Each view takes the highest order
    // of its layer plus 10: 3010, then 3020, and 5010 for D.
    EXPECT_EQ(Logic("A")->order, 3010);
    EXPECT_EQ(Logic("B")->order, 3020);
    EXPECT_EQ(Logic("D")->order, 5010);  // each layer counts on its own
    EXPECT_EQ(Logic("A")->uiView->GetCanvas()->sortingOrder, 3010);
    EXPECT_EQ(Logic("B")->uiView->GetCanvas()->sortingOrder, 3020);

    ui->Close("B");
    Settle();
    EXPECT_EQ(Logic("B")->order, 0);
    // With B gone the highest order falls back to A's 3010, so C gets 3020 next and not 3030.
    EXPECT_EQ(normal->MaxOrder(), 3010);
    Open("C");
    Settle();
    EXPECT_EQ(Logic("C")->order, 3020);

    ui->CloseAll();
    Settle();
    EXPECT_EQ(ui->GetOpenedViewCount(), 0);
    for (const char* name : {"A", "B", "C", "D"}) {
        EXPECT_FALSE(ui->IsOpen(name)) << name;
        EXPECT_EQ(Logic(name)->order, 0) << name;
    }
    EXPECT_TRUE(normal->Orders().empty());
    EXPECT_TRUE(normal->OpenedViews().empty());
    // Each closed once.
    const auto lines = Take();
    for (const char* name : {"A", "C", "D"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(name) + ".OnClose"), 1) << name;
    Open("B");
    Settle();
    // The emptied layer counts from its base again: 3000 + 10.
    EXPECT_EQ(Logic("B")->order, 3010);
}

TEST_F(UIManagerTest, ClosingAViewInTheMiddleKeepsTheOthersInOrderAndResumesNobody) {
    // A row gives the name, the layer, the top types, the window flag and, in some tests, a mask
    // flag. Windows are used here so that the lower views are paused but not hidden.
    Start({{"A", "NormalLayer", "None", true},
           {"B", "NormalLayer", "None", true},
           {"C", "NormalLayer", "None", true}});
    Open("A");
    Settle();
    Open("B");
    Settle();
    Open("C");
    Settle();
    Take();
    ui->Close("B");
    Settle();
    const auto& stack = Layer(UILayer::NormalLayer)->OpenedViews();
    ASSERT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack[0], Logic("A"));
    EXPECT_EQ(stack[1], Logic("C"));
    // C keeps 3030 although 3020 is now free; closing a view does not renumber those above it.
    EXPECT_EQ(Logic("C")->order, 3030);
    // C was never paused, so nothing resumes; A stays paused under C.
    const auto lines = Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "A.OnResume"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "C.OnResume"), 0);
    EXPECT_TRUE(Logic("A")->isPause);
    // Opening another one on top: 3040, above what remained.
    Open("B");
    Settle();
    // The new order comes from the highest one left, 3030 + 10. Filling the gap at 3020 would have
    // put B under C.
    EXPECT_EQ(Logic("B")->order, 3040);
}

TEST_F(UIManagerTest, WindowsPauseTheViewsUnderThemAndFullViewsAlsoHideThem) {
    Start({{"Base"}, {"Window", "NormalLayer", "None", true}, {"Full"}, {"Full2"}, {"Other", "InfoLayer"}});
    Open("Base");
    Settle();
    Take();

    // A window: Base is paused once but stays visible.
    Open("Window");
    Settle();
    EXPECT_TRUE(Logic("Base")->isPause);
    EXPECT_TRUE(Shown("Base"));
    // The count covers full views only, so a window over Base leaves it at 0.
    EXPECT_EQ(Logic("Base")->topViewCount, 0);
    // A view of another layer changes nothing here.
    Open("Other");
    Settle();
    ui->Close("Window");
    Settle();
    EXPECT_FALSE(Logic("Base")->isPause);
    // The order matters here. Base is paused only after the window has loaded and just before it
    // opens, and on closing Base resumes before the window gets its own pause and close.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"Window.Init", "Window.OnLoad", "Base.OnPause", "Window.OnOpen()",
                                        "Window.OnAddListener", "Other.Init", "Other.OnLoad",
                                        "Other.OnOpen()", "Other.OnAddListener", "Base.OnResume",
                                        "Window.OnPause", "Window.OnClose", "Window.OnRemoveListener"}));

    // Two full views over it: hidden with a cover count of 2, shown again only when both are gone.
    Open("Full");
    Settle();
    EXPECT_FALSE(Shown("Base"));
    // Each full view opened above adds one to the count of those it covers: Full makes it 1 for
    // Base, and Full2 makes it 2.
    EXPECT_EQ(Logic("Base")->topViewCount, 1);
    Open("Full2");
    Settle();
    EXPECT_EQ(Logic("Base")->topViewCount, 2);
    EXPECT_FALSE(Shown("Full"));
    ui->Close("Full2");
    Settle();
    EXPECT_EQ(Logic("Base")->topViewCount, 1);
    // One cover is left after Full2 closes. Showing Base on each close without counting would
    // bring it up behind Full.
    EXPECT_FALSE(Shown("Base"));
    EXPECT_TRUE(Shown("Full"));
    ui->Close("Full");
    Settle();
    EXPECT_EQ(Logic("Base")->topViewCount, 0);
    EXPECT_TRUE(Shown("Base"));
    EXPECT_FALSE(Logic("Base")->isPause);
    const auto lines = Take();
    // Two views opened over Base, yet it was paused once and resumed once: pausing is a state and
    // is not repeated for a view already paused.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Base.OnPause"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Base.OnResume"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Full.OnResume"), 1);
}

TEST_F(UIManagerTest, TheWindowMaskFollowsTheTopViewAndATapOnItClosesThatView) {
    Start({{"Lower", "NormalLayer", "None", true, true},
           {"Upper", "NormalLayer", "None", true, true},
           {"Plain", "NormalLayer", "None", true}});
    Orlenta::UILayerLogic* layer = Layer(UILayer::NormalLayer);
    Canvas* mask = layer->WindowMask();
    engine::Node* maskNode = mask->GetNode();
    // The mask sits one order below its view and right before it among the siblings. For Upper at
    // 3020 that is 3019, still above Lower at 3010, so Lower is covered while Upper stays free.
    // Steps of ten between views leave room for this.
    auto expectMaskUnder = [&](const char* name) {
        SCOPED_TRACE(name);
        engine::Node* view = Logic(name)->Instance();
        EXPECT_TRUE(mask->Enabled());
        EXPECT_EQ(layer->MaskOwner(), Logic(name));
        EXPECT_EQ(mask->sortingOrder, Logic(name)->order - 1);
        EXPECT_EQ(maskNode->SiblingIndex() + 1, view->SiblingIndex());
    };
    Open("Lower");
    Settle();
    expectMaskUnder("Lower");
    Open("Upper");
    Settle();
    expectMaskUnder("Upper");

    // Closing the upper view hides the mask, then lays it under the lower one again.
    ui->Close("Upper");
    Settle();
    expectMaskUnder("Lower");

    // A window without a mask over it: the mask stays where it is, under Lower.
    Open("Plain");
    Settle();
    // Ownership stays with the highest view that asks for a mask, even when a view without one
    // lies over it.
    EXPECT_EQ(layer->MaskOwner(), Logic("Lower"));
    ui->Close("Plain");
    Settle();
    Take();

    // A tap beside the view's panel lands on the mask and closes the view.
    Tap({40, 40});
    Settle();
    const auto lines = Take();
    // The tap goes through the view's own CloseSelf, so a view can take part in being closed by
    // its mask.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Lower.CloseSelf"), lines.end());
    EXPECT_FALSE(ui->IsOpen("Lower"));
    EXPECT_FALSE(Shown("Lower"));
    EXPECT_FALSE(mask->Enabled());
    EXPECT_EQ(layer->MaskOwner(), nullptr);
    // With no owner left, the mask returns to the first place among the siblings and to the
    // layer's base order.
    EXPECT_EQ(maskNode->SiblingIndex(), 0);
    EXPECT_EQ(mask->sortingOrder, 3000);
    // Hidden, the mask takes no tap: nothing closes again.
    Tap({40, 40});
    EXPECT_TRUE(Take().empty());
}

TEST_F(UIManagerTest, ClosingAMaskedViewUnderAnotherLeavesTheTopViewsMask) {
    Start({{"Lower", "NormalLayer", "None", true, true}, {"Upper", "NormalLayer", "None", true, true}});
    Open("Lower");
    Settle();
    Open("Upper");
    Settle();
    // Lower does not own the mask at this point, so closing it must neither hide the mask nor move
    // it. It stays at 3020 - 1 = 3019.
    ui->Close("Lower");
    Settle();
    Orlenta::UILayerLogic* layer = Layer(UILayer::NormalLayer);
    EXPECT_TRUE(layer->WindowMask()->Enabled());
    EXPECT_EQ(layer->MaskOwner(), Logic("Upper"));
    EXPECT_EQ(layer->WindowMask()->sortingOrder, Logic("Upper")->order - 1);
}

TEST_F(UIManagerTest, OnlyTheMostRecentViewWithATopBarShowsIt) {
    Start({{"First", "NormalLayer", "Coin|Dimamond|Energy"},
           {"Second", "InfoLayer", "Coin", true},
           {"Plain", "TopLayer"}});
    Open("First");
    Settle();
    ASSERT_NE(BarOf("First"), nullptr);
    EXPECT_EQ(BarOf("First")->shown,
              Orlenta::ETopType::Coin | Orlenta::ETopType::Dimamond | Orlenta::ETopType::Energy);
    EXPECT_EQ(BarOf("First")->GetNode()->Parent(), Logic("First")->Instance());
    EXPECT_TRUE(BarShown("First"));

    Open("Second");
    Open("Plain");
    Settle();
    EXPECT_EQ(BarOf("Second")->shown, Orlenta::ETopType::Coin);
    EXPECT_TRUE(BarShown("Second"));
    EXPECT_FALSE(BarShown("First"));
    EXPECT_EQ(BarOf("Plain"), nullptr);  // no top type, no bar
    // The stack runs from the oldest to the newest, and the last entry shows its bar. Plain has no
    // top type and never enters, so opening it last takes the bar from nobody.
    EXPECT_EQ(ui->TopBarStack(), (std::vector<UIViewLogic*>{Logic("First"), Logic("Second")}));

    ui->Close("Second");
    Settle();
    // Closing the newest entry hands the bar back to the one before it.
    EXPECT_TRUE(BarShown("First"));
    EXPECT_FALSE(BarShown("Second"));
    ui->Close("First");
    Settle();
    EXPECT_FALSE(BarShown("First"));
    EXPECT_TRUE(ui->TopBarStack().empty());

    // Opened again from its kept instance: the same bar, not a second one.
    Open("First");
    Settle();
    EXPECT_TRUE(BarShown("First"));
    // Two bars in all, one for First and one for Second; reopening First made no third.
    EXPECT_EQ(made["TopBar"], 2);
    EXPECT_EQ(BarOf("First")->shows, 1);
}

TEST_F(UIManagerTest, ALanguageChangeReachesEveryOpenLoadedViewOnly) {
    Start({{"A"}, {"B", "InfoLayer"}, {"C", "TopLayer"}});
    Open("A");
    Open("B");
    Settle();
    ui->Close("B");
    Settle();
    Open("C");  // still loading when the language changes
    Take();
    GameEvent::Instance()->TriggerEvent(GameEventType::ChangeLanguage);
    // B is closed though its instance may still exist, and C is open but has no loaded view yet,
    // so only A hears the change.
    EXPECT_EQ(Take(), (std::vector<std::string>{"A.OnLanguageChange"}));
    Settle();
    Take();
    GameEvent::Instance()->TriggerEvent(GameEventType::ChangeLanguage);
    const auto lines = Take();
    // C has finished loading and now gets the event too, while B, still closed, does not.
    EXPECT_EQ(lines, (std::vector<std::string>{"A.OnLanguageChange", "C.OnLanguageChange"}));
}

TEST_F(UIManagerTest, GetViewFindsLoadedViewsOfTheAskedClassAndSetColorTintsTheirGraphics) {
    Start({{"A"}, {"B"}});
    Open("A");
    Settle();
    EXPECT_NE(ui->GetView<uitest::RecordingView>("A"), nullptr);
    EXPECT_NE(ui->GetView<Orlenta::UIView>("A"), nullptr);
    EXPECT_EQ(ui->GetView<uitest::RecordingView>("B"), nullptr);  // not loaded
    EXPECT_EQ(ui->GetView<uitest::RecordingView>("Nope"), nullptr);
    // The view is loaded, but the cast to a class it does not have gives null, the same answer as
    // for an unknown name.
    EXPECT_EQ(ui->GetView<Orlenta::TestView>("A"), nullptr);  // another class
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    ui->SetUIViewColor<uitest::RecordingView>("A", grey);
    // The colour is read from a child of the view, which shows that the tint reaches graphics
    // below the view's own node.
    auto* panel = Logic("A")->Instance()->Find("Panel")->GetComponent<engine::Image>();
    EXPECT_EQ(panel->color, grey);
}

}  // namespace
