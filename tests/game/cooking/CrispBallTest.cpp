// Crisp balls dressed with sauces, the ice-cream machine and the ice cream on
// the tray, in the kitchen's test scene with fingers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitchenTestSupport.h"
#include "game/cooking/CrispBall.h"
#include "game/cooking/CrispBallItem.h"
#include "game/cooking/IceCreamEquipment.h"
#include "game/cooking/Sauce.h"
#include "game/cooking/SauceItem.h"
#include "game/cooking/SauceStorage.h"
#include "game/cooking/Tray.h"

namespace {

using Chaatara::Game::CrispBall;
using Chaatara::Game::CrispBallItem;
using Chaatara::Game::IceCreamEquipment;
using engine::Node;
using engine::Vec2;
using kitchentest::IngredientIDMap;

constexpr int kIceCream = 100010;
// The prices differ from one another, so a total shows which parts were counted: a ball with
// yoghurt is 45, with chutney 50.
constexpr int kBallPrice = 30, kYoghurtPrice = 15, kChutneyPrice = 20, kIceCreamPrice = 40, kCurryPrice = 10,
              kPancakePrice = 4;

// The constructor puts its tables in place before StartAt starts the kitchen, so the kitchen comes
// up with these rows. Each test picks the machine's level through StartAt.
class CrispBallTest : public ::testing::Test, public kitchentest::KitchenFixture {
protected:
    CrispBallTest() {
        tables["game_tbingredient"] = managetest::Rows({
            kitchentest::IngredientRow(IngredientIDMap::CrispBall, true, 1, {kBallPrice}),
            kitchentest::IngredientRow(IngredientIDMap::Yoghurt, false, 1, {kYoghurtPrice}),
            kitchentest::IngredientRow(IngredientIDMap::Chutney, false, 1, {kChutneyPrice}),
            kitchentest::IngredientRow(kIceCream, false, 1, {kIceCreamPrice}),
            kitchentest::IngredientRow(IngredientIDMap::VegetableCurry, true, 1, {kCurryPrice}),
            kitchentest::IngredientRow(IngredientIDMap::Pancake, true, 1, {kPancakePrice}),
            kitchentest::IngredientRow(IngredientIDMap::Rice, true, 1, {5}),
            kitchentest::IngredientRow(IngredientIDMap::RawRice, false, 1, {1}),
        });
        // The machine: 1, 2 and 3 product places; automatic at level 3.
        tables["game_tbequipment"] = managetest::Rows({
            kitchentest::EquipmentRow(1012, {}, kIceCream, 1, {1, 1, 1}, true),
        });
        // The shipped tray kind: curries, rice or pancake, and ice cream.
        tables["game_tbcontainer"] =
            R"([{"Id": 1, "CanReceiveIngredientIds": [100004, 100007, 100101, 100102, 100010],
            "UniqueIngredientIds": [100004, 100007]}])";
    }

    // The machine at the given level at (0, 3) with three product places;
    // a plate of one place at (-4, 0) scaled by 0.5 and a yoghurt and a
    // chutney bowl at (4, 0) and (4, -3).
    void StartAt(int machineLevel) {
        // The level is written into the save as part of starting the kitchen, so the machine finds
        // it there when it is set up.
        StartKitchen([=](::GameData& save) {
            (*save.mutable_managedata()->mutable_equipments())[1012].set_level(machineLevel);
        });
        // The pools need a template for each id before an ingredient can be taken from them, so
        // these come ahead of the machine and the bowls.
        UseTemplate<Chaatara::Game::Sauce>(IngredientIDMap::Yoghurt);
        UseTemplate<Chaatara::Game::Sauce>(IngredientIDMap::Chutney);
        UseTemplate<Chaatara::Game::DragIngredient>(kIceCream);
        MakeBallTemplate();

        machine = Box("machine", {0, 3}, {2, 2})->AddComponent<IceCreamEquipment>();
        machine->equipmentId = 1012;
        for (int i = 0; i < 3; ++i) {
            Node* p = Node::Create("place" + std::to_string(i));
            // The places lie at x = 3, 4.5 and 6. The first one, at (3, 6), is where the tray test
            // picks up its ice cream.
            p->SetPosition({3.0f + 1.5f * i, 6, 0});
            machine->placeFoodTransList.emplace_back(p);
        }
        plate = Box("plate", {-4, 0}, {0.1f, 0.1f});
        // A ball on this plate has half its size in the world. That makes the change of scale
        // visible when a finger picks it up.
        plate->SetLocalScale({0.5f, 0.5f, 1});
        plateAt = Node::Create("place", plate);
        for (auto [id, at] : {std::pair{IngredientIDMap::Yoghurt, Vec2{4, 0}},
                              std::pair{IngredientIDMap::Chutney, Vec2{4, -3}}})
            Box("bowl", at)->AddComponent<Chaatara::Game::SauceStorage>()->ingredientId = id;
        // The machine is entered with its id before Init runs, and one frame then lets the new
        // objects start.
        equipment->equipmentList.push_back({1012, machine});
        equipment->Init();
        Frames(1);
        // Drops what was logged during the setup, so the tests count only lines of their own.
        lines.clear();
    }

    // A crisp ball with both pictures and their three looks, as the content has it.
    void MakeBallTemplate() {
        const std::string name = Chaatara::Game::IngredientPoolManager::PoolName(IngredientIDMap::CrispBall);
        // A pool may already exist under this name. It is destroyed first so that balls are made
        // from the template built here.
        if (auto old = Orlenta::PrefabPool::Get(name)) old->Destroy();
        Node* prefab = Node::Create("ball");
        // Inactive while it is being built, so its components do not start before their fields are
        // filled in.
        prefab->SetActive(false);
        auto* ball = prefab->AddComponent<CrispBall>();
        ball->id = IngredientIDMap::CrispBall;
        prefab->AddComponent<engine::BoxCollider>()->size = {1, 1};
        for (const char* where : {"on", "off"}) {
            Node* item = Node::Create(where, prefab);
            auto* pictures = item->AddComponent<CrispBallItem>();
            Node* looks[] = {Node::Create("normal", item), Node::Create("yoghurt", item),
                             Node::Create("chutney", item)};
            Orlenta::VisibleStyle* styles[] = {&pictures->normalStyle, &pictures->yoghurtStyle,
                                               &pictures->chutneyStyle};
            // Each style lists all three looks and switches on just its own. The yoghurt style,
            // for example, sets normal off, yoghurt on and chutney off, so applying a style also
            // clears the look shown before.
            for (int s = 0; s < 3; ++s)
                for (int n = 0; n < 3; ++n) styles[s]->items.push_back({looks[n], n == s});
            (std::string(where) == "on" ? ball->onPlateItem : ball->offPlateItem) = pictures;
        }
        prefabs.push_back(prefab);
        Orlenta::PrefabPool::Create(prefab, name);
        poolNames.push_back(name);
    }

    // Gives null if the pool hands out nothing or something that is not a crisp ball.
    CrispBall* LayOutBall() {
        return dynamic_cast<CrispBall*>(pools->Get(IngredientIDMap::CrispBall, plateAt));
    }
    // The plate's position, where sauces are dropped and the ball is picked up.
    Vec2 BallAt() const { return {-4, 0}; }

    // "on:yoghurt" - the shown picture and its shown look.
    static std::string Look(const CrispBall* ball) {
        // Names the first active picture together with all of its active looks. Two looks shown at
        // once would read as "on:normalyoghurt" and fail the comparison.
        for (const CrispBallItem* item : {ball->onPlateItem.Get(), ball->offPlateItem.Get()}) {
            if (!item->GetNode()->ActiveSelf()) continue;
            std::string shown = item->GetNode()->Name() + ":";
            for (size_t i = 0; i < item->GetNode()->ChildCount(); ++i)
                if (item->GetNode()->Child(i)->ActiveSelf()) shown += item->GetNode()->Child(i)->Name();
            return shown;
        }
        return "none";
    }

    // A sauce from its bowl dropped on the ball, as a finger does it.
    void Dress(Vec2 bowl) { DragTo(bowl, BallAt()); }

    // Counts the taken places through the machine's own capacity and free count.
    int Products() const { return machine->placeCapacity - machine->GetFreePlaceCount(); }
    // Runs for one work time at 60 frames per second, plus five frames of margin for the product
    // to appear.
    void Work() { Frames(static_cast<int>(machine->workTime * 60) + 5); }

    IceCreamEquipment* machine = nullptr;
    Node* plate = nullptr;
    Node* plateAt = nullptr;
};

