/*
 * Drives a masala grinder with injected touches and checks its fill, which runs from 0 to 1 in
 * portions of a quarter. Turning the crank or the passing of time raises curPercent, and pressing
 * the grinder takes a portion out. Where that portion is dropped decides whether it stays spent or
 * is added back. StartAt comes first in each test, as the grinder, crank and pot are used right
 * after it.
 */
#include <gtest/gtest.h>

#include "TeaTestSupport.h"
#include "game/cooking/ElectricCookerEquipment.h"

namespace {

using engine::Node;
using engine::Vec2;
using teatest::IngredientIDMap;

class MasalaTest : public ::testing::Test, public teatest::TeaFixture {};

struct TurnCase {
    int level;
    float degrees;  // negative: clockwise
    float fill;
    const char* pictures;
};

class MasalaTurnTest : public MasalaTest, public ::testing::WithParamInterface<TurnCase> {};

// A finger turning the crank of an empty grinder.
TEST_P(MasalaTurnTest, TheFillFollowsClockwiseTurnsByLevel) {
    const TurnCase c = GetParam();
    StartAt(1, c.level);
    Turn(c.degrees);
    EXPECT_NEAR(grinder->curPercent, c.fill, 0.02f);
    EXPECT_EQ(Fill(), c.pictures);
    EXPECT_EQ(grinder->CanClick(), c.fill >= 0.25f);
}

// A full clockwise turn adds 0.25 at level 1 and 0.5 at level 2, so 450 degrees give 1.25 * 0.25 =
// 0.3125. Three turns at level 2 would make 1.5 and stop at 1.
INSTANTIATE_TEST_SUITE_P(Turns, MasalaTurnTest,
                         ::testing::Values(TurnCase{1, -450, 0.3125f,
                                                    "1000"},  // a turn and a quarter: one portion
                                           TurnCase{1, -180, 0.125f, "0000"},   // half a turn: none yet
                                           TurnCase{1, 360, 0.0f, "0000"},      // anticlockwise adds nothing
                                           TurnCase{2, -360, 0.5f, "0100"},     // one turn fills half
                                           TurnCase{2, -1080, 1.0f, "0001"}));  // more turns stay at full

TEST_F(MasalaTest, APortionTakenLowersTheFillAndOneDroppedOnNothingComesBack) {
    StartAt(1, 1);
    grinder->AddMasala(0.6f);
    EXPECT_EQ(Fill(), "0100") << "floor(0.6 / 0.25) = 2";
    Down(0, {-6, 0});
    Frames(1);
    // The press alone takes the portion, before any move: 0.6 - 0.25.
    EXPECT_NEAR(grinder->curPercent, 0.35f, 1e-4f);
    EXPECT_EQ(Fill(), "1000");
    Move(0, {6, -6});
    Frames(1);
    Up(0, {6, -6});
    Frames(1);
    EXPECT_NEAR(grinder->curPercent, 0.6f, 1e-4f) << "the portion went back";
    grinder->AddMasala(1.0f);
    grinder->OnMasalaBack();
    EXPECT_FLOAT_EQ(grinder->curPercent, 1.0f) << "never past full";
    EXPECT_TRUE(grinder->IsFull());
}

TEST_F(MasalaTest, MasalaDroppedOnThePotFlavoursTheNextCupAndASecondOneGoesBack) {
    StartAt(1, 1);
    grinder->AddMasala(0.5f);
    DragTo({-6, 0}, {0, 2});
    EXPECT_TRUE(pot->haveMasala);
    EXPECT_NEAR(grinder->curPercent, 0.25f, 1e-4f);
    // The pot still holds the first portion, as nothing has been brewed since.
    DragTo({-6, 0}, {0, 2});
    EXPECT_NEAR(grinder->curPercent, 0.25f, 1e-4f) << "refused by the pot, back to the grinder";
    // The first cup uses up the masala, so the second is plain.
    Brew();
    Brew();
    EXPECT_EQ(Cups(), "Full+m Full ");
}

TEST_F(MasalaTest, TheRiceCookerRefusesMasalaSoItGoesBackToTheGrinder) {
    StartAt(1, 1);
    Node* c = Box("cooker", {6, 0}, {2, 2});
    auto* cooker = c->AddComponent<Chaatara::Game::ElectricCookerEquipment>();
    cooker->equipmentId = 1011;
    equipment->equipmentList.push_back({1011, cooker});
    cooker->Init();
    grinder->AddMasala(0.25f);
    // The single portion leaves the grinder empty during the drag, so 0.25 afterwards shows that
    // it came back.
    DragTo({-6, 0}, {6, 0});
    EXPECT_FALSE(cooker->haveMasala);
    EXPECT_NEAR(grinder->curPercent, 0.25f, 1e-4f);
}

TEST_F(MasalaTest, AnAutomaticGrinderFillsAPortionASecondAndItsCrankDoesNotTurn) {
    StartAt(1, 3);
    EXPECT_TRUE(grinder->IsAuto());
    EXPECT_FALSE(crank->CanCircle());
    // At 60 frames a second this is just past 1 s. With the 74 frames of the turn it makes 139,
    // past 2 s but short of the third portion at 180.
    Frames(65);
    EXPECT_NEAR(grinder->curPercent, 0.25f, 1e-4f);
    Turn(-360);  // 74 frames: time adds the second portion, the finger nothing
    EXPECT_NEAR(grinder->curPercent, 0.5f, 1e-4f);
    Frames(60 * 5);
    EXPECT_FLOAT_EQ(grinder->curPercent, 1.0f);
    EXPECT_EQ(Fill(), "0001");
    EXPECT_FLOAT_EQ(crank->totalAngle, 0.0f) << "the crank stayed";
}

}  // namespace
