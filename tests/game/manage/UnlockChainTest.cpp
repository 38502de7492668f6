// Unlocking in the order of the kitchen's chains, over the shipped tables:
// whatever the player buys in whatever order, no customer is offered a dish
// the kitchen cannot make; a level-up refuses an item whose suppliers are
// locked; free first levels come by themselves once they are of use.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ManageTestSupport.h"
#include "config/TableFixtures.h"
#include "game/cooking/FoodManager.h"
#include "game/cooking/KitchenLevels.h"
#include "game/cooking/OrderManager.h"
#include "game/manage/UnlockChain.h"

namespace {

using cfg::ItemKind;
using cfg::ItemRef;
using Chaatara::Game::FoodManager;
using Chaatara::Game::KitchenLevels;
using Chaatara::Game::OrderManager;
using Chaatara::Manage::ManageManager;
using Orlenta::GameEventType;

// The kitchen's levels as the save holds them.
class SaveLevels : public KitchenLevels {
public:
    int32_t IngredientPrice(int32_t) const override { return 1; }
    int32_t IngredientLevel(int32_t id) const override { return M()->GetIngredientLevel(id); }
    bool IsIngredientUnlock(int32_t id) const override { return M()->IsIngredientUnlock(id); }
    int32_t EquipmentLevel(int32_t id) const override { return M()->GetEquipmentLevel(id); }
    bool IsEquipmentUnlock(int32_t id) const override { return M()->IsEquipmentUnlock(id); }

private:
    static ManageManager* M() { return ManageManager::Instance(); }
};

ItemRef E(int32_t id) {
    return {ItemKind::Equipment, id};
}
ItemRef I(int32_t id) {
    return {ItemKind::Ingredient, id};
}

class UnlockChainTest : public ::testing::Test, public managetest::ManageFixture {
public:
    UnlockChainTest() {
        for (auto& [name, text] : cfg::testing::ShippedTables()) tables[name] = text;
        KitchenLevels::Replace(&levels);
    }
    ~UnlockChainTest() {
        KitchenLevels::Replace(nullptr);
        OrderManager::Instance()->Dispose();
        FoodManager::Instance()->Dispose();
    }
    void StartKitchen() {
        Start();
        FoodManager::Instance()->Init();
        OrderManager::Instance()->Init();
    }
    const cfg::Tables& T() const { return *Orlenta::TableManager::Instance()->Tables(); }

    void Buy(const ItemRef& item) {
        Bag()->SetPropCount(1001, 9999999);
        Bag()->SetPropCount(1002, 99999);
        if (item.Kind == ItemKind::Equipment)
            Manage()->EquipmentLevelUp(item.Id);
        else
            Manage()->IngredientLevelUp(item.Id);
    }
    bool Unlocked(const ItemRef& item) const { return Manage()->IsUnlocked(item); }

    // Whether the kitchen can put the ingredient out now, worked out by
    // production rather than by the unlock graph: a raw good comes from its
    // storage once unlocked; a product from an unlocked station that outputs
    // it (and does not merely work on it) with every input at hand.
    bool CanMake(int32_t ingredient, int depth = 0) const {
        if (depth > 12 || !Unlocked(I(ingredient))) return false;
        bool produced = false;
        for (const cfg::EquipmentInfo& e : T().TbEquipment().DataList()) {
            const bool takes = std::count(e.InputIds.begin(), e.InputIds.end(), ingredient) > 0;
            if (e.OutputId != ingredient || takes) continue;
            produced = true;
            if (!Unlocked(E(e.Id))) continue;
            if (std::all_of(e.InputIds.begin(), e.InputIds.end(),
                            [&](int32_t in) { return CanMake(in, depth + 1); }))
                return true;
        }
        return !produced;
    }
    bool CanServe(const cfg::FoodInfo& food) const {
        const auto gate = cfg::UnlockGraph::Gate(food);
        if (!gate || !Unlocked(*gate)) return false;
        if (gate->Kind == ItemKind::Equipment) {
            const auto& inputs = T().TbEquipment().Get(gate->Id).InputIds;
            if (!std::all_of(inputs.begin(), inputs.end(), [&](int32_t in) { return CanMake(in); }))
                return false;
        }
        return std::all_of(food.IngredientIds.begin(), food.IngredientIds.end(),
                           [&](int32_t in) { return CanMake(in); });
    }
    // Every dish the orders may hold can be made.
    void ExpectOffersServable(const std::string& when) {
        for (const cfg::FoodInfo& food : T().TbFood().DataList())
            if (OrderManager::Instance()->IsFoodOffered(food.Id))
                EXPECT_TRUE(CanServe(food)) << "dish " << food.Id << " offered " << when;
    }

