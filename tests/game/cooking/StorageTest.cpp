/*
 * Checks the three ways a storage hands out ingredients: a batch per tap, one per tap to the first
 * target with room, and a new one that follows the finger. Targets are StoragePlace rows made by
 * Places, and a tap's effect is read from how many of their places are still free. SetUp starts
 * the kitchen, so each test only adds its own boxes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "KitchenTestSupport.h"
#include "game/cooking/Storage.h"

namespace {

using Chaatara::Game::ClickStorage;
using Chaatara::Game::CrispBallStorage;
using Chaatara::Game::StoragePlace;
using engine::Node;
using kitchentest::IngredientIDMap;

class StorageTest : public ::testing::Test, public kitchentest::KitchenFixture {
protected:
    void SetUp() override { StartKitchen(); }

    // Each place is an empty child node. A count of 0 leaves the list empty, which gives a target
    // that can never take anything.
    StoragePlace* Places(const std::string& name, int id, int count, engine::Vec2 at) {
        auto* places = Box(name, at)->AddComponent<StoragePlace>();
        places->ingredientId = id;
        for (int i = 0; i < count; ++i)
            places->placeTransList.emplace_back(Node::Create("p", places->GetNode()));
        return places;
    }
};

TEST_F(StorageTest, ACrispBallStorageSendsUpToSixBallsATap) {
    struct Case {
        int places;
        int filled;
    };
    // Four places fill completely, eight stop at the limit of 6 per tap, and with none the storage
    // is not clickable.
    for (const Case c : {Case{4, 4}, Case{8, 6}, Case{0, 0}}) {
        StoragePlace* plate = Places("plate", IngredientIDMap::CrispBall, c.places, {5, 5});
        auto* storage = Box("crisp", {0, 0})->AddComponent<CrispBallStorage>();
        storage->ingredientId = IngredientIDMap::CrispBall;
        storage->targetList.emplace_back(plate->GetNode());
        Frames(1);
        EXPECT_TRUE(storage->GetNode()->ActiveSelf()) << "its ingredient is unlocked";
        EXPECT_EQ(storage->CanClick(), c.places > 0);
        Tap({0, 0});
        EXPECT_EQ(c.places - plate->GetFreePlaceCount(), c.filled) << c.places << " places";
        // Each case builds its boxes at the same points, so the old storage has to go before the
        // next tap or it would be under the finger as well.
        engine::Destroy(storage->GetNode());
        engine::Destroy(plate->GetNode());
        Frames(1);
    }
}

TEST_F(StorageTest, AClickStorageFeedsTheFirstTargetThatCanTakeItsIngredient) {
    StoragePlace* wrong = Places("wrong", IngredientIDMap::Rice, 2, {5, 0});
    StoragePlace* first = Places("first", IngredientIDMap::Yoghurt, 1, {5, 2});
    StoragePlace* second = Places("second", IngredientIDMap::Yoghurt, 2, {5, 4});
    auto* storage = Box("yoghurt", {0, 0})->AddComponent<ClickStorage>();
    storage->ingredientId = IngredientIDMap::Yoghurt;
    for (auto* p : {wrong, first, second}) storage->targetList.emplace_back(p->GetNode());
    // Free places in wrong, first, second: the rice row stays at 2, the first tap fills first, the
    // next two fill second, and the fourth finds no room and changes nothing.
    const std::vector<std::vector<int>> freeAfterEachTap = {{2, 0, 2}, {2, 0, 1}, {2, 0, 0}, {2, 0, 0}};
    for (const auto& expected : freeAfterEachTap) {
        Tap({0, 0});
        EXPECT_EQ((std::vector<int>{wrong->GetFreePlaceCount(), first->GetFreePlaceCount(),
                                    second->GetFreePlaceCount()}),
                  expected);
    }
    EXPECT_FALSE(storage->CanClick());
    // Four taps log only three clicks, because the last came when no target had room.
    EXPECT_EQ(Find("click").size(), 3u) << "a storage without a taker is not clickable";
    // What lies in a place is an initialised ingredient that remembers it.
    auto* yoghurt = first->placeTransList[0]->Child(0)->GetComponent<Chaatara::Game::Ingredient>();
    ASSERT_NE(yoghurt, nullptr);
    EXPECT_EQ(yoghurt->originParentTrans.Get(), first->placeTransList[0].Get());
    EXPECT_EQ(yoghurt->price, 2);
}

TEST_F(StorageTest, ATapOnADragStorageStartsADragOfANewIngredient) {
    auto* storage = Box("masala", {0, 0})->AddComponent<Chaatara::Game::DragStorage>();
    storage->ingredientId = IngredientIDMap::Masala;
    Down(0, {0, 0});
    Frames(1);
    Move(0, {3, 1});
    Frames(1);
    // The new ingredient is a child of the storage even while the finger carries it.
    ASSERT_EQ(storage->GetNode()->ChildCount(), 1u);
    Node* masala = storage->GetNode()->Child(0);
    EXPECT_NEAR(masala->Position().x, 3, 1e-3);
    EXPECT_NEAR(masala->Position().y, 1, 1e-3);
    Up(0, {3, 1});
    Frames(1);
    // Dropped on nothing, a drag ingredient goes back to where it was handed out.
    EXPECT_NEAR(masala->Position().x, 0, 1e-3);
    EXPECT_TRUE(masala->ActiveSelf());
}

}  // namespace
