// The top bar's counters count to the bag's value over frames, and the top
// bar shows the counters of its top type.
#include <gtest/gtest.h>

#include "../manage/ManageTestSupport.h"
#include "engine/assets/NodeDocument.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "game/GameRegistration.h"
#include "game/screens/ComPropCount.h"
#include "game/screens/UITopBar.h"

namespace {

using Chaatara::Game::ComDiamondCount;
using managetest::ManageFixture;

class PropCounterTest : public ::testing::Test, public ManageFixture {
public:
    void SetUp() override {
        Start();
        eng->Scenes().CreateScene("Counters");
    }
    template <class T>
    T* MakeCounter(engine::Label** text) {
        engine::Node* node = engine::Node::Create("Counter");
        engine::Node* label = engine::Node::Create("Count", node);
        *text = label->AddComponent<engine::Label>();
        node->SetActive(false);
        T* counter = node->AddComponent<T>();
        counter->_txtCount = *text;
        node->SetActive(true);
        return counter;
    }
    // Runs frames until the counter stops or `limit` frames pass; the texts shown.
    std::vector<std::string> Frames(const Chaatara::Game::ComPropCount* c, const engine::Label* text,
                                    int limit = 600) {
        std::vector<std::string> shown;
        for (int i = 0; i < limit && c->IsCounting(); ++i) {
            eng->RunFrame();
            shown.push_back(text->Text());
        }
        return shown;
    }
};

TEST_F(PropCounterTest, CountsUpAndDownToTheBagWithoutOvershoot) {
    engine::Label* text = nullptr;
    Bag()->SetPropCount(1002, 100);
    ComDiamondCount* counter = MakeCounter<ComDiamondCount>(&text);
    eng->RunFrame();
    EXPECT_EQ(counter->CurCount(), 100);
    EXPECT_EQ(text->Text(), "100");

    // 100 → 1100 at 1/60 s a frame: 1000 / 60 gives 16 a frame, the last step clipped.
    Bag()->AddProp(1002, 1000);
    ASSERT_EQ(Bag()->GetPropCount(1002), 1100);
    EXPECT_TRUE(counter->IsCounting());
    std::vector<std::string> up = Frames(counter, text);
    ASSERT_EQ(up.size(), 63u);  // 62 steps of 16, one of 8
    EXPECT_EQ(up[0], "116");
    EXPECT_EQ(up[1], "132");
    EXPECT_EQ(up[61], "1,092");
    EXPECT_EQ(up.back(), "1,100");
    EXPECT_EQ(counter->CurCount(), 1100);

    // 1100 → 1090: min(-0.33, -1) is one a frame, ending on the count.
    ASSERT_TRUE(Bag()->UseProp(1002, 10));
    std::vector<std::string> down = Frames(counter, text);
    ASSERT_EQ(down.size(), 10u);
    EXPECT_EQ(down.front(), "1,099");
    EXPECT_EQ(down.back(), "1,090");

    // Another prop's change leaves the counter alone.
    Bag()->AddProp(1001, 3);
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_EQ(text->Text(), "1,090");
}

TEST_F(PropCounterTest, ASecondChangeContinuesFromTheShownCount) {
    engine::Label* text = nullptr;
    ComDiamondCount* diamonds = MakeCounter<ComDiamondCount>(&text);
    eng->RunFrame();
    ASSERT_EQ(diamonds->CurCount(), 5);
    Bag()->AddProp(1002, 595);  // 5 → 600: 9 a frame
    for (int i = 0; i < 10; ++i) eng->RunFrame();
    const int shown = diamonds->CurCount();
    EXPECT_EQ(shown, 5 + 10 * 9);
    ASSERT_TRUE(Bag()->UseProp(1002, 560));  // falls from the shown count, not from 600
    eng->RunFrame();
    EXPECT_LT(diamonds->CurCount(), shown);
    EXPECT_GT(diamonds->CurCount(), 40);
    Frames(diamonds, text);
    EXPECT_EQ(diamonds->CurCount(), 40);
    EXPECT_EQ(text->Text(), "40");
}

TEST_F(PropCounterTest, TopBarShowsTheCountersOfItsTopType) {
    engine::Node* bar = engine::Node::Create("Bar");
    bar->SetActive(false);
    auto* top = bar->AddComponent<Chaatara::Game::UITopBar>();
    engine::Node* nodes[3] = {engine::Node::Create("Coin", bar), engine::Node::Create("Diamond", bar),
                              engine::Node::Create("Energy", bar)};
    top->comCoin = nodes[0];
    top->comDiamond = nodes[1];
    top->comEnergy = nodes[2];
    bar->SetActive(true);
    using Orlenta::ETopType;
    top->Show(ETopType::Coin | ETopType::Energy);
    EXPECT_TRUE(nodes[0]->ActiveSelf());
    EXPECT_FALSE(nodes[1]->ActiveSelf());
    EXPECT_TRUE(nodes[2]->ActiveSelf());
    top->Show(ETopType::Dimamond);
    EXPECT_FALSE(nodes[0]->ActiveSelf());
    EXPECT_TRUE(nodes[1]->ActiveSelf());
    EXPECT_FALSE(nodes[2]->ActiveSelf());
    // Without an effect template a fly request is ignored.
    top->OnShowPropFly(1001, {0, 0, 0});
    EXPECT_EQ(top->PlayingCount(), 0u);
}

}  // namespace

