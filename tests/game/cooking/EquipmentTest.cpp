/*
 * Checks how saved levels drive the kitchen: the values equipment loads, the progress the manager
 * reports, the places that output may fill, and the looks that skins show. The equipment tests
 * write a level into the save with SetLevel, put a Counted on the manager's list with Add, then
 * call Init and read the results. The level has to be set before Init for the loaded values to
 * match it, while the progress count follows the save without another Init. The skin test needs no
 * equipment in the list: its skins start with the next frame and look up their level by kind and
 * id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitchenTestSupport.h"
#include "game/cooking/Equipment.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/Skin.h"

namespace {

using Chaatara::Game::CookEquipment;
using Chaatara::Game::EquipmentItem;
using engine::Node;

// A cooking equipment that counts its starts.
class Counted : public CookEquipment {
public:
    // Raised before the base Init runs, so a start counts even when the base finds no row and only
    // logs an error.
    int inits = 0;
    void Init() override {
        ++inits;
        CookEquipment::Init();
    }
};

class EquipmentTest : public ::testing::Test, public kitchentest::KitchenFixture {
protected:
    void SetUp() override { StartKitchen(); }

    // The id goes both into the component and into its list entry, and the two must agree. Nothing
    // is started here; the test calls Init once the levels and places are ready.
    Counted* Add(int id) {
        auto* e = Node::Create("e" + std::to_string(id))->AddComponent<Counted>();
        e->equipmentId = id;
        equipment->equipmentList.push_back({id, e});
        return e;
    }
    // Writes straight to the save data, so the id must already have an entry there. It does not
    // restart equipment that is already running.
    void SetLevel(int id, int level) { Manage()->GetEquipmentData(id)->set_level(level); }
};

TEST_F(EquipmentTest, EachLevelReadsItsOwnEntryAndALevelPastTheLadderReadsTheTop) {
    struct Case {
        int level;
        float workTime;
        int capacity, placeCapacity;
        bool isAuto;
        bool error;
    };
    // Level 2 has a smaller capacity than its neighbours, 2 against 5, so reading the wrong entry
    // shows up. Level 7 lies past the last entry and must give the same numbers as level 3, plus
    // one error line.
    const Case cases[] = {
        {1, 1, 5, 1, false, false},
        {2, 2, 2, 2, false, false},
        {3, 3, 5, 3, true, false},
        {7, 3, 5, 3, true, true},
    };
    for (const Case& c : cases) {
        SetLevel(1011, c.level);
        lines.clear();
        auto* e = Add(1011);
        equipment->Init();
        EXPECT_EQ(e->equipmentLevel, c.level);
        EXPECT_EQ(e->inputIds, (std::vector<int32_t>{kitchentest::IngredientIDMap::RawRice}));
        EXPECT_EQ(e->outputId, kitchentest::IngredientIDMap::Rice);
        EXPECT_FLOAT_EQ(e->workTime, c.workTime) << "level " << c.level;
        EXPECT_EQ(e->capacity, c.capacity) << "level " << c.level;
        EXPECT_EQ(e->placeCapacity, c.placeCapacity) << "level " << c.level;
        EXPECT_EQ(e->isAuto, c.isAuto) << "level " << c.level;
        const auto errors = ErrorLines();
        if (c.error)
            EXPECT_EQ(errors, (std::vector<std::string>{"Equipment id : 1011 don't have level:7"}));
        else
            EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(e->CanAuto(), c.isAuto);
        // Each round adds a new component for the same id, so the old entry leaves the list before
        // its node is destroyed; otherwise the next Init would meet two entries for 1011.
        equipment->equipmentList.clear();
        engine::Destroy(e->GetNode());
    }
    auto* unknown = Add(5555);
    lines.clear();
    // Called on the equipment itself, not through the manager, so the error comes from its own
    // Init.
    unknown->Init();
    EXPECT_EQ(ErrorLines(), (std::vector<std::string>{"Can't find equipment id : 5555"}));
}

TEST_F(EquipmentTest, UpgradeProgressCountsTheLevelsBoughtOfAllThatCanBeGained) {
    Counted* cooker = Add(1011);
    Counted* tea = Add(1006);
    Counted* masala = Add(1002);
    Add(5555);  // no row: not counted
    equipment->Init();
    // Equipment 1011 climbs from level 1 to 3 and so has two levels to gain; the other two pieces
    // share the remaining four.
    EXPECT_EQ(equipment->MaxUnlockNum(), 6);
    EXPECT_EQ(equipment->GetEquipmentUnlockNum(), 0);
    EXPECT_FLOAT_EQ(equipment->GetUnlockRatio(), 0.0f);
    // The first level counts as nothing bought, so raising one piece to level 2 gives 1 of 6. The
    // count changes without a new Init, and the three starts below show that no equipment was
    // restarted.
    SetLevel(1006, 2);
    EXPECT_EQ(equipment->GetEquipmentUnlockNum(), 1);
    EXPECT_FLOAT_EQ(equipment->GetUnlockRatio(), 1.0f / 6.0f);
    EXPECT_EQ(cooker->inits + tea->inits + masala->inits, 3);

    // Locked equipment stays hidden and never starts.
    SetLevel(1002, 0);
    equipment->Init();
    EXPECT_FALSE(masala->GetNode()->ActiveSelf());
    // The single start is left over from the first Init, when this piece was still unlocked.
    EXPECT_EQ(masala->inits, 1);
    EXPECT_TRUE(cooker->GetNode()->ActiveSelf());

    // Nothing to gain: no ratio to divide.
    equipment->equipmentList.clear();
    // Init on an empty list brings the total back to 0, and the ratio must then be 0, not the
    // result of 0 / 0. The cooker's node still exists, but lookups go through the list and no
    // longer find it.
    equipment->Init();
    EXPECT_EQ(equipment->MaxUnlockNum(), 0);
    EXPECT_FLOAT_EQ(equipment->GetUnlockRatio(), 0.0f);
    Chaatara::Game::Equipment* found = nullptr;
    EXPECT_FALSE(equipment->TryGetEquipment(1011, found));
}

TEST_F(EquipmentTest, OutputFillsTheFirstFreePlaceOfThoseInUse) {
    SetLevel(1011, 2);  // two places in use
    Counted* cooker = Add(1011);
    for (int i = 0; i < 3; ++i)
        cooker->placeFoodTransList.emplace_back(Node::Create("place", cooker->GetNode()));
    equipment->Init();
    // Three places exist but level 2 allows two, so the level sets the limit here, not the length
    // of the list.
    EXPECT_EQ(cooker->GetFreePlaceCount(), 2);
    cooker->Output();
    cooker->Output();
    EXPECT_EQ(cooker->placeFoodTransList[0]->ChildCount(), 1u);
    EXPECT_EQ(cooker->placeFoodTransList[1]->ChildCount(), 1u);
    EXPECT_EQ(Find("output ingredient:100004").size(), 2u);
    // Cleared so that the empty log below proves the refused third output reports nothing.
    lines.clear();
    cooker->Output();
    EXPECT_EQ(cooker->placeFoodTransList[2]->ChildCount(), 0u) << "the third place is not in use at level 2";
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(cooker->HaveFreePlace());
    const cfg::game::EquipmentLevelInfo* level = nullptr;
    ASSERT_TRUE(equipment->TryGetEquipmentCurLevelInfo(1011, level));
    EXPECT_EQ(level->SpritePath, "eq_1011_2");
}

TEST_F(EquipmentTest, SkinsShowTheLookOfTheCurrentLevel) {
    using Chaatara::Game::SkinType;
    SetLevel(1011, 2);
    auto* looks = Node::Create("looks")->AddComponent<Chaatara::Game::FoodGoSkin>();
    looks->skinType = SkinType::Equipment;
    looks->id = 1011;
    for (int level = 1; level <= 3; ++level)
        looks->items.push_back({level, Node::Create("l" + std::to_string(level), looks->GetNode())});
    // A locked ingredient's picture is the one of its first level.
    Node* curry = Node::Create("curry");
    auto* renderer = curry->AddComponent<engine::SpriteRenderer>();
    auto* sprite = curry->AddComponent<Chaatara::Game::FoodSpriteSkin>();
    sprite->skinType = SkinType::Ingredient;
    sprite->id = kitchentest::IngredientIDMap::MeatCurry;
    sprite->spriteRenderer = renderer;
    sprite->initType = Chaatara::Game::SpriteSkinInitType::Item;
    // Level 2 is listed first on purpose: a skin that simply took the first item would show
    // curry_l2. The level itself still reads 0, and only the choice of picture falls back to level
    // 1.
    sprite->items = {{2, "atlas", "curry_l2"}, {1, "atlas", "curry_l1"}};
    Frames(1);  // the skins start
    std::vector<bool> shown;
    for (auto& item : looks->items) shown.push_back(item.SkinGo->ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(renderer->spriteName, "curry_l1");
    EXPECT_EQ(sprite->GetLevel(), 0);
}

}  // namespace