    SaveLevels levels;
};

std::vector<ItemRef> AllItems(const cfg::Tables& t, bool reversed) {
    std::vector<ItemRef> items;
    for (const auto& e : t.TbEquipment().DataList()) items.push_back(E(e.Id));
    for (const auto& i : t.TbIngredient().DataList()) items.push_back(I(i.Id));
    if (reversed) std::reverse(items.begin(), items.end());
    return items;
}

TEST_F(UnlockChainTest, NoPurchaseOrderMakesACustomerAskForADishTheKitchenCannotMake) {
    struct Case {
        const char* name;
        std::vector<ItemRef> buys;  // empty: every item, three rounds
        bool reversed = false;
        std::vector<ItemRef> unlocked, locked;  // afterwards
    } cases[] = {
        {"the meat curry pot before its chopper",
         {E(1005), E(1004), E(1005)},
         false,
         {E(1004), E(1005), I(100014), I(100013), I(100102)},
         {}},
        {"the grill before the skewer stand", {E(1008), E(1007), E(1008)}, false, {}, {E(1007), E(1008)}},
        {"the grill after the chopper and the stand",
         {E(1004), E(1007), E(1008)},
         false,
         {E(1008), I(100103)},
         {}},
        {"the sauces before the crisp balls",
         {I(100001), I(100002), I(100008), I(100001), I(100002)},
         false,
         {I(100001), I(100002), I(100008)},
         {}},
        {"pancakes from the board up",
         {E(1010), E(1009), E(1010)},
         false,
         {E(1009), E(1010), I(100005), I(100006), I(100007)},
         {}},
        {"everything in table order", {}, false, {}, {}},
        {"everything in reverse table order", {}, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartKitchen();
        ExpectOffersServable("in a new save");
        std::vector<ItemRef> buys = c.buys;
        if (buys.empty())
            for (int round = 0; round < 3; ++round)
                for (const ItemRef& item : AllItems(T(), c.reversed)) buys.push_back(item);
        for (const ItemRef& item : buys) {
            Buy(item);
            ExpectOffersServable("after buying " + cfg::Describe(item));
        }
        for (const ItemRef& item : c.unlocked) EXPECT_TRUE(Unlocked(item)) << cfg::Describe(item);
        for (const ItemRef& item : c.locked) EXPECT_FALSE(Unlocked(item)) << cfg::Describe(item);
        if (c.buys.empty()) {
            // Nothing is left behind a tap, and the whole menu is offered.
            for (const ItemRef& item : AllItems(T(), false))
                EXPECT_TRUE(Unlocked(item)) << cfg::Describe(item);
            for (const cfg::FoodInfo& food : T().TbFood().DataList())
                EXPECT_TRUE(OrderManager::Instance()->IsFoodOffered(food.Id)) << "dish " << food.Id;
        }
    }
}

TEST_F(UnlockChainTest, ALevelUpRefusesAnItemWhoseSuppliersAreLockedAndChargesNothing) {
    StartKitchen();
    Bag()->SetPropCount(1001, 9999999);
    const int64_t coins = Bag()->GetPropCount(1001);
    events.clear();
    Manage()->EquipmentLevelUp(1005);
    EXPECT_FALSE(Unlocked(E(1005)));
    EXPECT_EQ(Bag()->GetPropCount(1001), coins);
    EXPECT_TRUE(Of(GameEventType::EquipmentLevelUp).empty());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("equipment 1004"), std::string::npos) << Errors()[0];
    // What the kitchen list says it waits for: the chopper, for the pot and for the free raw meat.
    EXPECT_EQ(Manage()->WaitsFor(E(1005)), E(1004));
    EXPECT_EQ(Manage()->WaitsFor(I(100014)), E(1004));
    EXPECT_EQ(Manage()->WaitsFor(E(1004)), std::nullopt);
}

TEST_F(UnlockChainTest, FreeFirstLevelsComeByThemselvesOnlyOnceTheirStationIsThere) {
    StartKitchen();
    const Chaatara::Manage::UnlockChain chain(T());
    // The items a new save holds behind a free first level stay locked: nothing uses them yet.
    int freeLocked = 0;
    for (const ItemRef& item : AllItems(T(), false))
        if (chain.HasFreeFirstLevel(item) && !Unlocked(item)) ++freeLocked;
    EXPECT_GT(freeLocked, 0);
    events.clear();
    Buy(E(1004));
    // The chopper brings the raw meat it takes and the meat cubes it puts out, each once.
    EXPECT_TRUE(Unlocked(I(100014)));
    EXPECT_TRUE(Unlocked(I(100013)));
    EXPECT_FALSE(Unlocked(I(100102)));  // the meat curry waits for its pot
    const auto raised = Of(GameEventType::IngredientLevelUp);
    EXPECT_EQ(std::count(raised.begin(), raised.end(),
                         managetest::Raised{GameEventType::IngredientLevelUp, 100014}),
              1);
    EXPECT_EQ(std::count(raised.begin(), raised.end(),
                         managetest::Raised{GameEventType::IngredientLevelUp, 100013}),
              1);
    EXPECT_EQ(Manage()->GetIngredientLevel(100013), 1);
}

}  // namespace