namespace {

using Orlenta::GameEvent;
using Orlenta::GameEventType;

// The fly effects come from the bar's pool and all go back together five
// seconds after the last one started; a hidden bar plays none.
TEST_F(PropCounterTest, FlyEffectsReturnToThePoolFiveSecondsAfterTheLast) {
    Chaatara::RegisterGameTypes(engine::TypeRegistry::Global());
    engine::InstallNodeDocumentLoaders();  // pools clone through the documents
    engine::Node* bar = engine::Node::Create("Bar");
    bar->SetActive(false);
    auto* top = bar->AddComponent<Chaatara::Game::UITopBar>();
    engine::Node* effect = engine::Node::Create("PropFlyEffect", bar);
    auto* fly = effect->AddComponent<Chaatara::Game::ComPropFlyEffect>();
    fly->_coinParent = engine::Node::Create("Coin", effect);
    fly->_diamondParent = engine::Node::Create("Diamond", effect);
    top->propFlyEffect = effect;
    bar->SetActive(true);
    ASSERT_NE(top->Pool(), nullptr);
    auto frames = [this](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) eng->RunFrame();
    };

    GameEvent::Instance()->TriggerEvent(GameEventType::ShowPropFly, int32_t{1001}, engine::Vec3{2, 3, 0});
    EXPECT_EQ(top->PlayingCount(), 1u);
    EXPECT_FLOAT_EQ(top->RecycleDuration(), 5.0f);
    ASSERT_EQ(top->Pool()->UseList().size(), 1u);
    auto* shown = top->Pool()->UseList()[0].Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Parent(), bar);
    frames(4);
    GameEvent::Instance()->TriggerEvent(GameEventType::ShowPropFly, int32_t{1002}, engine::Vec3{0, 0, 0});
    EXPECT_EQ(top->PlayingCount(), 2u);
    frames(4);  // eight seconds after the first, four after the second
    EXPECT_EQ(top->PlayingCount(), 2u);
    frames(1.1f);
    EXPECT_EQ(top->PlayingCount(), 0u);
    EXPECT_EQ(top->RecycleDuration(), 0.0f);
    EXPECT_EQ(top->Pool()->IdleCount(), 2u);

    bar->SetActive(false);
    GameEvent::Instance()->TriggerEvent(GameEventType::ShowPropFly, int32_t{1001}, engine::Vec3{0, 0, 0});
    EXPECT_EQ(top->PlayingCount(), 0u);
}

}  // namespace

namespace {

// A claim's icons fly from the button to their counter one after another,
// and the counter counts the claim up only once the first of them lands.
TEST_F(PropCounterTest, ClaimedCoinsFlyToTheirCounterWhichCountsAsTheyLand) {
    Chaatara::RegisterGameTypes(engine::TypeRegistry::Global());
    engine::InstallNodeDocumentLoaders();
    engine::Node* bar = engine::Node::Create("Bar");
    bar->SetActive(false);
    auto* top = bar->AddComponent<Chaatara::Game::UITopBar>();
    engine::Label* text = nullptr;
    auto* coins = MakeCounter<Chaatara::Game::ComCoinCount>(&text);
    coins->GetNode()->SetParent(bar);
    coins->GetNode()->SetPosition({4, 8, 0});
    top->comCoin = coins->GetNode();
    engine::Node* effect = engine::Node::Create("PropFlyEffect", bar);
    auto* fly = effect->AddComponent<Chaatara::Game::ComPropFlyEffect>();
    fly->_coinParent = engine::Node::Create("Coin", effect);
    for (int i = 0; i < 3; ++i) {
        engine::Node* icon = engine::Node::Create("CoinFlight" + std::to_string(i), effect);
        icon->SetActive(false);
        fly->_coinFlights.push_back(icon);
    }
    top->propFlyEffect = effect;
    bar->SetActive(true);
    eng->RunFrame();
    const int before = coins->CurCount();

    GameEvent::Instance()->TriggerEvent(GameEventType::ShowPropFly, int32_t{1001}, engine::Vec3{-2, -6, 0});
    ASSERT_EQ(top->Pool()->UseList().size(), 1u);
    engine::Node* shown = top->Pool()->UseList()[0].Get();
    std::vector<engine::Node*> icons;
    for (int i = 0; i < 3; ++i) icons.push_back(shown->Find("CoinFlight" + std::to_string(i)));
    for (engine::Node* icon : icons) {
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->ActiveSelf());
        EXPECT_FLOAT_EQ(icon->Position().x, -2);
    }
    EXPECT_GT(coins->HoldSeconds(), 0.0f);
    Bag()->AddProp(1001, 600);  // the reward is paid as the flight starts

    // In flight: the counter still shows the old count.
    const int inFlight = static_cast<int>(Chaatara::Game::ComPropFlyEffect::kFlightSeconds * 60) - 3;
    for (int i = 0; i < inFlight; ++i) eng->RunFrame();
    EXPECT_EQ(coins->CurCount(), before);
    EXPECT_LT(icons[0]->Position().y, 8.0f);
    // Landed: every icon reached the counter and hid; the count runs to the bag's.
    for (int i = 0; i < 40; ++i) eng->RunFrame();
    EXPECT_GT(coins->CurCount(), before);
    for (engine::Node* icon : icons) EXPECT_FALSE(icon->ActiveSelf());
    Frames(coins, text);
    EXPECT_EQ(coins->CurCount(), before + 600);

    // Other props have no counter on this bar to fly to: nothing is held.
    GameEvent::Instance()->TriggerEvent(GameEventType::ShowPropFly, int32_t{1003}, engine::Vec3{0, 0, 0});
    EXPECT_EQ(coins->HoldSeconds(), 0.0f);
}

}  // namespace
