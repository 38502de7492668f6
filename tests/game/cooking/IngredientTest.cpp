/*
 * Checks how pooled ingredients are handed out, priced and reset, using the fixture's small
 * tables. StartKitchen runs before each test body and leaves the captured log empty. Where errors
 * are counted, lines is cleared just before the call being measured.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitchenTestSupport.h"
#include "game/cooking/IngredientManager.h"

namespace {

using engine::Node;
using kitchentest::IngredientIDMap;

class IngredientTest : public ::testing::Test, public kitchentest::KitchenFixture {
protected:
    void SetUp() override { StartKitchen(); }
};

TEST_F(IngredientTest, APoolRefusesAnObjectItAlreadyHolds) {
    Node* place = Box("place", {0, 0});
    auto* first = pools->Get(IngredientIDMap::Yoghurt, place);
    ASSERT_NE(first, nullptr);
    pools->Recycle(first);
    lines.clear();
    pools->Recycle(first);
    EXPECT_EQ(ErrorLines().size(), 1u);
    // The first Get takes the held object back out, so the second has to supply another. Had the
    // repeated Recycle stored it again, both would return first.
    auto* a = pools->Get(IngredientIDMap::Yoghurt, place);
    auto* b = pools->Get(IngredientIDMap::Yoghurt, place);
    EXPECT_EQ(a, first);
    EXPECT_NE(b, a) << "one object handed out twice";
}

TEST_F(IngredientTest, PricesFollowTheLevelAndAnUnknownIdHasNone) {
    auto* manager = Chaatara::Game::IngredientManager::Instance();
    struct Case {
        int id, level, price;
        bool unlocked;
    };
    // Rice has prices {5, 7} and level n reads entry n - 1, so level 2 gives 7. Level 0 is locked
    // but still quotes the first entry, 12 for MeatCurry.
    const Case cases[] = {
        {IngredientIDMap::Rice, 1, 5, true},
        {IngredientIDMap::Rice, 2, 7, true},
        {IngredientIDMap::Rice, 9, 7, true},  // past the ladder: the top entry
        {IngredientIDMap::MeatCurry, 0, 12, false},
    };
    for (const Case& c : cases) {
        Manage()->GetIngredientData(c.id)->set_level(c.level);
        EXPECT_EQ(manager->GetIngredientPrice(c.id), c.price) << c.id << " at " << c.level;
        EXPECT_EQ(manager->IsIngredientUnlock(c.id), c.unlocked);
    }
    EXPECT_EQ(manager->GetIngredientPrice(424242), 0);
    EXPECT_EQ(manager->GetIngredientSprite(424242), nullptr);
    lines.clear();
    EXPECT_EQ(pools->Get(424242, Box("place", {0, 0})), nullptr);
    EXPECT_EQ(ErrorLines().size(), 1u);
}

TEST_F(IngredientTest, ATakenIngredientStartsAfreshAndRiceIsPricedWithItsMasala) {
    Node* place = Box("place", {0, 0});
    auto* rice = dynamic_cast<Chaatara::Game::Rice*>(pools->Get(IngredientIDMap::Rice, place));
    ASSERT_NE(rice, nullptr);
    EXPECT_TRUE(rice->IsFood());
    EXPECT_EQ(rice->price, 5);
    EXPECT_EQ(rice->CalculatePrice(), 5);
    rice->AddMasala();
    // 5 for rice plus 3 for Masala, both at level 1.
    EXPECT_EQ(rice->CalculatePrice(), 8);
    int backs = 0;
    rice->SetBackCallback([&] { ++backs; });
    rice->Back();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(rice->GetNode()->ActiveSelf()) << "rice that goes back vanishes into its pool";
    // It must be the same object: a new one would have no masala anyway and prove nothing about
    // the reset.
    auto* again = dynamic_cast<Chaatara::Game::Rice*>(pools->Get(IngredientIDMap::Rice, place));
    ASSERT_EQ(again, rice);
    EXPECT_FALSE(again->haveMasala);
    again->Back();
    EXPECT_EQ(backs, 1) << "the callbacks went with the recycle";
}

}  // namespace
