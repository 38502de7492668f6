/*
 * Fills a tray with pooled ingredients, directly or by dragging, and checks what it accepts, which
 * dish it makes, its price and how it is emptied. Everything follows from the list of ids in the
 * tray: acceptance compares an offer with that list and the container's row, and the curries in it
 * decide the dish. Some tests write the list directly, which skips the pictures and the recycling
 * that Receive brings about.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KitchenTestSupport.h"
#include "game/cooking/ContainerManager.h"
#include "game/cooking/GarbageCan.h"
#include "game/cooking/Tray.h"

namespace {

using Chaatara::Game::CurryType;
using Chaatara::Game::Tray;
using engine::Node;
using kitchentest::IngredientIDMap;

class ContainerTest : public ::testing::Test, public kitchentest::KitchenFixture {
protected:
    // The kitchen must be running before objects are put into it. Rice is added to the picture
    // list first, so entry 0 in the tests below is the rice picture.
    void SetUp() override {
        StartKitchen();
        place = Box("TrayPlace", {4, 0}, {0.1f, 0.1f});
        Node* n = Node::Create("Tray", place);
        n->AddComponent<engine::BoxCollider>()->size = {2, 2};
        tray = n->AddComponent<Tray>();
        tray->id = 1;
        for (int id : {IngredientIDMap::Rice, IngredientIDMap::VegetableCurry}) {
            Node* picture = Node::Create("show" + std::to_string(id), n);
            tray->showIngredientItems.IngredientItemList.push_back({id, picture});
        }
        Frames(1);  // the tray starts: its place is remembered, its pictures hidden
    }
    // Takes an ingredient from its pool and places it at (-4, 0), the point from which the drag
    // tests pick it up.
    Node* Offer(int id) { return pools->Get(id, Box("hand", {-4, 0}))->GetNode(); }

    Node* place = nullptr;
    Tray* tray = nullptr;
};

// An ingredient is accepted if its id is on the container's list, is not in the tray yet, and does
// not join another unique one. Rice and pancake are both unique and exclude each other, while two
// different curries may lie together.
TEST_F(ContainerTest, ATrayTakesEachIdOnceAndOneOfItsUniqueIngredients) {
    struct Case {
        const char* name;
        int containerId;
        std::vector<int32_t> holds;
        int offer;
        bool accepted;
    };
    const Case cases[] = {
        {"rice into an empty tray", 1, {}, IngredientIDMap::Rice, true},
        {"a second rice", 1, {IngredientIDMap::Rice}, IngredientIDMap::Rice, false},
        {"pancake beside rice (both unique)", 1, {IngredientIDMap::Rice}, IngredientIDMap::Pancake, false},
        {"yoghurt beside rice", 1, {IngredientIDMap::Rice}, IngredientIDMap::Yoghurt, true},
        {"a second curry of the other kind",
         1,
         {IngredientIDMap::VegetableCurry},
         IngredientIDMap::MeatCurry,
         true},
        {"masala is not on the kind's list", 1, {}, IngredientIDMap::Masala, false},
        {"a kind without a row", 7, {}, IngredientIDMap::Rice, false},
    };
    for (const Case& c : cases) {
        tray->id = c.containerId;
        tray->receiveIngredientIds = c.holds;
        Node* offered = Offer(c.offer);
        // Asked first without handing anything over, so that the question and the actual handover
        // must agree. A refused ingredient stays active with whoever offers it.
        EXPECT_EQ(tray->CanReceive(offered), c.accepted) << c.name;
        EXPECT_EQ(tray->Receive(offered), c.accepted) << c.name;
        EXPECT_EQ(offered->ActiveSelf(), !c.accepted)
            << c.name << ": a taken ingredient goes back to its pool";
    }
    EXPECT_FALSE(tray->CanReceive(place)) << "not an ingredient";
}

TEST_F(ContainerTest, TheCurriesInATrayDecideItsDishAndItIsWorthEverythingInIt) {
    // Prices: rice 5, vegetable curry 10, meat curry 12 (locked: its first
    // level's price), yoghurt 2.
    struct Case {
        std::vector<int32_t> ids;
        CurryType curry;
        int foodId;
        int price;
    };
    // The dish depends on the curries alone, the price on everything. Both curries with yoghurt
    // make the mixed dish at 10 + 12 + 2 = 24. Rice with yoghurt has no curry and so no dish, yet
    // is still worth 5 + 2 = 7.
    const Case cases[] = {
        {{IngredientIDMap::Rice, IngredientIDMap::VegetableCurry}, CurryType::Vegetable, 1001, 15},
        {{IngredientIDMap::MeatCurry}, CurryType::Meat, 1002, 12},
        {{IngredientIDMap::VegetableCurry, IngredientIDMap::MeatCurry, IngredientIDMap::Yoghurt},
         CurryType::Mix,
         1003,
         24},
        {{IngredientIDMap::Rice, IngredientIDMap::Yoghurt}, CurryType::None, 0, 7},
        {{}, CurryType::None, 0, 0},
    };
    for (const Case& c : cases) {
        tray->receiveIngredientIds = c.ids;
        EXPECT_EQ(tray->GetCurryType(), c.curry);
        EXPECT_EQ(tray->GetFoodId(), c.foodId);
        EXPECT_EQ(tray->CalculatePrice(), c.price);
    }
    // Prices are read when asked: an upgrade shows at once.
    tray->receiveIngredientIds = {IngredientIDMap::Rice};
    Manage()->GetIngredientData(IngredientIDMap::Rice)->set_level(2);
    EXPECT_EQ(tray->CalculatePrice(), 7);
}

TEST_F(ContainerTest, AServedOrBinnedTrayComesBackEmptyToItsPlace) {
    auto* bin = Box("bin", {-4, 4}, {2, 2})->AddComponent<Chaatara::Game::GarbageCan>();
    (void)bin;
    // Both ways of emptying the tray lead through the same checks. The second round uses the same
    // tray, so it also needs the first to have left it able to receive rice again.
    for (const bool served : {true, false}) {
        Node* rice = Offer(IngredientIDMap::Rice);
        ASSERT_TRUE(tray->Receive(rice));
        EXPECT_TRUE(tray->showIngredientItems.IngredientItemList[0].IngredientGo->ActiveSelf());
        if (served) {
            // Stands in for a delivery: the tray is detached and moved far from its place, so the
            // return has to restore both parent and position.
            tray->GetNode()->SetParent(nullptr);
            tray->GetNode()->SetPosition({1, 7, 0});
            tray->OnReceived();
        } else {
            DragTo({4, 0}, {-4, 4});
        }
        EXPECT_TRUE(tray->receiveIngredientIds.empty()) << (served ? "served" : "binned");
        EXPECT_FALSE(tray->showIngredientItems.IngredientItemList[0].IngredientGo->ActiveSelf());
        EXPECT_EQ(tray->GetNode()->Parent(), place);
        EXPECT_NEAR(tray->GetNode()->LocalPosition().x, 0, 1e-4);
        EXPECT_FALSE(tray->IsDragging());
    }
}

TEST_F(ContainerTest, ARiceDraggedOntoTheTrayIsInItAndIntoTheBinIsRecycled) {
    Box("bin", {-4, 4}, {2, 2})->AddComponent<Chaatara::Game::GarbageCan>();
    Node* first = Offer(IngredientIDMap::Rice);
    DragTo({-4, 0}, {4, 0});
    EXPECT_EQ(tray->receiveIngredientIds, (std::vector<int32_t>{IngredientIDMap::Rice}));
    // The rice is listed by its id, 100004.
    EXPECT_EQ(tray->DebugState(), "id=1 ids=[100004]");
    EXPECT_FALSE(first->ActiveSelf());
    Node* second = Offer(IngredientIDMap::Yoghurt);
    DragTo({-4, 0}, {-4, 4});
    EXPECT_FALSE(second->ActiveSelf());
    // Going back to the pool also moves the ingredient under the pool manager's node, so it no
    // longer hangs on the hand it came from.
    EXPECT_EQ(second->Parent(), pools->GetNode());
}

}  // namespace
