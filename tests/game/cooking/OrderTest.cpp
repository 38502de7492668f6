// Orders: servings and their caps, prices, the band of the day's average,
// how the other dishes are drawn in each mode, receiving dishes, the bubble's
// pictures, and the list comparisons shared with the containers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "DayTestSupport.h"
#include "game/cooking/FoodStyle.h"
#include "game/cooking/FoodUtility.h"

namespace {

using namespace daytest;

// The kitchen levels, prices and tables that the tests change come from DayFixture. Tables are
// replaced before StartDay, while levels and prices are also changed in the middle of a day and
// take effect there.
class OrderTest : public ::testing::Test, public DayFixture {
public:
    OrderManager* Orders() { return OrderManager::Instance(); }
};

// The two caps behave differently. A dish's own servings are cut down to two, so 1 + 2 of 1006
// gives 2, but an addition that would take 1004 and 1005 together past two is refused whole, so 1
// + 2 leaves 1005 at 1 and no 1004 at all.
TEST_F(OrderTest, ServingsStopAtTwoPerDishAndTwoCrispBallsInAll) {
    struct Case {
        const char* name;
        std::map<int32_t, int32_t> before;
        int32_t id, num;
        std::map<int32_t, int32_t> after;
    };
    const Case cases[] = {
        {"NewDish", {}, 1006, 1, {{1006, 1}}},
        {"AddedUpToTwo", {{1006, 1}}, 1006, 2, {{1006, 2}}},
        {"CrispBallsOverTwoRefused", {{1005, 1}}, 1004, 2, {{1005, 1}}},
        {"CrispBallsUpToTwo", {{1005, 1}}, 1004, 1, {{1004, 1}, {1005, 1}}},
        {"TwoOfOneCrispBall", {}, 1004, 2, {{1004, 2}}},
        {"NoMoreCrispAfterTwo", {{1004, 2}}, 1004, 1, {{1004, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Order order;
        // The starting servings go in through AddFood too, so a case's starting state must itself
        // respect the caps.
        for (const auto& [id, n] : c.before) order.AddFood(id, n);
        order.AddFood(c.id, c.num);
        EXPECT_EQ(order.GetFoodMaps(), c.after);
    }
}

// With 1001 at 30 and 1006 at 12 the price is 30 + 2 * 12 = 54. The average divides by the three
// servings, not by the two dishes: 54 / 3 = 18.
TEST_F(OrderTest, PriceIsDishPriceTimesServingsAndTheAverageIsPerServing) {
    StartDay();
    Order order;
    order.AddFood(1001, 1);
    order.AddFood(1006, 2);
    EXPECT_EQ(order.CalculatePrice(), 54);
    EXPECT_FLOAT_EQ(order.CalculateAveragePrice(), 18.0f);
    // An order without servings has the average 0 rather than a division by zero.
    EXPECT_EQ(Order().CalculateAveragePrice(), 0.0f);
    EXPECT_EQ(FoodManager::Instance()->GetFoodPrice(1003), 70);
    EXPECT_EQ(FoodManager::Instance()->GetFoodPrice(4242), 0);
}

TEST_F(OrderTest, TheBandIsTheSumOfTheUnlockedDishesDistinctIngredients) {
    kitchen.equipmentLevels = {{1003, 1}, {1006, 1}, {1005, 1}};  // curries and tea
    // 104 is priced at 100 so that counting an ingredient of a locked dish would show at once in
    // both limits.
    kitchen.prices = {{101, 10}, {102, 18}, {106, 12}, {104, 100}};
    StartDay();
    // 101 + 102 + 106 (101 and 102 once each, though mixed curry holds both).
    EXPECT_FLOAT_EQ(Orders()->AverageMinPrice(), 39.0f);
    // The limits lie 1 below and 5 above the sum: 40 gives 39 and 45, just as the lone curry at 30
    // gives 29 and 35 in the next test.
    EXPECT_FLOAT_EQ(Orders()->AverageMaxPrice(), 45.0f);
}

// The running average covers the orders made so far, so it is 0 before the first one and nothing
// is logged. The second order finds 30 / 1 = 30.
TEST_F(OrderTest, TheFirstOrderIsBalancedWithoutAnAverageAndTheNextLogsIt) {
    StartDay();
    EXPECT_EQ(Orders()->CalculateAveragePrice(), 0.0f);
    Order first = Orders()->GenerateOrder();
    EXPECT_TRUE(Find("[Order]:average").empty());
    EXPECT_EQ(first.GetFoodMaps(), (std::map<int32_t, int32_t>{{1001, 1}}));
    EXPECT_EQ(first.GetOriginFoodMaps(), first.GetFoodMaps());
    Orders()->GenerateOrder();
    // Asserted, not just expected, because the next line indexes the result.
    ASSERT_EQ(Find("[Order]:average").size(), 1u);
    EXPECT_EQ(Find("[Order]:average")[0].text, "[Order]:average: 30 min: 29 max:35");
    EXPECT_EQ(Orders()->GenCount(), 2);
    EXPECT_EQ(Orders()->GenTotalPrice(), 60);
}

TEST_F(OrderTest, CurryIsVegetableWhileTheMeatSaucepanIsLockedAndAnyOfThreeOnceItIsOpen) {
    StartDay();
    for (int i = 0; i < 30; ++i) EXPECT_EQ(Orders()->GenerateOrder().GetFoodMaps().count(1001), 1u);
    // Opened during the day without a new StartDay: the orders made from here on already draw from
    // all three curries.
    kitchen.equipmentLevels[1005] = 1;
    std::set<int32_t> curries;
    for (int i = 0; i < 60; ++i) {
        const Order order = Orders()->GenerateOrder();
        int32_t servings = 0;
        for (int32_t id : {1001, 1002, 1003})
            if (order.GetFoodMaps().count(id)) {
                curries.insert(id);
                servings += order.GetFoodMaps().at(id);
            }
        // The servings are summed over the three curries, so an order with two different ones
        // fails just like one with none.
        EXPECT_EQ(servings, 1);
    }
    EXPECT_EQ(curries, (std::set<int32_t>{1001, 1002, 1003}));
}

TEST_F(OrderTest, AtMostTwoOtherDishesAndTheCapsHoldOverManyOrders) {
    for (int id : {1003, 1005, 1006, 1008, 1012}) kitchen.equipmentLevels[id] = 1;
    StartDay();
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        const Order order = Orders()->GenerateOrder();
        int kinds = 0;
        for (const auto& [id, count] : order.GetFoodMaps()) {
            EXPECT_GE(count, 1);
            EXPECT_LE(count, 2);
            // Ids from 1004 up are the other dishes; 1001 to 1003 are the curries.
            if (id >= 1004) ++kinds;
            seen.insert(id);
        }
        EXPECT_LE(kinds, 2);
        EXPECT_GE(kinds, 1);  // with every chance 1, a refused crisp ball is the only way to miss one
        // The cap per dish alone would still let 1004 and 1005 reach four servings between them;
        // this checks their joint cap.
        EXPECT_LE(order.GetCrispNum(), 2);
    }
    // A set's count is 0 or 1, so the sum is 4 only if each of the four dishes turned up at least
    // once.
    EXPECT_EQ(seen.count(1004) + seen.count(1005) + seen.count(1006) + seen.count(1007), 4u);
}

// The capacity counts the curry too: 1 leaves the curry alone, and 5 holds it together with the
// four other dishes.
TEST_F(OrderTest, TheMenuBoardSetsHowManyDishesOneOrderHolds) {
    for (int id : {1003, 1005, 1006, 1008, 1012}) kitchen.equipmentLevels[id] = 1;
    StartDay();
    struct Case {
        int32_t capacity;
        int most;  // dishes in an order, the curry one of them
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        // Set while the day runs: the capacity is looked up when an order is made, so the cases
        // need no fresh StartDay.
        LevelManager::Instance()->LevelData()->set_ordercapacity(c.capacity);
        size_t most = 0;
        // The largest of 200 orders is taken because a single one can fall short when a crisp ball
        // is refused.
        for (int i = 0; i < 200; ++i) most = std::max(most, Orders()->GenerateOrder().GetFoodMaps().size());
        // Every chance is 1: the limit is reached, never passed.
        EXPECT_EQ(most, static_cast<size_t>(c.most));
    }
}

TEST_F(OrderTest, RaiseAddsWithoutADrawAndLowerStopsOnceTheOrderIsDearEnough) {
    // Both other dishes have chance 0 at level 1, so anything beyond the curry cannot have come
    // from a draw.
    tables["game_tbfood"] =
        managetest::Rows({FoodRow(1001, {101}, 1003, "[[1, 1.0]]"), FoodRow(1006, {106}, 1006, "[[1, 0.0]]"),
                          FoodRow(1007, {107}, 1008, "[[1, 0.0]]")});
    for (int id : {1006, 1008}) kitchen.equipmentLevels[id] = 1;
    StartDay();
    for (int i = 0; i < 3; ++i) Orders()->GenerateOrder();  // curry alone: the running average is 30
    ASSERT_FLOAT_EQ(Orders()->CalculateAveragePrice(), 30.0f);

    kitchen.prices[101] = 10;  // the new order's curry is cheaper than the running average
    Order raised;
    raised.AddFood(1001, 1);
    // The first flag asks for a balanced order; when it is false, the second chooses between raise
    // (true) and lower (false). Raise goes on while the order's own average is below the running
    // one, which is why the curry was made cheaper first.
    Orders()->AddSnack(raised, false, true);
    // Both other dishes at chance 0 come in: the order's average stays below 30.
    EXPECT_EQ(raised.GetFoodMaps().size(), 3u);

    Order lowered;
    lowered.AddFood(1001, 1);
    Orders()->AddSnack(lowered, false, false);
    EXPECT_EQ(lowered.GetFoodMaps().size(), 1u) << "chance 0 adds nothing";

    Order balanced;
    balanced.AddFood(1001, 1);
    // Balanced relies on the draw as well, so chance 0 leaves the curry alone.
    Orders()->AddSnack(balanced, true, false);
    EXPECT_EQ(balanced.GetFoodMaps().size(), 1u);
}

// Chances are listed by equipment level. Tea has an entry for level 2 but none for 7. The same
// FoodInfo serves both checks, since the level is looked up at the call.
TEST_F(OrderTest, ALevelMissingFromTheChancesIsChanceZeroWithAnErrorLine) {
    StartDay();
    kitchen.equipmentLevels[1006] = 7;
    const cfg::FoodInfo* tea = FoodManager::Instance()->FindFood(1006);
    ASSERT_NE(tea, nullptr);
    EXPECT_EQ(Orders()->GetFoodProbability(*tea), 0.0f);
    EXPECT_EQ(Errors().size(), 1u);
    kitchen.equipmentLevels[1006] = 2;
    EXPECT_EQ(Orders()->GetFoodProbability(*tea), 1.0f);
}

// The order earns the price the received dish carries, 15 with masala, and not the 12 of a plain
// 1006, so two servings bring 30.
TEST_F(OrderTest, ReceivingADishTakesOneServingAndItsPriceNowAndTellsTheDishAndTheCallbacks) {
    StartDay();
    Order order;
    order.AddFood(1006, 2);
    std::vector<int32_t> told;
    order.SetReceiveFoodCallback([&](int32_t id) { told.push_back(id); });
    // A second callback joins the first instead of replacing it, and they run in the order they
    // were set, hence 1006 before -1006.
    order.SetReceiveFoodCallback([&](int32_t id) { told.push_back(-id); });
    Node* tea = MakeDish(1006, 15);  // tea with masala
    Node* curry = MakeDish(1001, 30);
    EXPECT_TRUE(order.CanReceive(tea));
    EXPECT_FALSE(order.CanReceive(curry));
    order.ReceiveFood(tea);
    EXPECT_EQ(order.GetCoins(), 15);
    EXPECT_EQ(order.GetFoodMaps().at(1006), 1);
    EXPECT_EQ(tea->GetComponent<TestDish>()->received, 1);
    EXPECT_EQ(told, (std::vector<int32_t>{1006, -1006}));
    EXPECT_FALSE(order.IsCompleted());
    order.ReceiveFood(tea);
    EXPECT_TRUE(order.IsCompleted());
    // CanReceive looks at the servings still open, so a dish that was ordered is refused once its
    // count is down to 0.
    EXPECT_FALSE(order.CanReceive(tea));
    EXPECT_EQ(order.GetCoins(), 30);
}

TEST_F(OrderTest, ASlotShowsUpToItsSizeAndGreysTheFirstPictureNotYetReceived) {
    StartDay();
    Customer* c = MakeCustomer();
    FoodSlot* slot = c->foodSlots[1].Get();
    // Reset brings the count to 0, so the two Adds below fill pictures 0 and 1 while picture 2
    // stays hidden.
    slot->Reset();
    slot->Add(1006);
    slot->Add(1006);
    EXPECT_EQ(slot->Count, 2);
    EXPECT_TRUE(slot->GetNode()->ActiveSelf());
    FoodImage* a = slot->Images[0].Get();
    FoodImage* b = slot->Images[1].Get();
    EXPECT_TRUE(a->GetNode()->ActiveSelf());
    EXPECT_FALSE(slot->Images[2].Get()->GetNode()->ActiveSelf());
    // Two pictures show the same dish. The first call completes picture 0 and takes its alpha to
    // 0; the second call passes over it and completes picture 1.
    slot->SetFoodImageGray(1006);
    EXPECT_TRUE(a->IsComplete);
    EXPECT_EQ(a->image.Get()->color.a, 0.0f);
    EXPECT_FALSE(b->IsComplete);
    slot->SetFoodImageGray(1006);
    EXPECT_TRUE(b->IsComplete);
    slot->Add(1007);
    slot->Add(1007);  // full: ignored
    EXPECT_EQ(slot->Count, 3);
    EXPECT_TRUE(slot->IsBusy());
    slot->Reset();
    EXPECT_EQ(slot->Count, 0);
    EXPECT_FALSE(slot->GetNode()->ActiveSelf());
}

// Level 1 picks the first picture and level 2 the second. Level 5 lies past the two pictures, so
// it falls back to p2 and logs one error.
TEST_F(OrderTest, APictureIndexPastTheLastPictureShowsTheLastWithAnErrorLine) {
    StartDay();
    kitchen.equipmentLevels[1006] = 1;
    EXPECT_EQ(FoodManager::Instance()->GetFoodSpriteName(1006), "p1");
    kitchen.equipmentLevels[1006] = 2;
    EXPECT_EQ(FoodManager::Instance()->GetFoodSpriteName(1006), "p2");
    EXPECT_TRUE(Errors().empty());
    kitchen.equipmentLevels[1006] = 5;
    EXPECT_EQ(FoodManager::Instance()->GetFoodSpriteName(1006), "p2");
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(FoodManager::Instance()->GetFoodSpriteName(4242), "");
    EXPECT_FALSE(FoodManager::Instance()->IsFoodUnlock(4242));
}

TEST(FoodUtilityTest, IsSameComparesLengthAndMembershipAndIsCompatibleKeepsUniquesApart) {
    using V = std::vector<int32_t>;
    // IsSame wants equal lengths and the second list's ids present in the first, without counting
    // repeats. The argument order therefore matters: {1, 2} with {1, 1} is the same, but {1, 1}
    // with {1, 2} is not, because 2 is missing from the first.
    struct Same {
        V a, b;
        bool same;
    };
    for (const Same& c : {Same{{1, 2}, {2, 1}, true}, Same{{1, 1}, {1, 2}, false}, Same{{1, 2}, {1, 1}, true},
                          Same{{1}, {1, 1}, false}, Same{{}, {}, true}})
        EXPECT_EQ(FoodUtility::IsSame(c.a, c.b), c.same)
            << ::testing::PrintToString(c.a) << " " << ::testing::PrintToString(c.b);
    const V unique{100004, 100007};
    // An id is refused when it is unique itself and the list already holds another unique one:
    // 100007 after 100004 fails, while 100001 after 100004 passes.
    struct Compat {
        const V* uniques;
        V ids;
        int32_t id;
        bool ok;
    };
    for (const Compat& c : {Compat{&unique, {100004}, 100007, false}, Compat{&unique, {100004}, 100001, true},
                            Compat{&unique, {100001}, 100007, true}, Compat{&unique, {}, 100004, true},
                            Compat{nullptr, {100004}, 100007, true}})
        EXPECT_EQ(FoodUtility::IsCompatible(c.uniques, &c.ids, c.id), c.ok) << c.id;
    // A null list holds nothing to clash with, just as null uniques in the last case above forbid
    // nothing.
    EXPECT_TRUE(FoodUtility::IsCompatible(&unique, nullptr, 100004));
}

}  // namespace

namespace {

TEST_F(OrderTest, FoodStyleShowsTheOneLookWhoseIngredientsAreTheSame) {
    StartDay();
    Chaatara::Game::FoodStyle style;
    Node* rice = Node::Create("Rice");
    Node* riceCurry = Node::Create("RiceCurry");
    Node* other = Node::Create("RiceCurryAgain");
    style.FoodList = {{{100004}, rice}, {{100004, 100101}, riceCurry}, {{100101, 100004}, other}};
    // The ids arrive in the opposite order to riceCurry's own list, which makes no difference to
    // the match.
    style.Refresh({100101, 100004});
    EXPECT_FALSE(rice->ActiveSelf());
    EXPECT_TRUE(riceCurry->ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf()) << "only the first same look";
    // 100007 alone fits none of the looks, so the one shown before must disappear.
    style.Refresh({100007});
    EXPECT_FALSE(riceCurry->ActiveSelf());
    Chaatara::Game::FoodStyle none;
    none.Refresh({100004});  // no looks: nothing to do
    Chaatara::Game::Food food;
    food.Init(1001, 30, {100004, 100101});
    EXPECT_TRUE(food.IsSame({100101, 100004}));
    EXPECT_FALSE(food.IsSame({100101}));
}

}  // namespace