TEST_F(CrispBallTest, ASauceMakesTheBallItsDishAndAddsItsPrice) {
    struct Case {
        const char* name;
        std::vector<Vec2> bowls;  // the sauces dropped on it, in order
        int foodId;
        int price;
        const char* look;
    };
    const Vec2 yoghurt{4, 0}, chutney{4, -3};
    // The sauce changes the dish id as well as the price. In the last case yoghurt is dropped on a
    // ball that already has chutney: the ball stays dish 1005 at 30 + 20 = 50 and its look does
    // not change.
    const Case cases[] = {
        {"undressed", {}, 1001004, kBallPrice, "on:normal"},
        {"yoghurt", {yoghurt}, 1004, kBallPrice + kYoghurtPrice, "on:yoghurt"},
        {"chutney", {chutney}, 1005, kBallPrice + kChutneyPrice, "on:chutney"},
        {"a second sauce is refused", {chutney, yoghurt}, 1005, kBallPrice + kChutneyPrice, "on:chutney"},
    };
    StartAt(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrispBall* ball = LayOutBall();
        ASSERT_NE(ball, nullptr);
        for (Vec2 bowl : c.bowls) Dress(bowl);
        EXPECT_EQ(ball->GetFoodId(), c.foodId);
        EXPECT_EQ(ball->CalculatePrice(), c.price);
        EXPECT_EQ(Look(ball), c.look);
        EXPECT_EQ(ball->GetNode()->Parent(), plateAt) << "it stays on its plate";
        // No sauce is left anywhere: used up on the ball or gone back to its pool.
        EXPECT_EQ(scene->FindComponent<Chaatara::Game::Sauce>(false), nullptr);
        EXPECT_TRUE(ErrorLines().empty());
        // Clears the plate for the next case. The pool may hand the same ball out again, so this
        // also relies on recycling to take the sauce off.
        pools->Recycle(ball);
    }
}

