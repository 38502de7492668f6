// Customers: mood by patience left, the walk's length by spot, which spot a
// newcomer takes, the arrival clock, a visit from walking in to paying, a
// customer who runs out of patience, and the end of the day at the counter.
#include <gtest/gtest.h>

#include "../../engine/assets/AssetTestSupport.h"
#include "DayTestSupport.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/Catalog.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIAssets.h"

namespace {

using namespace daytest;

class CustomerTest : public ::testing::Test, public DayFixture {
public:
    // The day with its controller, the counter and `pooled` customers
    // waiting in the pool to be sent in.
    void Open(int pooled = 3) {
        StartDay();
        MakeCounter();
        for (int i = 0; i < pooled; ++i) CustomerPoolManager::Instance()->Recycle(MakeCustomer());
        lines.clear();
        // Brings up the day's managers again, the customer manager with them.
        controller = Node::Create("GameController")->AddComponent<GameController>();
    }
    int32_t Coins() const { return Bag()->GetPropCount(1001); }
    int AtSpots() const { return static_cast<int>(customers->CustomersAtSpots().size()); }
    // A customer sent in now and walked to its spot.
    Customer* Arrived() {
        Customer* c = customers->GenerateCustomer();
        RunFor(customers->GetWalkTime(2) + 0.1f);
        return c;
    }

    GameController* controller = nullptr;
};

TEST_F(CustomerTest, MoodFollowsTheShareOfPatienceLeft) {
    const std::vector<float> steps{0.3f, 0.3f, 0.2f, 0.2f};
    struct Case {
        float left;
        int32_t mood;
    };
    for (const Case& c : {Case{20, 0}, Case{14, 0}, Case{13.9f, 1}, Case{8, 1}, Case{7.9f, 2}, Case{4, 2},
                          Case{3.9f, 3}, Case{0.01f, 3}})
        EXPECT_EQ(Customer::MoodIndexOf(c.left, 20, steps), c.mood) << c.left << " s of 20";
}

TEST_F(CustomerTest, TheWalkIsShorterForHigherSpotsButNeverUnderOneAndAHalfSeconds) {
    struct Case {
        float maxWalk, delta;
        int spot;
        float seconds;
    };
    for (const Case& c : {Case{4, 1, 2, 2}, Case{4, 1, 0, 4}, Case{4, 2, 2, 1.5f}, Case{4, 1, 1, 3}})
        EXPECT_FLOAT_EQ(CustomerManager::WalkTimeOf(c.maxWalk, c.delta, c.spot), c.seconds)
            << c.maxWalk << " - " << c.delta << " x " << c.spot;
}

TEST_F(CustomerTest, ANewcomerTakesTheHighestFreeSpot) {
    StartDay();
    MakeCounter();
    auto occupy = [&](std::vector<int> taken) {
        for (auto& ref : customers->customerPosList)
            while (ref.Get()->ChildCount() > 0) ref.Get()->Child(0)->SetParent(nullptr);
        for (int i : taken) Node::Create("Someone", customers->customerPosList[static_cast<size_t>(i)].Get());
    };
    struct Case {
        std::vector<int> taken;
        int target, free;
    };
    for (const Case& c :
         {Case{{}, 2, 3}, Case{{1}, 2, 2}, Case{{2}, 1, 2}, Case{{1, 2}, 0, 1}, Case{{0, 1, 2}, 0, 0}}) {
        occupy(c.taken);
        EXPECT_EQ(customers->GetTargetIndex(), c.target) << ::testing::PrintToString(c.taken);
        EXPECT_EQ(customers->GetFreePlaceCount(), c.free);
        EXPECT_EQ(customers->IsFull(), c.free == 0);
    }
}

TEST_F(CustomerTest, CustomersComeEveryIntervalOfPlayedTimeAndNotWhilePaused) {
    Open();
    RunFor(7.9f);
    EXPECT_EQ(AtSpots(), 0);
    RunFor(0.2f);
    EXPECT_EQ(AtSpots(), 1);
    engine::Time::SetTimeScale(0.0f);
    RunFor(20);
    EXPECT_EQ(AtSpots(), 1);
    engine::Time::SetTimeScale(1.0f);
    RunFor(7.8f);
    EXPECT_EQ(AtSpots(), 1);
    RunFor(0.2f);
    EXPECT_EQ(AtSpots(), 2);
    EXPECT_EQ(Find("index:0 Random CustomerID: 1").size(), 2u);
}

TEST_F(CustomerTest, WithoutAStageNoCustomerComesAndOneErrorLineSaysSo) {
    tables["game_tbgameprogress"] =
        R"([{"Id": 1, "EquipmentProgress": 0.5, "Interval": 8, "MinWaitTime": 20, "MaxWaitTime": 20}])";
    Open();
    EXPECT_FALSE(customers->HasStage());
    RunFor(30);
    EXPECT_EQ(AtSpots(), 0);
    EXPECT_EQ(Find("no progress stage").size(), 1u);
}

TEST_F(CustomerTest, AVisitWalksInWaitsTakesTheDishPaysAndLeavesTheSpotAtOnce) {
    Open();
    const int32_t before = Coins();
    Customer* c = customers->GenerateCustomer();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetNode()->Parent(), customers->customerPosList[2].Get());
    Node* curry = MakeDish(1001, 30);
    EXPECT_FALSE(c->Receive(curry)) << "refused while walking in";
    RunFor(1.9f);  // spot 2: 2 s with 1 s of growing
    EXPECT_FALSE(c->IsEnterWalkEnd());
    EXPECT_FLOAT_EQ(c->WaitTimer(), 20.0f) << "patience held while walking";
    RunFor(0.2f);
    ASSERT_TRUE(c->IsWaiting());
    EXPECT_NEAR(c->GetNode()->Position().x, 4.0f, 1e-3);
    EXPECT_EQ(c->Mood(), static_cast<int32_t>(MoodType::Happy));
    EXPECT_LT(c->WaitTimer(), 20.0f);
    EXPECT_FALSE(c->CanReceive(MakeDish(1006, 12))) << "not ordered";
    EXPECT_TRUE(c->Receive(curry));
    EXPECT_EQ(curry->GetComponent<TestDish>()->received, 1);
    EXPECT_EQ(controller->GetCustomers(), 1);
    EXPECT_EQ(controller->GetCoins(), 30);
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_EQ(AtSpots(), 0) << "the spot is free as soon as it leaves";
    EXPECT_FALSE(c->Receive(MakeDish(1001, 30))) << "refused once the order is complete";
    EXPECT_EQ(Find("Settle Account: 30").size(), 1u);
    RunFor(4.5f);
    EXPECT_FALSE(c->GetNode()->ActiveSelf()) << "back in the pool";
    EXPECT_EQ(CustomerPoolManager::Instance()->PooledCount(1), 3u);
}

