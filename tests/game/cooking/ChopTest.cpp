/*
 * Chops vegetables by tap or automatically and checks the pictures on the board against the
 * portions on the place next to it. A tap on the board at (-4, 0) chops, and a tap on the place at
 * (-4, -3) sends a portion to the pot. Portions left on the place block both new vegetables and
 * the next automatic batch.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CurryTestSupport.h"

namespace {

using currytest::kRawVegetables;
using kitchentest::IngredientIDMap;

class ChopTest : public ::testing::Test, public currytest::CurryFixture {};

// At level 1, three taps turn one load of vegetables into two portions. At level 2, two taps give
// three.
struct TapsCase {
    int level;
    int taps;
    int portions;
};

class ChopTapsTest : public ChopTest, public ::testing::WithParamInterface<TapsCase> {};

// The board follows the chops, and the last one leaves a batch of portions.
TEST_P(ChopTapsTest, TheLastTapLeavesABatchOnThePlace) {
    const TapsCase c = GetParam();
    StartAt(c.level, 1);
    EXPECT_EQ(Shown(board->vegetableStateList), (std::vector<bool>(5, false)));
    Tap({-4, 0});
    EXPECT_EQ(chopper->clickTimes, 0) << "nothing to chop yet";
    chopper->AddIngredient(kRawVegetables);
    EXPECT_EQ(board->ShownIndex(), 0);
    // Stops one tap short of the last. Until then each tap only moves the picture on by one and no
    // portion appears.
    for (int i = 1; i < c.taps; ++i) {
        Tap({-4, 0});
        EXPECT_EQ(board->ShownIndex(), i);
        EXPECT_EQ(place->GetCount(), 0);
    }
    Tap({-4, 0});
    EXPECT_FALSE(chopper->haveVegetable);
    EXPECT_EQ(chopper->clickTimes, 0);
    EXPECT_EQ(place->GetCount(), c.portions);
    EXPECT_EQ(board->ShownIndex(), 3) << "the stack of two or more";
    // No new vegetables while portions wait.
    EXPECT_FALSE(chopper->CanAdd(kRawVegetables));
}

INSTANTIATE_TEST_SUITE_P(Levels, ChopTapsTest, ::testing::Values(TapsCase{1, 3, 2}, TapsCase{2, 2, 3}));

TEST_F(ChopTest, BoardPicturesStandForTheChopsAndThenForThePortionsLeft) {
    StartAt(1, 1);
    struct Case {
        int chops, num;
        bool over;
        int shown;
    };
    // While chopping, the picture follows the number of chops and stays at the last one, 4, even
    // for nine chops. When chopping is over, the portions decide: two or more show 3, one shows 4,
    // and none hides them all.
    for (const Case& c :
         {Case{0, 0, false, 0}, Case{2, 0, false, 2}, Case{9, 0, false, 4}, Case{3, 5, true, 3},
          Case{3, 2, true, 3}, Case{3, 1, true, 4}, Case{3, 0, true, -1}}) {
        board->Refresh(c.chops, c.num, c.over);
        EXPECT_EQ(board->ShownIndex(), c.shown) << c.chops << " " << c.num << " " << c.over;
    }
}

TEST_F(ChopTest, APlaceTapSendsOnePortionOnlyWhileThePotTakesIt) {
    StartAt(1, 1);
    Chop();
    ASSERT_EQ(place->GetCount(), 2);
    Tap({-4, -3});
    EXPECT_EQ(place->GetCount(), 1);
    EXPECT_TRUE(pot->IsBusy()) << "its only input is in";
    EXPECT_EQ(board->ShownIndex(), 4) << "one portion left";
    // Busy, then full: the portion stays.
    Tap({-4, -3});
    EXPECT_EQ(place->GetCount(), 1);
    Cook(pot);
    ASSERT_EQ(pot->outputNum, 3);
    Tap({-4, -3});
    EXPECT_EQ(place->GetCount(), 1);
    EXPECT_FALSE(chopper->CanAdd(kRawVegetables));
}

// At an automatic level the board chops by itself, but only while nothing
// waits on its place: the place never holds more than one batch.
TEST_F(ChopTest, AnAutomaticBoardChopsOnlyWhileItsPlaceIsEmpty) {
    StartAt(3, 1);
    EXPECT_FALSE(chopper->CanAdd(kRawVegetables));
    EXPECT_FALSE(chopper->CanClick());
    // The work time in frames at 60 per second, with five more as a margin.
    Frames(static_cast<int>(chopper->workTime * 60) + 5);
    EXPECT_EQ(place->GetCount(), 2);
    // Three further work times pass, enough for another batch if the full place did not hold the
    // board back.
    Frames(static_cast<int>(chopper->workTime * 60) * 3);
    EXPECT_EQ(place->GetCount(), 2) << "no second batch on top of the first";
    EXPECT_FALSE(chopper->IsBusy());
    place->Consume(2);
    Frames(static_cast<int>(chopper->workTime * 60) + 5);
    EXPECT_EQ(place->GetCount(), 2);
}

}  // namespace