TEST_F(CrispBallTest, TheFingerCarriesTheHeldLookAtWorldScaleOneAndADropOnNothingPutsItBack) {
    StartAt(1);
    CrispBall* ball = LayOutBall();
    Dress({4, -3});
    Down(0, BallAt());
    Frames(1);
    // Nothing lies at (0, -4) to accept the ball, so letting go there must send it back.
    Move(0, {0, -4});
    Frames(1);
    EXPECT_EQ(Look(ball), "off:chutney");
    // The ball is still under the plate with its scale of 0.5, so a world scale of 1 needs a local
    // scale of 1 / 0.5 = 2. Back on the plate the local scale is 1 again.
    EXPECT_FLOAT_EQ(ball->GetNode()->LossyScale().x, 1.0f);
    EXPECT_FLOAT_EQ(ball->GetNode()->LocalScale().x, 2.0f);
    Up(0, {0, -4});
    Frames(1);
    EXPECT_EQ(Look(ball), "on:chutney");
    EXPECT_EQ(ball->GetNode()->Parent(), plateAt);
    EXPECT_FLOAT_EQ(ball->GetNode()->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(ball->GetNode()->Position().x, -4.0f);
    // Recycled and laid out again, it is an undressed ball.
    pools->Recycle(ball);
    // The ball was recycled with chutney on it, so traces of the sauce would show here as dish
    // 1005 or the chutney look.
    CrispBall* again = LayOutBall();
    EXPECT_EQ(again->GetFoodId(), 1001004);
    EXPECT_EQ(Look(again), "on:normal");
}

// Level 2 works by tap and has two product places, level 3 works by itself
// and has three.
class IceCreamMachineTest : public CrispBallTest, public ::testing::WithParamInterface<int> {};

// The level doubles as the number of places, since levels 2 and 3 have two and three of them. The
// machine is filled to the last place, shown to stop, and then set going again by freeing one
// place.
TEST_P(IceCreamMachineTest, FillsItsProductPlacesAndThenStops) {
    const int level = GetParam();
    const bool byTap = level == 2;
    StartAt(level);
    ASSERT_EQ(machine->placeCapacity, level);
    EXPECT_EQ(machine->CanClick(), byTap);
    for (int made = 1; made <= level; ++made) {
        if (byTap) Tap({0, 3});
        EXPECT_TRUE(machine->IsBusy());
        Work();
        EXPECT_EQ(Products(), made);
        // After a product the tapped machine waits for the next tap. The automatic one goes
        // straight on while a place is free: at level 3 it is busy after the first and second
        // product and idle after the third.
        EXPECT_EQ(machine->IsBusy(), !byTap && made < level);
    }
    EXPECT_FALSE(machine->CanClick());
    // A tap on a full machine and another work time must have no effect.
    Tap({0, 3});
    Work();
    EXPECT_FALSE(machine->IsBusy()) << "every place is taken";
    // Counts the products logged since the start, so one made without a place to hold it would
    // show up here.
    EXPECT_EQ(Find("output ingredient:100010").size(), static_cast<size_t>(level));
    // An ice cream taken from its place frees it: the machine works again.
    Node* first = machine->placeFoodTransList[0]->Child(0);
    // Recycling moves the ice cream off its place, and the machine finds that place free with no
    // further call.
    pools->Recycle(first->GetComponent<Chaatara::Game::Ingredient>());
    if (byTap) {
        EXPECT_TRUE(machine->CanClick());
        Tap({0, 3});
    }
    // The automatic machine gets no tap, so it needs a frame to notice the free place and begin.
    Frames(1);
    EXPECT_TRUE(machine->IsBusy());
    Work();
    EXPECT_EQ(Products(), level);
    EXPECT_TRUE(ErrorLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, IceCreamMachineTest, ::testing::Values(2, 3));

TEST_F(CrispBallTest, AnIceCreamGoesOntoTheTrayOnceAndAddsItsPrice) {
    // At level 3 the machine works by itself, so this test needs no taps to get ice cream.
    StartAt(3);
    Node* n = Box("tray", {-4, -5}, {2, 2});
    auto* tray = n->AddComponent<Chaatara::Game::Tray>();
    tray->id = 1;
    // Lets the tray start before something is dropped on it.
    Frames(1);
    Work();
    Node* iceCream = machine->placeFoodTransList[0]->Child(0);
    ASSERT_NE(iceCream, nullptr);
    DragTo({3, 6}, {-4, -5});
    EXPECT_EQ(tray->receiveIngredientIds, std::vector<int32_t>{kIceCream});
    EXPECT_EQ(tray->GetFoodId(), 0) << "an ice cream alone is no dish";
    // Gives the machine time to fill its first place again, so that the second drag has an ice
    // cream to pick up.
    Work();
    DragTo({3, 6}, {-4, -5});
    EXPECT_EQ(tray->receiveIngredientIds.size(), 1u) << "a second ice cream is refused";
    // This also proves that the second drag had something to carry. With an empty first place the
    // tray would hold one ice cream as well, but the count here would be 0.
    EXPECT_EQ(machine->placeFoodTransList[0]->ChildCount(), 1u) << "and goes back to its place";
    for (int id : {IngredientIDMap::VegetableCurry, IngredientIDMap::Pancake})
        EXPECT_TRUE(tray->Receive(pools->Get(id, Box("hand", {6, -6}))->GetNode()));
    // The vegetable curry makes it dish 1001, and the ice cream and pancake do not change that.
    // The price counts all three: 40 + 10 + 4 = 54.
    EXPECT_EQ(tray->GetFoodId(), 1001);
    EXPECT_EQ(tray->CalculatePrice(), kIceCreamPrice + kCurryPrice + kPancakePrice);
}

// Each Add shows the next segment and hides the one before, so the picture displays the current
// step and not a growing row. With three segments the item is full after the third Add, and Reset
// hides them all and sets the count back to 0.
TEST_F(CrispBallTest, SauceSegmentsShowOneAtATimeUpToTheNeededCount) {
    StartAt(1);
    auto* sauce = Node::Create("sauce")->AddComponent<Chaatara::Game::SauceItem>();
    for (int i = 0; i < 3; ++i) sauce->sauceSegList.emplace_back(Node::Create("seg", sauce->GetNode()));
    sauce->Init();
    // Writes one digit per segment, so "010" means that only the middle one is visible.
    auto shown = [&] {
        std::string out;
        for (auto& seg : sauce->sauceSegList) out += seg->ActiveSelf() ? '1' : '0';
        return out;
    };
    EXPECT_EQ(shown(), "000");
    for (const char* expected : {"100", "010", "001"}) {
        // Asked before each Add, so the item must not call itself full after one or two.
        EXPECT_FALSE(sauce->IsFull());
        sauce->Add();
        EXPECT_EQ(shown(), expected);
    }
    EXPECT_TRUE(sauce->IsFull());
    sauce->Reset();
    EXPECT_EQ(shown(), "000");
    EXPECT_EQ(sauce->GetCount(), 0);
}

}  // namespace