TEST_F(CustomerTest, RunningOutOfPatiencePaysForTheDishesReceivedAndCountsNoCustomer) {
    kitchen.equipmentLevels[1006] = 1;  // tea joins every order
    Open();
    Customer* c = Arrived();
    ASSERT_TRUE(c->IsWaiting());
    ASSERT_EQ(c->GetOrder().GetFoodMaps().count(1006), 1u);
    EXPECT_TRUE(c->Receive(MakeDish(1001, 30)));
    EXPECT_TRUE(c->IsWaiting());
    RunFor(14);
    EXPECT_EQ(c->Mood(), static_cast<int32_t>(MoodType::Sad));
    RunFor(6.5f);
    EXPECT_FALSE(c->IsWaiting());
    EXPECT_EQ(controller->GetCoins(), 30);
    EXPECT_EQ(controller->GetCustomers(), 0);
    EXPECT_EQ(Find("Customer:1 leave").size(), 1u);
}

// The patience bar shows the picture of the mood band, and looks it up only
// when the band changes (each lookup may load the whole atlas), again after
// the customer comes back from the pool.
TEST_F(CustomerTest, ThePatienceBarsPictureFollowsTheMoodAndIsLookedUpOnlyWhenItChanges) {
    std::vector<std::string> lookups;
    engine::UIAssets::SetSpriteResolver([&](const std::string& atlas, const std::string& name) {
        if (atlas == "Bar.spriteatlas") lookups.push_back(name);
        return std::make_shared<engine::Sprite>(engine::Texture::Create(4, 4), engine::PixelRect{0, 0, 4, 4},
                                                engine::Vec2{0.5f, 0.5f}, name);
    });
    StartDay();
    MakeCounter();
    Customer* made = MakeCustomer();
    made->fillImg = Node::Create("Fill", made->canvas->GetNode())->AddComponent<engine::Image>();
    made->fillSprAtlas = "Bar.spriteatlas";
    made->fillSprArray = {"bar_green", "bar_yellow", "bar_red"};
    CustomerPoolManager::Instance()->Recycle(made);
    controller = Node::Create("GameController")->AddComponent<GameController>();
    auto shown = [&] {
        const auto& sprite = made->fillImg->GetSprite();
        return sprite ? sprite->Name() : std::string("none");
    };
    Customer* c = Arrived();
    ASSERT_EQ(c, made);
    ASSERT_TRUE(c->IsWaiting());
    RunFor(3);
    EXPECT_EQ(shown(), "bar_green");
    EXPECT_EQ(lookups, std::vector<std::string>{"bar_green"});
    RunFor(7);  // 10 s of 20 left: the second band
    EXPECT_EQ(shown(), "bar_yellow");
    RunFor(6);  // 4 s left: the third band
    EXPECT_EQ(shown(), "bar_red");
    EXPECT_EQ(lookups, (std::vector<std::string>{"bar_green", "bar_yellow", "bar_red"}));
    RunFor(5);  // out of patience: gone back to the pool
    ASSERT_FALSE(c->IsWaiting());
    for (int i = 0; i < 100 && made->GetNode()->ActiveSelf(); ++i) RunFor(0.1f);
    ASSERT_FALSE(made->GetNode()->ActiveSelf()) << "back in the pool";
    lookups.clear();
    // The only pooled customer comes again, sent in by hand or by the arrival clock.
    if (Customer* again = customers->GenerateCustomer()) {
        EXPECT_EQ(again, made);
    }
    for (int i = 0; i < 300 && !made->IsWaiting(); ++i) RunFor(0.1f);
    ASSERT_TRUE(made->IsWaiting());
    RunFor(1);
    EXPECT_EQ(shown(), "bar_green");
    EXPECT_EQ(lookups, std::vector<std::string>{"bar_green"})
        << "a customer back from the pool starts afresh";
    engine::UIAssets::SetSpriteResolver({});
}

