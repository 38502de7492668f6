// The widgets: anchors and pivots, the tinting button, the toggle's
// unchecked mark, the press effect, the clamped fitter and sprite loading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../engine/assets/AssetTestSupport.h"
#include "WidgetTestSupport.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Catalog.h"
#include "engine/core/Time.h"
#include "engine/platform/AppInfo.h"
#include "engine/ui/Layout.h"
#include "framework/ResourceManager.h"
#include "framework/ui/ClampedContentSizeFitter.h"
#include "framework/ui/ClickEffect.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIToggle.h"
#include "framework/ui/UIUtility.h"

namespace {

using namespace Orlenta;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Checks each channel on its own, so a failure names the one that is off. The tolerance is there
// because tints come out of a float fade and seldom land exactly on the target.
void ExpectColor(Color got, Color want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
    EXPECT_NEAR(got.a, want.a, tolerance);
}

struct WidgetTest : uitest::WidgetFixture {
    // The time scale is global to the engine. A test that pauses with 0 would leave the following
    // tests frozen, so it goes back to 1 even when an assertion ends the test early.
    ~WidgetTest() override { engine::Time::SetTimeScale(1); }
};

TEST_F(WidgetTest, AnchorPresetsSetTheAnchorsAfterTheOffsetAndPivotPresetsThePivot) {
    struct Case {
        AnchorPresets preset;
        Vec2 min, max;
    };
    // Each row holds the anchors expected after the call. A point preset has equal min and max,
    // while a stretch preset differs on the axis it stretches: HorStretchTop runs from x 0 to 1
    // with y fixed at 1.
    const Case cases[] = {
        {AnchorPresets::TopLeft, {0, 1}, {0, 1}},
        {AnchorPresets::TopCenter, {0.5f, 1}, {0.5f, 1}},
        {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
        {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
        {AnchorPresets::VertStretchLeft, {0, 0}, {0, 1}},
        {AnchorPresets::VertStretchCenter, {0.5f, 0}, {0.5f, 1}},
        {AnchorPresets::HorStretchTop, {0, 1}, {1, 1}},
        {AnchorPresets::HorStretchBottom, {0, 0}, {1, 0}},
        // Leaves the anchors where they were.
        {AnchorPresets::BottomStretch, {0.25f, 0.25f}, {0.75f, 0.75f}},
        {AnchorPresets::StretchAll, {0, 0}, {1, 1}},
    };
    engine::Node* parent = Box("Parent", root, {0, 0}, {400, 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.preset));
        auto* rt = Box("Child", parent, {0, 0}, {100, 50})->GetComponent<engine::RectTransform>();
        // Starts from anchors that belong to no preset, so a row can only pass if its preset
        // really wrote them. BottomStretch is the exception and must hand back these quarter
        // values.
        rt->SetAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
        UIExtension::SetAnchor(rt, c.preset, 12, -7);
        EXPECT_EQ(rt->AnchorMin(), c.min);
        EXPECT_EQ(rt->AnchorMax(), c.max);
        EXPECT_EQ(rt->AnchoredPosition(), (Vec2{12, -7}));
        // StretchAll also clears the size delta, so the child fills its parent exactly. The other
        // presets keep the 100 by 50 given to Box.
        EXPECT_EQ(rt->SizeDelta(), (c.preset == AnchorPresets::StretchAll ? Vec2{0, 0} : Vec2{100, 50}));
    }

    auto* rt = Box("Pivoted", parent, {0, 0}, {100, 50})->GetComponent<engine::RectTransform>();
    const std::pair<PivotPresets, Vec2> pivots[] = {
        {PivotPresets::TopLeft, {0, 1}},          {PivotPresets::TopCenter, {0.5f, 1}},
        {PivotPresets::MiddleRight, {1, 0.5f}},   {PivotPresets::BottomLeft, {0, 0}},
        {PivotPresets::BottomCenter, {0.5f, 0}},  {PivotPresets::BottomRight, {1, 0}},
        {static_cast<PivotPresets>(42), {1, 0}},  // no preset: unchanged
    };
    // The same rect goes through all rows, so the order counts: the unknown value 42 expects {1,
    // 0} because BottomRight left that pivot just before it.
    for (const auto& [preset, pivot] : pivots) {
        UIExtension::SetPivot(rt, preset);
        EXPECT_EQ(rt->Pivot(), pivot) << static_cast<int>(preset);
    }
    // There is nothing to compare afterwards; the call passes by returning without touching the
    // null rect.
    UIExtension::SetAnchor(nullptr, AnchorPresets::StretchAll);  // ignored
}

struct ButtonTest : WidgetTest {
    // The button is built on an inactive node so that its colours and fade time are set before it
    // first becomes active. Tests can still change fields until they activate it themselves.
    ButtonTest() {
        engine::Node* n = Inactive("Claim", {300, 120});
        n->AddComponent<engine::Image>();
        Panel("Icon", n, {-80, 0}, {60, 60});
        MakeLabel(Box("Label", n, {40, 0}, {180, 80}), "Claim");
        Panel("Badge", n, {120, 40}, {30, 30})->GetNode()->SetActive(false);
        button = n->AddComponent<UIButton>();
        button->colors.pressedColor = {0.8f, 0.8f, 0.8f, 1};
        button->colors.colorMultiplier = 1;
        button->colors.fadeDuration = 0.1f;
    }
    std::vector<engine::Graphic*> Graphics() const {
        std::vector<engine::Graphic*> out;
        // The true flag includes inactive nodes, so the badge is in the list and callers that
        // check tints must skip it.
        button->GetNode()->GetComponentsInChildren<engine::Graphic>(out, true);
        return out;
    }
    UIButton* button = nullptr;
};

TEST_F(ButtonTest, APressFadesEveryChildGraphicToThePressedTintOnUnscaledTime) {
    button->GetNode()->SetActive(true);
    // The four are the button's own image, the icon, the label and the badge.
    EXPECT_EQ(button->TargetGraphics().size(), 4u);  // the inactive badge too
    Frames();
    engine::Time::SetTimeScale(0);
    Touch(0, engine::TouchPhase::Began, Screen({0, 0}));
    Frames(3);  // 0.05 s into the fade
    // Halfway through the 0.1 s fade the red channel must lie strictly between white's 1 and the
    // pressed 0.8. The bounds 0.81 and 0.99 rule out both a fade that has not started and one that
    // jumped to its end. The time scale is 0 here, so only unscaled time can have moved it.
    for (engine::Graphic* g : Graphics()) {
        if (!g->GetNode()->ActiveInHierarchy()) continue;
        EXPECT_GT(g->Tint().r, 0.81f) << g->GetNode()->Name();
        EXPECT_LT(g->Tint().r, 0.99f) << g->GetNode()->Name();
    }
    // Seven frames since the press make about 0.117 s, just past the 0.1 s fade, so the pressed
    // tint must be reached.
    Frames(4);
    for (engine::Graphic* g : Graphics())
        if (g->GetNode()->ActiveInHierarchy()) ExpectColor(g->Tint(), {0.8f, 0.8f, 0.8f, 1});

    // Released, the button stays selected and every graphic takes that tint.
    Touch(0, engine::TouchPhase::Ended, Screen({0, 0}));
    // Eight frames are about 0.133 s, enough for a whole new fade from the pressed to the selected
    // tint.
    Frames(8);
    for (engine::Graphic* g : Graphics())
        if (g->GetNode()->ActiveInHierarchy()) ExpectColor(g->Tint(), button->colors.selectedColor);
}

TEST_F(ButtonTest, WithoutChildTintingOnlyTheTargetGraphicChanges) {
    button->transChildImageColor = false;
    // With no fade time the pressed tint is complete after two frames, so an icon that is still
    // white was left out and is not merely late.
    button->colors.fadeDuration = 0;
    button->GetNode()->SetActive(true);
    Frames();
    Touch(0, engine::TouchPhase::Began, Screen({0, 0}));
    Frames(2);
    ExpectColor(button->GetNode()->GetComponent<engine::Image>()->Tint(), {0.8f, 0.8f, 0.8f, 1});
    ExpectColor(button->GetNode()->Find("Icon")->GetComponent<engine::Image>()->Tint(), Color::White());
}

TEST_F(WidgetTest, ASwitchedOffToggleShowsItsUncheckedMarkInTheNextFrame) {
    engine::Node* n = Box("Sound", root, {0, 0}, {120, 120});
    n->AddComponent<engine::Image>();
    engine::Node* bg = Box("Background", n, {0, 0}, {120, 120});
    engine::Image* mark = Panel("UnCheckmark", bg, {0, 0}, {100, 100});
    // The toggle is added after its children exist, and the test never assigns uncheckMark: the
    // toggle has to find the image under Background by itself.
    auto* toggle = n->AddComponent<UIToggle>();
    Frames();
    ASSERT_TRUE(toggle->HasUncheckMark());
    EXPECT_EQ(toggle->uncheckMark.Get(), mark);
    EXPECT_FALSE(mark->Enabled());

    toggle->SetIsOn(false);
    // Switching off does not show the mark at once. It is still hidden right after SetIsOn and
    // appears only when a frame has run.
    EXPECT_FALSE(mark->Enabled());
    Frames();
    EXPECT_TRUE(mark->Enabled());
    Tap(Screen({0, 0}));  // a tap switches it on again
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_FALSE(mark->Enabled());

    // Without the mark it is a plain toggle.
    engine::Node* plain = Box("Plain", root, {300, 0}, {120, 120});
    plain->AddComponent<engine::Image>();
    auto* other = plain->AddComponent<UIToggle>();
    Frames();
    EXPECT_FALSE(other->HasUncheckMark());
    // A toggle starts switched on, so one tap leaves it off.
    Tap(Screen({300, 0}));
    EXPECT_FALSE(other->IsOn());
}

struct ClickEffectTest : WidgetTest {
    ClickEffectTest() {
        node = Box("Start", root, {0, 0}, {200, 100});
        // A scale other than 1 shows that the effect multiplies the node's own scale and does not
        // overwrite it: pressed, 2 becomes 1.7, which is a factor of 0.85.
        node->SetLocalScale({2, 2, 1});
        node->AddComponent<engine::Image>();
        button = node->AddComponent<engine::Button>();
        effect = node->AddComponent<ClickEffect>();
    }
    engine::Node* node = nullptr;
    engine::Button* button = nullptr;
    ClickEffect* effect = nullptr;
};

TEST_F(ClickEffectTest, APressShrinksByTheScaleAndAReleaseRestoresItWhilePaused) {
    // Read before the first frame, because the effect changes the button's colours once it runs.
    // The disabled colour is the one that must survive.
    const Color disabled = button->colors.disabledColor;
    Frames();
    // The press effect replaces the tint.
    ExpectColor(button->colors.pressedColor, Color::White());
    ExpectColor(button->colors.normalColor, Color::White());
    ExpectColor(button->colors.disabledColor, disabled);

    engine::Time::SetTimeScale(0);
    Touch(0, engine::TouchPhase::Began, Screen({0, 0}));
    // Seven frames is a point where the shrink is still under way, so the scale must lie between 2
    // and 1.7. Seven more, about 0.233 s in all, must finish it.
    Frames(7);  // a little over 0.1 s
    EXPECT_LT(node->LocalScale().x, 2.0f);
    EXPECT_GT(node->LocalScale().x, 1.7f);
    Frames(7);
    EXPECT_NEAR(node->LocalScale().x, 1.7f, 1e-4f);
    EXPECT_NEAR(node->LocalScale().y, 1.7f, 1e-4f);
    // The original scale stays at 2 while the node is pressed. The release returns to this value,
    // so taking it from the shrunken node would make the button smaller with every press.
    EXPECT_EQ(effect->OriginScale(), (Vec3{2, 2, 1}));

    Touch(0, engine::TouchPhase::Ended, Screen({0, 0}));
    Frames(8);
    EXPECT_NEAR(node->LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(node->LocalScale().y, 2.0f, 1e-4f);
}

TEST_F(ClickEffectTest, ANonInteractableButtonDoesNotMoveAndTheOwnTintCanStay) {
    button->SetInteractable(false);
    Frames();
    Touch(0, engine::TouchPhase::Began, Screen({0, 0}));
    // Twenty frames are about 0.333 s, longer than a full press takes in the test above. The scale
    // is compared exactly, since nothing may have moved it.
    Frames(20);
    EXPECT_EQ(node->LocalScale(), (Vec3{2, 2, 1}));
    Touch(0, engine::TouchPhase::Ended, Screen({0, 0}));
    Frames(20);
    EXPECT_EQ(node->LocalScale(), (Vec3{2, 2, 1}));

    // Built inactive so that NeedTransiton is set before the effect can replace the button's
    // colours. With it set, the pressed colour stays as it was.
    engine::Node* kept = Inactive("Kept", {100, 100});
    auto* b = kept->AddComponent<engine::Button>();
    kept->AddComponent<ClickEffect>()->NeedTransiton = true;
    const Color pressed = b->colors.pressedColor;
    kept->SetActive(true);
    Frames();
    ExpectColor(b->colors.pressedColor, pressed);
}

TEST_F(WidgetTest, TheClampedFitterLimitsThePreferredSizeOnlyWhenALimitIsSet) {
    engine::Node* n = Box("Panel", root, {0, 0}, {300, 100});
    auto* element = n->AddComponent<engine::LayoutElement>();
    element->preferredHeight = 800;
    element->preferredWidth = 500;
    auto* fitter = n->AddComponent<ClampedContentSizeFitter>();
    fitter->verticalFit = engine::FitMode::PreferredSize;
    // The preferred height of 800 is cut to the limit of 600. The width has a preferred size of
    // 500 but no fit mode, so it keeps the 300 from Box.
    fitter->maxHeight(600);
    Frames();
    auto* rt = n->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rt->Size().y, 600);
    EXPECT_FLOAT_EQ(rt->Size().x, 300);  // unconstrained: not driven
    EXPECT_TRUE(fitter->Tracker().sizeY);
    EXPECT_FALSE(fitter->Tracker().sizeX);

    // A negative maximum means no limit, so the height goes to its preferred 800, while the width
    // is now fitted and cut from 500 to 450.
    fitter->maxHeight(-1);
    fitter->horizontalFit = engine::FitMode::PreferredSize;
    fitter->maxWdith(450);
    Frames();
    EXPECT_FLOAT_EQ(rt->Size().y, 800);
    EXPECT_FLOAT_EQ(rt->Size().x, 450);
    // Disabling the fitter must also give up the axes it drives, with no frame in between.
    fitter->SetEnabled(false);
    EXPECT_FALSE(fitter->Tracker().sizeX);
}

struct SpriteTest : WidgetTest {
    SpriteTest() {
        // The order matters: the singleton drops what an earlier test loaded, then the asset root
        // and its catalogue are set, and only then does Init start. Init is a task, so frames run
        // before a test uses the manager.
        ResourceManager::Instance()->Dispose();
        engine::AppInfo::SetAssetRoot(std::string(CHAATARA_SOURCE_DIR) + "/Assets");
        engine::AssetSystem::Get().SetCatalog(engine::Catalog::Scan(engine::AppInfo::AssetRoot()));
        engine::Task::Run(ResourceManager::Instance()->Init());
        Frames();
    }
    // This body runs before the scope member is destroyed, so the manager is emptied while the
    // test's asset root is still in place.
    ~SpriteTest() override { ResourceManager::Instance()->Dispose(); }
    testsupport::TempAssetRoot scope;  // gives the asset root and the asset system back afterwards
};

TEST_F(SpriteTest, AnImageGetsTheAtlasSpriteAndIsDisabledWithoutOne) {
    engine::Image* image = Panel("Icon", root, {0, 0}, {96, 96});
    const auto coin = UIUtility::LoadSprite(image, "Icon", "ico_coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(image->GetSprite(), coin);
    EXPECT_TRUE(image->Enabled());
    // Comparing pointers shows that all three ways of loading give the same shared sprite, and
    // that GetIcon looks in the Icon atlas.
    EXPECT_EQ(UIUtility::GetIcon("ico_coin"), coin);
    EXPECT_EQ(coin, ResourceManager::Instance()->LoadSprite(
                        "Assets/GameRes/Sprites/Atlas/UI/Icon.spriteatlas", "ico_coin"));

    {
        // Captures the log while the lookups below miss on purpose. The last one names a sprite
        // that exists and must still return null, because there is no image to put it on.
        testsupport::LogCapture quiet;
        EXPECT_EQ(UIUtility::LoadSprite(image, "Icon", "ico_no_such_sprite"), nullptr);
        EXPECT_EQ(UIUtility::LoadSceneSprite("NoSuchAtlas", "x"), nullptr);
        EXPECT_EQ(UIUtility::LoadSprite(nullptr, "Icon", "ico_coin"), nullptr);
    }
    // The image held the coin before the failed lookup. A miss clears it and disables the image,
    // so no outdated icon stays on screen.
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_FALSE(image->Enabled());
}

}  // namespace
