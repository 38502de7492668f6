/*
 * Follows rice through the electric cooker: a tap on the storage fills the pot, a downward slide
 * cooks it, and portions are then dragged to a tray or fall back into the pot. StartAt builds the
 * cooker, storage and tray and must run first, since the tests and helpers use the pointers it
 * sets. The tests then act through simulated touches and frames, and read the cooker's fields
 * together with its lid, pictures and steam.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KitchenTestSupport.h"
#include "framework/ui/SwitchItem.h"
#include "game/cooking/ElectricCookerEquipment.h"
#include "game/cooking/Storage.h"
#include "game/cooking/Tray.h"

namespace {

using Chaatara::Game::ElectricCookerEquipment;
using engine::Node;
using engine::Vec2;
using kitchentest::IngredientIDMap;

// The cooker at the origin (2 x 2), the raw-rice storage at (-4, 0), a tray at (4, 0).
class RiceTest : public ::testing::Test, public kitchentest::KitchenFixture {
protected:
    void StartAt(int level) {
        StartKitchen([level](::GameData& save) {
            (*save.mutable_managedata()->mutable_equipments())[1011].set_level(level);
        });
        Node* c = Box("cooker", {0, 0}, {2, 2});
        cooker = c->AddComponent<ElectricCookerEquipment>();
        cooker->equipmentId = 1011;
        Node* lidNode = Node::Create("lid", c);
        lid = lidNode->AddComponent<Orlenta::SwitchItem>();
        lid->on = Node::Create("open", lidNode);
        lid->off = Node::Create("closed", lidNode);
        cooker->lid = lid;
        // The order of the pictures counts: two portions show picture 1, while three portions,
        // like raw rice, show picture 2.
        for (int i = 0; i < 3; ++i)
            cooker->riceList.emplace_back(Node::Create("rice" + std::to_string(i), c));
        cooker->hotSmokeGo = Node::Create("steam", c);
        equipment->equipmentList.push_back({1011, cooker});
        auto* storage = Box("rawRice", {-4, 0})->AddComponent<Chaatara::Game::ClickStorage>();
        storage->ingredientId = IngredientIDMap::RawRice;
        storage->targetList.emplace_back(c);
        Node* place = Box("trayPlace", {4, 0}, {0.1f, 0.1f});
        Node* t = Node::Create("tray", place);
        t->AddComponent<engine::BoxCollider>()->size = {2, 2};
        tray = t->AddComponent<Chaatara::Game::Tray>();
        tray->id = 1;
        // Runs last, once the cooker is listed and has its id, lid, pictures and steam.
        equipment->Init();
        Frames(1);
    }
    std::vector<bool> Pictures() const {
        std::vector<bool> out;
        for (auto& r : cooker->riceList) out.push_back(r->ActiveSelf());
        return out;
    }
    // Needs raw rice in the pot, or the slide starts nothing. The five extra frames carry it past
    // the end of the work time.
    void Cook() {
        Swipe({0, 0}, {0, -2});
        Frames(static_cast<int>(cooker->workTime * 60) + 5);
    }

    ElectricCookerEquipment* cooker = nullptr;
    Orlenta::SwitchItem* lid = nullptr;
    Chaatara::Game::Tray* tray = nullptr;
};

// The pot goes from empty through raw rice and cooking to three portions. The lid is closed only
// while cooking, and raw rice is taken only by an empty, idle pot.
TEST_F(RiceTest, ATapFillsThePotAndOnlyADownwardSlideCooksIt) {
    StartAt(1);
    EXPECT_FALSE(cooker->CanSlide()) << "empty";
    EXPECT_TRUE(lid->IsOn());
    Tap({-4, 0});
    EXPECT_TRUE(cooker->haveRawRice);
    EXPECT_EQ(Pictures(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(cooker->CanAdd(IngredientIDMap::RawRice)) << "the pot is full";
    // Up, right and left must leave the raw rice untouched, so that the downward slide after the
    // loop still finds it.
    for (Vec2 by : {Vec2{0, 2}, Vec2{2, 0}, Vec2{-2, 0}}) {
        Swipe({0, 0}, by);
        EXPECT_FALSE(cooker->IsBusy());
    }
    Swipe({0, 0}, {0, -2});
    EXPECT_TRUE(cooker->IsBusy());
    EXPECT_FALSE(lid->IsOn());
    EXPECT_EQ(Pictures(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(cooker->CanAdd(IngredientIDMap::RawRice));
    // 65 frames are just over one second, enough for the cooking at level 1.
    Frames(65);
    EXPECT_FALSE(cooker->IsBusy());
    EXPECT_TRUE(lid->IsOn());
    EXPECT_EQ(cooker->outputNum, 3);
    EXPECT_FALSE(cooker->haveRawRice);
    EXPECT_EQ(Pictures(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(cooker->hotSmokeGo->ActiveSelf());
    EXPECT_EQ(cooker->DebugState(), "id=1011 level=1 busy=false outputNum=3 haveRawRice=false");
    EXPECT_FALSE(cooker->CanAdd(IngredientIDMap::RawRice)) << "no raw rice while portions remain";
}

struct CapacityCase {
    int level, capacity, portions;
};
class RiceCapacityTest : public RiceTest, public ::testing::WithParamInterface<CapacityCase> {};

// At level 1 the three portions fit into a capacity of 5; at level 2 only 2 of them do.
// AddRice(10) stops at the capacity and ConsumeRice(10) at 0, where the steam goes out too.
TEST_P(RiceCapacityTest, OneCookingGivesThreePortionsAtMostTheCapacity) {
    const CapacityCase c = GetParam();
    StartAt(c.level);
    EXPECT_EQ(cooker->capacity, c.capacity);
    Tap({-4, 0});
    Cook();
    EXPECT_EQ(cooker->outputNum, c.portions);
    cooker->AddRice(10);
    EXPECT_EQ(cooker->outputNum, c.capacity);
    cooker->ConsumeRice(10);
    EXPECT_EQ(cooker->outputNum, 0);
    EXPECT_FALSE(cooker->hotSmokeGo->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Capacities, RiceCapacityTest,
                         ::testing::Values(CapacityCase{1, 5, 3}, CapacityCase{2, 2, 2}));

TEST_F(RiceTest, APortionGoesOntoTheTrayOrBackIntoThePot) {
    StartAt(1);
    Tap({-4, 0});
    Cook();
    ASSERT_EQ(cooker->outputNum, 3);
    DragTo({0, 0}, {4, 0});
    EXPECT_EQ(tray->receiveIngredientIds, (std::vector<int32_t>{IngredientIDMap::Rice}));
    EXPECT_EQ(cooker->outputNum, 2);
    EXPECT_EQ(Pictures(), (std::vector<bool>{false, true, false}));
    // The tray holds rice already: the next portion is refused and returns.
    DragTo({0, 0}, {4, 0});
    EXPECT_EQ(cooker->outputNum, 2);
    DragTo({0, 0}, {0, 6});
    EXPECT_EQ(cooker->outputNum, 2);
    // Dropped portions went back to their pool: none lies about.
    std::vector<Chaatara::Game::Rice*> rice;
    cooker->GetNode()->GetComponentsInChildren(rice);
    EXPECT_TRUE(rice.empty());
    // Pulled out during the day's end, a portion returns too.
    Down(0, {0, 0});
    Frames(1);
    EXPECT_EQ(cooker->outputNum, 1);
    Chaatara::Game::SetKitchenDayRunning(false);
    Frames(1);
    EXPECT_EQ(cooker->outputNum, 2);
}

// The count goes down only after the portion's object exists. With an id that yields none,
// GetIngredient returns null, logs one error and leaves both portions in the pot.
TEST_F(RiceTest, APortionIsTakenOnlyWhenItsObjectCouldBeMade) {
    StartAt(1);
    cooker->AddRice(2);
    cooker->outputId = 424242;  // no row, no template
    lines.clear();
    EXPECT_EQ(cooker->GetIngredient(), nullptr);
    EXPECT_EQ(cooker->outputNum, 2);
    EXPECT_EQ(ErrorLines().size(), 1u);
}

// The single frame at the end of StartAt is enough for the pot to fill itself, with no tap.
// Cooking still takes the downward slide.
TEST_F(RiceTest, AtTheAutomaticLevelAnIdlePotFillsItselfWithoutAPicture) {
    StartAt(3);
    EXPECT_TRUE(cooker->haveRawRice);
    EXPECT_EQ(Pictures(), (std::vector<bool>{false, false, false}));
    Cook();
    EXPECT_EQ(cooker->outputNum, 3);
    // Not while the day is over.
    cooker->ConsumeRice(3);
    Chaatara::Game::SetKitchenDayRunning(false);
    Frames(2);
    EXPECT_FALSE(cooker->haveRawRice);
}

// A refusal changes nothing on either side: Receive returns false, haveMasala stays unset and the
// masala's node stays active.
TEST_F(RiceTest, TheCookerRefusesMasalaEmptyOrFull) {
    StartAt(1);
    Node* masala = pools->Get(IngredientIDMap::Masala, Box("hand", {6, 6}))->GetNode();
    EXPECT_FALSE(cooker->CanReceive(masala)) << "empty and idle";
    EXPECT_FALSE(cooker->Receive(masala));
    cooker->AddRice(1);
    EXPECT_FALSE(cooker->CanReceive(masala)) << "cooked rice is held";
    EXPECT_FALSE(cooker->Receive(masala));
    EXPECT_FALSE(cooker->haveMasala);
    EXPECT_TRUE(masala->ActiveSelf()) << "left to the finger, which sends it back";
}

}  // namespace