// The bar's atlas stays loaded while the customer lives: each change of
// mood finds its picture in the atlas already loaded (rasterising a whole
// atlas on every mood change was a hitch of the day).
TEST_F(CustomerTest, AChangeOfMoodLoadsTheBarsAtlasNoMoreThanOnce) {
    StartDay();
    MakeCounter();
    testsupport::TempAssetRoot root;
    const std::string address = "Assets/GameRes/Sprites/Bar.spriteatlas";
    root.Write(address, "{}");
    engine::AssetSystem::Get().SetCatalog(engine::Catalog::Scan(root.root));
    int loads = 0;
    engine::AssetSystem::Get().SetLoader(engine::AssetKind::SpriteAtlas, [&](const engine::AssetSource&) {
        ++loads;
        std::vector<engine::SpriteAtlasEntry> entries;
        for (const char* name : {"bar_green", "bar_yellow", "bar_red"}) {
            engine::SpriteAtlasEntry e;
            e.name = name;
            e.rect = {0, 0, 4, 4};
            entries.push_back(e);
        }
        return engine::LoadedAsset::Of(std::make_shared<engine::SpriteAtlas>(
            "Bar", std::vector<std::shared_ptr<engine::Texture>>{engine::Texture::Create(4, 4)}, entries));
    });
    Customer* made = MakeCustomer();
    made->fillImg = Node::Create("Fill", made->canvas->GetNode())->AddComponent<engine::Image>();
    made->fillSprAtlas = address;
    made->fillSprArray = {"bar_green", "bar_yellow", "bar_red"};
    CustomerPoolManager::Instance()->Recycle(made);
    controller = Node::Create("GameController")->AddComponent<GameController>();
    auto shown = [&] {
        const auto& sprite = made->fillImg->GetSprite();
        return sprite ? sprite->Name() : std::string("none");
    };
    ASSERT_EQ(Arrived(), made);
    RunFor(3);
    EXPECT_EQ(shown(), "bar_green");
    EXPECT_EQ(loads, 1);
    RunFor(7);  // the second band
    EXPECT_EQ(shown(), "bar_yellow");
    RunFor(6);  // the third band
    EXPECT_EQ(shown(), "bar_red");
    EXPECT_EQ(loads, 1) << "a change of mood loaded the atlas again";
}

TEST_F(CustomerTest, TheEndOfTheDaySettlesTheWaitingAndSendsAwayThoseWalkingInBeforeTheRecord) {
    kitchen.equipmentLevels[1006] = 1;  // curry and tea: the curry alone leaves it waiting
    Open();
    const int32_t before = Coins();
    Customer* waiting = Arrived();
    ASSERT_TRUE(waiting->Receive(MakeDish(1001, 30)));
    ASSERT_TRUE(waiting->IsWaiting());
    Customer* walking = customers->GenerateCustomer();
    ASSERT_FALSE(walking->IsEnterWalkEnd());
    controller->CompleteDay();
    EXPECT_EQ(AtSpots(), 0);
    EXPECT_FALSE(waiting->IsWaiting());
    EXPECT_EQ(controller->GetCoins(), 30);
    EXPECT_EQ(Coins(), before + 30);
    EXPECT_EQ(controller->BuildRecord().revenue, Coins() - before);
    EXPECT_EQ(RecordManager::Instance()->RecordData()->todaybestrevenue(), 30);
    RunFor(30);
    EXPECT_EQ(controller->GetCoins(), 30) << "nobody pays after the record";
    EXPECT_EQ(AtSpots(), 0) << "no customer comes after the end";
}

}  // namespace
