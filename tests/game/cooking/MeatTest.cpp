#include <gtest/gtest.h>

#include "MeatTestSupport.h"

namespace {

using namespace meattest;

class MeatTest : public ::testing::Test, public MeatFixture {};

struct TapsCase {
    int level;
    int taps;
};

class MeatTapsTest : public MeatTest, public ::testing::WithParamInterface<TapsCase> {};

// The board follows the chops, and the last one leaves the capacity of blocks.
TEST_P(MeatTapsTest, TheLastTapLeavesAStackOfBlocks) {
    const TapsCase c = GetParam();
    StartMeat(c.level, 1, 1);
    EXPECT_EQ(pictures->ShownIndex(), -1);
    Tap(kBoard);
    EXPECT_EQ(board->clickTimes, 0) << "nothing to chop yet";
    board->AddIngredient(kRawMeat);
    EXPECT_EQ(pictures->ShownIndex(), 0);
    for (int i = 1; i < c.taps; ++i) {
        Tap(kBoard);
        EXPECT_EQ(pictures->ShownIndex(), i);
        EXPECT_EQ(blocks->GetCount(), 0);
    }
    Tap(kBoard);
    EXPECT_FALSE(board->haveMeat);
    EXPECT_EQ(blocks->GetCount(), 3);
    EXPECT_EQ(pictures->ShownIndex(), 3) << "the stack of three or more";
    EXPECT_FALSE(board->CanAdd(kRawMeat)) << "no new meat while blocks wait";
}

INSTANTIATE_TEST_SUITE_P(Levels, MeatTapsTest, ::testing::Values(TapsCase{1, 3}, TapsCase{2, 2}));

TEST_F(MeatTest, BoardPicturesStandForTheChopsAndThenForTheBlocksLeft) {
    StartMeat(1, 1, 1);
    struct Case {
        int chops, num;
        bool over;
        int shown;
    };
    for (const Case& c :
         {Case{0, 0, false, 0}, Case{2, 0, false, 2}, Case{9, 0, false, 5}, Case{3, 7, true, 3},
          Case{3, 3, true, 3}, Case{3, 2, true, 4}, Case{3, 1, true, 5}, Case{3, 0, true, -1}}) {
        pictures->Refresh(c.chops, c.num, c.over);
        EXPECT_EQ(pictures->ShownIndex(), c.shown) << c.chops << " " << c.num << " " << c.over;
    }
    // Through the place: three blocks, two taken, the last taken.
    ChopMeat();
    blocks->Consume(2);
    EXPECT_EQ(pictures->ShownIndex(), 5);
    blocks->Consume(1);
    EXPECT_EQ(pictures->ShownIndex(), -1);
    blocks->AddMeat(9);
    EXPECT_EQ(blocks->GetCount(), 3) << "never more than the capacity";
}

TEST_F(MeatTest, ABlockTapGoesIntoTheMeatPotOnlyWhileItTakesIt) {
    StartMeat(1, 1, 1);
    ChopMeat();
    Tap(kBlocks);
    EXPECT_EQ(blocks->GetCount(), 2);
    EXPECT_TRUE(meatPot->IsBusy()) << "its only input is in";
    Tap(kBlocks);
    EXPECT_EQ(blocks->GetCount(), 2) << "the pot is busy";
}

// A bare skewer dropped on the board takes a block and lies raw on the grill;
// a bare skewer dropped nowhere goes back to its pool.
TEST_F(MeatTest, ASkewerDroppedOnTheBoardTakesABlockAndGoesOntoTheGrill) {
    StartMeat(1, 1, 1);
    DragTo(kStand, {0, -8});
    EXPECT_EQ(At(grill->meatBunchTransList[0]), nullptr) << "no block yet: recycled";
    ChopMeat();
    Skewer();
    MeatBunch* skewer = At(grill->meatBunchTransList[0]);
    ASSERT_NE(skewer, nullptr);
    EXPECT_EQ(skewer->GetState(), MeatBunchState::WithRawMeat);
    EXPECT_EQ(blocks->GetCount(), 2);
    EXPECT_FLOAT_EQ(skewer->NeedTime(), 6);
    EXPECT_FLOAT_EQ(skewer->OverTime(), 4);
    EXPECT_FALSE(skewer->CanDrag()) << "cooking";
    Skewer();
    EXPECT_NE(At(grill->meatBunchTransList[1]), nullptr);
    EXPECT_FALSE(stand->CanClick()) << "the grill is full";
    EXPECT_TRUE(ErrorLines().empty());
}

// The fault mended: a raw skewer that finds no grill place gives its block
// back and goes to its pool instead of lying raw where it was dropped.
TEST_F(MeatTest, ARawSkewerWithNoGrillPlaceGivesItsBlockBack) {
    StartMeat(1, 1, 1);
    ChopMeat();
    Skewer();
    // Two fingers take a skewer each for the last grill place; the second
    // finds the grill full.
    Down(0, kStand);
    Down(1, kStand);
    Frames(1);
    ASSERT_EQ(stand->GetNode()->ChildCount(), 2u);
    engine::Ref<Node> late(stand->GetNode()->Child(1));
    Move(0, kBoard);
    Move(1, kBoard);
    Frames(1);
    Up(0, kBoard);
    Frames(1);
    ASSERT_EQ(grill->GetMeatBunchFreePosCount(), 0);
    EXPECT_EQ(blocks->GetCount(), 1);
    Up(1, kBoard);
    Frames(1);
    EXPECT_EQ(blocks->GetCount(), 1) << "the block came back";
    ASSERT_TRUE(late.Get());
    EXPECT_EQ(late->Parent(), pools->GetNode()) << "the skewer is back in its pool";
    EXPECT_FALSE(late->ActiveSelf());
}

struct TimesCase {
    int grillLevel;
    float cookedAt;
    float burntAt;  // 0: never
};

class MeatTimesTest : public MeatTest, public ::testing::WithParamInterface<TimesCase> {};

// On the grill a skewer is cooked after needTime and burnt overTime later;
// with overTime 0 it never burns.
TEST_P(MeatTimesTest, CookedAtNeedTimeBurntAtNeedTimePlusOverTime) {
    const TimesCase c = GetParam();
    StartMeat(1, 1, c.grillLevel);
    ChopMeat();
    Skewer();
    MeatBunch* skewer = At(grill->meatBunchTransList[0]);
    ASSERT_NE(skewer, nullptr);
    Seconds(c.cookedAt - 0.2f);
    EXPECT_EQ(skewer->GetState(), MeatBunchState::WithRawMeat);
    EXPECT_EQ(skewer->GetFoodId(), 0);
    Seconds(0.3f);
    EXPECT_EQ(skewer->GetState(), MeatBunchState::Cooked);
    EXPECT_EQ(skewer->GetFoodId(), 1007);
    EXPECT_TRUE(skewer->CanDrag());
    const float until = c.burntAt > 0 ? c.burntAt : 30;
    Seconds(until - c.cookedAt - 0.3f);
    EXPECT_EQ(skewer->GetState(), MeatBunchState::Cooked);
    Seconds(0.4f);
    EXPECT_EQ(skewer->GetState(), c.burntAt > 0 ? MeatBunchState::Burnt : MeatBunchState::Cooked);
}

INSTANTIATE_TEST_SUITE_P(Grills, MeatTimesTest, ::testing::Values(TimesCase{1, 6, 10}, TimesCase{2, 6, 0}));

// Carried, a cooked skewer's time stands still; dropped on nothing it goes
// back to its grill place, where its time runs on. A burnt one goes in the bin.
TEST_F(MeatTest, ACarriedSkewerDoesNotBurnAndABurntOneIsThrownAway) {
    StartMeat(1, 1, 1);
    ChopMeat();
    Skewer();
    MeatBunch* skewer = At(grill->meatBunchTransList[0]);
    Seconds(6.2f);
    ASSERT_EQ(skewer->GetState(), MeatBunchState::Cooked);
    Down(0, kGrill0);
    Frames(1);
    Move(0, {0, -8});
    Seconds(5);
    EXPECT_EQ(skewer->GetState(), MeatBunchState::Cooked) << "no time passes in the finger";
    Up(0, {0, -8});
    Frames(1);
    EXPECT_EQ(At(grill->meatBunchTransList[0]), skewer) << "back on its place";
    Seconds(4);
    EXPECT_EQ(skewer->GetState(), MeatBunchState::Burnt);
    EXPECT_EQ(skewer->GetFoodId(), 0);
    EXPECT_FALSE(serving->CanReceive(skewer->GetNode()));
    DragTo(kGrill0, kBin);
    EXPECT_EQ(At(grill->meatBunchTransList[0]), nullptr);
}

// Masala goes on a cooking skewer once and adds its price.
TEST_F(MeatTest, MasalaOnARawSkewerAddsItsPriceOnce) {
    StartMeat(1, 1, 1);
    ChopMeat();
    Skewer();
    MeatBunch* skewer = At(grill->meatBunchTransList[0]);
    EXPECT_EQ(skewer->CalculatePrice(), kSkewerPrice);
    Node* spices = Box("spices", {0, -7}, {0.1f, 0.1f});
    auto masala = [&]() { return pools->Get(IngredientIDMap::Masala, spices); };
    masala();
    DragTo({0, -7}, kGrill0);
    EXPECT_TRUE(skewer->haveMasala);
    EXPECT_EQ(skewer->CalculatePrice(), kSkewerPrice + kMasalaPrice);
    Chaatara::Game::Ingredient* second = masala();
    EXPECT_FALSE(skewer->CanReceive(second->GetNode())) << "once";
    Seconds(6.2f);
    EXPECT_EQ(skewer->GetState(), MeatBunchState::Cooked);
    EXPECT_EQ(skewer->CalculatePrice(), kSkewerPrice + kMasalaPrice);
}

// At the grill's top level cooked skewers move to the serving place by
// themselves and no longer cook there; a cooked skewer that finds the serving
// place full waits on the grill, kept cooked and free to be taken.
TEST_F(MeatTest, AtTheTopLevelCookedSkewersGoToTheServingPlaceOrWaitCooked) {
    StartMeat(1, 1, 3);
    blocks->Fill();
    Skewer();
    Skewer();
    MeatBunch* first = At(grill->meatBunchTransList[0]);
    MeatBunch* second = At(grill->meatBunchTransList[1]);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->CanDrag()) << "cooking";
    Seconds(2.2f);
    EXPECT_EQ(At(serving->placeFoodTransList[0]), first) << "moved by itself";
    EXPECT_EQ(At(grill->meatBunchTransList[1]), second) << "the one serving place in use is taken";
    EXPECT_EQ(At(serving->placeFoodTransList[1]), nullptr);
    Seconds(10);
    EXPECT_EQ(first->GetState(), MeatBunchState::Cooked) << "off the fire";
    EXPECT_EQ(second->GetState(), MeatBunchState::Cooked) << "kept cooked while it waits";
    EXPECT_TRUE(first->CanDrag());
    EXPECT_TRUE(second->CanDrag());
    // The first into the bin frees the serving place for the second.
    DragTo(kServing0, kBin);
    Frames(2);
    EXPECT_EQ(At(serving->placeFoodTransList[0]), second);
    EXPECT_EQ(At(grill->meatBunchTransList[1]), nullptr);
}

// At the top level of the stand and board both work by themselves: the board
// chops while its place is empty, the stand skewers a block onto the grill.
TEST_F(MeatTest, AtTheirTopLevelTheBoardAndTheStandWorkByThemselves) {
    StartMeat(3, 3, 1);
    EXPECT_FALSE(board->CanAdd(kRawMeat));
    Seconds(3.2f);
    EXPECT_EQ(blocks->GetCount(), 2) << "three chopped, one being skewered";
    EXPECT_EQ(At(grill->meatBunchTransList[0]), nullptr);
    Seconds(3.2f);
    EXPECT_EQ(At(grill->meatBunchTransList[0])->GetState(), MeatBunchState::WithRawMeat);
    Seconds(3.2f);
    EXPECT_NE(At(grill->meatBunchTransList[1]), nullptr);
    Seconds(6);
    EXPECT_EQ(blocks->GetCount(), 1) << "the grill is full and a block waits: no chopping";
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
