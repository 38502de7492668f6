/*
 * Drives two curry pots through collecting inputs, cooking, and handing out portions by drag to
 * the tray, the bin or nowhere. A pot's state decides what it accepts: it refuses inputs while it
 * cooks or while a portion of it is being carried. StartAt builds the scene, and each finger
 * action needs frames after it before its result can be read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CurryTestSupport.h"

namespace {

using engine::Node;
using engine::Vec2;
using kitchentest::IngredientIDMap;

class SaucepanTest : public ::testing::Test, public currytest::CurryFixture {};

TEST_F(SaucepanTest, TwoInputsCookInEitherOrderAndOthersAreRefused) {
    StartAt(1, 1);
    // Both orders run on the same pot, so each pass has to leave it empty for the next one.
    for (const bool vegetableFirst : {true, false}) {
        const int first = vegetableFirst ? IngredientIDMap::Vegetable : IngredientIDMap::MeatBlock;
        const int second = vegetableFirst ? IngredientIDMap::MeatBlock : IngredientIDMap::Vegetable;
        EXPECT_FALSE(meatPot->CanAdd(IngredientIDMap::Rice));
        meatPot->AddIngredient(first);
        EXPECT_FALSE(meatPot->IsBusy());
        EXPECT_FALSE(meatPot->lid->GetNode()->ActiveSelf()) << "the lid is off while it collects";
        EXPECT_FALSE(meatPot->CanAdd(first)) << "each input once";
        meatPot->AddIngredient(second);
        EXPECT_TRUE(meatPot->IsBusy());
        EXPECT_TRUE(meatPot->lid->GetNode()->ActiveSelf());
        EXPECT_FALSE(meatPot->lid->IsOn()) << "the cooking look";
        Cook(meatPot);
        EXPECT_EQ(meatPot->outputNum, 4);
        EXPECT_TRUE(meatPot->ingredientIds.empty());
        EXPECT_TRUE(meatPot->hotSmokeGo->ActiveSelf());
        // Taking all four portions clears the smoke and lets the pot collect again in the second
        // pass.
        meatPot->Consume(4);
        EXPECT_FALSE(meatPot->hotSmokeGo->ActiveSelf());
    }
}

TEST_F(SaucepanTest, APortionTakenShowsOneLessAndDroppedNowhereComesBack) {
    StartAt(1, 1);
    meatPot->AddCurry(9);
    ASSERT_EQ(meatPot->outputNum, 4) << "never more than the capacity";
    Down(0, {0, -4});
    Frames(1);
    EXPECT_EQ(meatPot->outputNum, 3);
    // One picture stands for each count, so 3 portions show only the third picture, at index 2.
    EXPECT_EQ(Shown(meatPot->curryList), (std::vector<bool>{false, false, true, false}));
    Move(0, {0, 7});
    Frames(2);
    Up(0, {0, 7});
    Frames(2);
    EXPECT_EQ(meatPot->outputNum, 4);
    EXPECT_EQ(meatPot->curryParent->ChildCount(), 0u) << "the portion went back to its pool";
}

// A carried portion keeps the pot from collecting even when it is empty; once
// it lies on the tray or in the bin, the pot is free again.
TEST_F(SaucepanTest, ACarriedPortionBlocksNewInputsUntilItIsOnTheTrayOrInTheBin) {
    StartAt(1, 1);
    // The tray pass comes first because the tray takes a curry only once; the second vegetable
    // curry therefore goes to the bin.
    for (const bool toTray : {true, false}) {
        pot->AddCurry(1);
        Down(0, {0, 0});
        Frames(1);
        ASSERT_EQ(pot->outputNum, 0);
        // The count is already 0 here, so only the portion under the finger keeps the pot from
        // being free.
        EXPECT_FALSE(pot->IsFree());
        EXPECT_FALSE(pot->CanAdd(IngredientIDMap::Vegetable));
        const Vec2 to = toTray ? Vec2{4, 0} : Vec2{4, 4};
        Move(0, to);
        Frames(2);
        Up(0, to);
        Frames(2);
        EXPECT_EQ(pot->outputNum, 0) << (toTray ? "tray" : "bin");
        EXPECT_TRUE(pot->IsFree()) << (toTray ? "tray" : "bin");
        EXPECT_TRUE(pot->CanAdd(IngredientIDMap::Vegetable));
        if (toTray) {
            EXPECT_EQ(tray->receiveIngredientIds, (std::vector<int32_t>{IngredientIDMap::VegetableCurry}));
        }
    }
}

TEST_F(SaucepanTest, TheTrayTakesEachCurryOnce) {
    StartAt(1, 1);
    pot->AddCurry(2);
    meatPot->AddCurry(1);
    DragTo({0, 0}, {4, 0});
    DragTo({0, 0}, {4, 0});
    // The first drag leaves 2 - 1 = 1. The second takes the count to 0, the tray refuses the
    // repeat, and the portion's return makes it 1 again.
    EXPECT_EQ(pot->outputNum, 1) << "the second vegetable curry came back";
    DragTo({0, -4}, {4, 0});
    EXPECT_EQ(tray->receiveIngredientIds,
              (std::vector<int32_t>{IngredientIDMap::VegetableCurry, IngredientIDMap::MeatCurry}));
}

TEST_F(SaucepanTest, ADroppedInputIsTakenOnce) {
    StartAt(1, 1);
    Node* hand = Box("hand", {0, 8});
    Chaatara::Game::Ingredient* a = pools->Get(IngredientIDMap::Vegetable, hand);
    ASSERT_NE(a, nullptr);
    Node* first = a->GetNode();
    EXPECT_TRUE(pot->Receive(first));
    // This pot needs a single input, so it starts cooking as soon as the vegetable is received.
    EXPECT_TRUE(pot->IsBusy());
    Chaatara::Game::Ingredient* b = pools->Get(IngredientIDMap::Vegetable, hand);
    ASSERT_NE(b, nullptr);
    Node* second = b->GetNode();
    EXPECT_FALSE(pot->CanReceive(second));
    EXPECT_FALSE(pot->Receive(second));
    EXPECT_EQ(hand->ChildCount(), 1u) << "the first went back to its pool, the refused one is still there";
}

TEST_F(SaucepanTest, AnAutomaticPotCooksWithoutInputs) {
    StartAt(1, 3);
    EXPECT_FALSE(pot->CanAdd(IngredientIDMap::Vegetable));
    EXPECT_TRUE(pot->IsBusy()) << "it starts by itself";
    Cook(pot);
    EXPECT_EQ(pot->outputNum, 4);
}

}  // namespace
