/*
 * Follows cups of tea from the brewing tap to the drop, using the row text from Cups as the main
 * check. The pot fills cups, the tea place hands out the tea of the first full one, and a carried
 * tea leaves its cup in the Leave state until it is received or comes back. Masala given to the
 * pot travels with the next brew into the cup, then with the tea. StartAt picks the pot's level
 * and so the number of cups.
 */
#include <gtest/gtest.h>

#include "TeaTestSupport.h"
#include "game/cooking/GarbageCan.h"

namespace {

using Chaatara::Game::MasalaTea;
using Chaatara::Game::TeaCupState;
using engine::Node;
using engine::Vec2;
using teatest::IngredientIDMap;

class TeaTest : public ::testing::Test, public teatest::TeaFixture {
protected:
    // Takes the first full cup's tea as a finger does and holds it at `to`.
    void TakeTeaTo(Vec2 to, int finger = 0) {
        Down(finger, {0, 0});
        Frames(1);
        // The finger stays down at the target, so the caller has to end the drag with Up.
        Move(finger, to);
        Frames(1);
    }
};

// Taps at the pot: one cup per brew, none while brewing, none past the
// capacity (the row shows that many cups).
class TeaCapacityTest : public TeaTest, public ::testing::WithParamInterface<int> {};

TEST_P(TeaCapacityTest, EachTapBrewsOneCupUpToTheLevelsCapacity) {
    const int level = GetParam();
    StartAt(level);
    const int shown = level == 1 ? 2 : 3;
    EXPECT_EQ(pot->capacity, shown);
    std::string empty, full;
    for (int i = 0; i < shown; ++i) {
        empty += "Empty ";
        full += "Full ";
    }
    EXPECT_EQ(Cups(), empty) << "the level's capacity shows that many cups";
    Tap({0, 2});
    EXPECT_TRUE(pot->IsBusy());
    EXPECT_EQ(pot->cups[0]->GetState(), TeaCupState::Busy);
    EXPECT_TRUE(pot->cups[0]->lightItem->IsOn()) << "brewing light";
    Tap({0, 2});
    EXPECT_EQ(pot->cups[1]->GetState(), TeaCupState::Empty) << "no second brew while one runs";
    // Frames run at 60 a second, so a brew of 1 s waits 60 + 5 = 65 frames, the 5 being a margin.
    Frames(static_cast<int>(pot->workTime * 60) + 5);
    EXPECT_FALSE(pot->IsBusy());
    EXPECT_EQ(pot->cups[0]->GetState(), TeaCupState::Full);
    EXPECT_FALSE(pot->cups[0]->lightItem->IsOn());
    // One cup is already full, so these taps number one more than the empty cups left: with 2
    // cups, the first fills cup 1 and the second has to be refused.
    for (int i = 1; i < shown + 1; ++i) Brew();
    EXPECT_EQ(Cups(), full) << "a tap past the capacity brews nothing";
    EXPECT_FALSE(pot->CanClick());
    EXPECT_EQ(pot->GetTeaNum(), shown);
}

INSTANTIATE_TEST_SUITE_P(Levels, TeaCapacityTest, ::testing::Values(1, 2));

TEST_F(TeaTest, ACarriedCupCountsAgainstTheCapacityAndComesBackFullWhenDroppedOnNothing) {
    StartAt(1);
    Brew();
    Brew();
    EXPECT_EQ(Cups(), "Full Full ");
    TakeTeaTo({4, 4});
    EXPECT_EQ(Cups(), "Leave Full ");
    EXPECT_EQ(pot->GetTeaNum(), 1);
    EXPECT_FALSE(pot->CanClick()) << "two cups held with a capacity of 2";
    // Finger 0 still holds the tea, so the tap uses finger 1.
    Tap({0, 2}, 1);
    EXPECT_FALSE(pot->IsBusy());
    Up(0, {4, 4});
    Frames(1);
    EXPECT_EQ(Cups(), "Full Full ") << "the tea went back into its cup";
}

TEST_F(TeaTest, TwoFingersInOneFrameTakeOnlyTheFullCups) {
    StartAt(1);
    Brew();
    // Two direct calls without a frame between them stand for two fingers. The first call has to
    // mark the cup as taken at once, or the second would get the same tea.
    auto* first = place->GetIngredient();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(place->GetIngredient(), nullptr) << "the only full cup is already carried";
    EXPECT_FALSE(place->CanClick());
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(TeaTest, MasalaGoesIntoTheNextCupOnlyAndRaisesItsTeasPrice) {
    StartAt(2);
    Node* masala = pools->Get(IngredientIDMap::Masala, Box("hand", {6, 6}))->GetNode();
    ASSERT_TRUE(pot->CanReceive(masala));
    EXPECT_TRUE(pot->Receive(masala));
    EXPECT_FALSE(masala->ActiveSelf()) << "the masala went back to its pool";
    Node* second = pools->Get(IngredientIDMap::Masala, Box("hand", {6, 6}))->GetNode();
    EXPECT_FALSE(pot->CanReceive(second)) << "one masala waits already";
    Brew();
    // Only starts the second brew, without waiting for it, so that the next check sees the pot
    // busy.
    Tap({0, 2});
    EXPECT_FALSE(pot->CanReceive(second)) << "refused while brewing";
    Frames(static_cast<int>(pot->workTime * 60) + 5);
    EXPECT_EQ(Cups(), "Full+m Full Empty ");
    auto* withMasala = dynamic_cast<MasalaTea*>(place->GetIngredient());
    auto* plain = dynamic_cast<MasalaTea*>(place->GetIngredient());
    ASSERT_TRUE(withMasala && plain);
    // The masala's price is added to the tea's: 25 + 3 = 28.
    EXPECT_EQ(withMasala->CalculatePrice(), kTeaPrice + kMasalaPrice);
    EXPECT_EQ(plain->CalculatePrice(), kTeaPrice);
    EXPECT_EQ(withMasala->GetFoodId(), 1006);
    EXPECT_EQ(Cups(), "Leave Leave Empty ") << "the cup gave its masala to the tea";
    // Going back reverses the hand-over: the cup is full again and holds the masala it had given
    // to the tea.
    withMasala->Back();
    EXPECT_EQ(Cups(), "Full+m Leave Empty ") << "returned, the masala is back in the cup";
}

TEST_F(TeaTest, ATeaThrownIntoTheBinOrTakenEmptiesItsCup) {
    StartAt(2);
    Box("bin", {4, 4}, {2, 2})->AddComponent<Chaatara::Game::GarbageCan>();
    Frames(1);
    Brew();
    Brew();
    DragTo({0, 0}, {4, 4});
    EXPECT_EQ(Cups(), "Empty Full Empty ") << "the received callback ran before the bin took it";
    EXPECT_TRUE(pot->CanClick());
    auto* tea = dynamic_cast<MasalaTea*>(place->GetIngredient());
    ASSERT_NE(tea, nullptr);
    // The callback comes before OnReceived, as in a drop on the bin, so it runs while the tea is
    // still in play and not yet in its pool.
    tea->TriggerReceivedCallback();
    tea->OnReceived();
    EXPECT_EQ(Cups(), "Empty Empty Empty ");
    EXPECT_FALSE(tea->GetNode()->ActiveSelf()) << "back in its pool";
    EXPECT_TRUE(ErrorLines().empty());
}

}  // namespace
