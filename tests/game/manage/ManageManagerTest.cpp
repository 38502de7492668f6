/*
 * Runs upgrades of ingredients, equipment and surroundings on a started save and checks the level,
 * the coins, the written parameters and the events that follow. Tests call Start before they use
 * the manager, because its records live inside the save and are edited in place. The fixture's
 * setters put a record at a chosen level, then a level-up method takes the price, raises the level
 * and announces it, and for surroundings also writes a level parameter. A refused level-up leaves
 * the level alone and raises no level-up event. Events and errors pile up during a test, so a
 * check sees everything recorded since the start or the last clearing.
 */
#include "game/manage/ManageManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <google/protobuf/util/message_differencer.h>

#include "ManageTestSupport.h"

namespace {

using managetest::Raised;
using Orlenta::GameEventType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The prop id of the currency that the level-up prices in these tests are paid in.
constexpr int32_t kCoin = 1001;

// The setters write the level straight into the record: nothing is paid, no parameter is refreshed
// and no event is raised. They dereference the looked-up record, so the id must exist in the save,
// while the level may lie past the end of the ladder.
class ManageManagerTest : public ::testing::Test, public managetest::ManageFixture {
protected:
    void SetIngredientLevel(int32_t id, int32_t level) { Manage()->GetIngredientData(id)->set_level(level); }
    void SetAroundingsLevel(int32_t id, int32_t level) { Manage()->GetAroundingsData(id)->set_level(level); }
};

TEST_F(ManageManagerTest, NewSavesHoldEveryRowAtItsStartingLevel) {
    Start();
    const ::ManageData made = Chaatara::Manage::ManageManager::CreateNewManageData();
    // A freshly made record still has the ingredient locked at 0; the rise to 1 seen below happens
    // during Start.
    EXPECT_EQ(made.ingredients().at(2001).level(), 0);
    const ::ManageData& m = Save()->managedata();
    ASSERT_EQ(m.ingredients_size(), 2);
    EXPECT_EQ(m.ingredients().at(2001).id(), 2001);
    // Its first level is free and the station that takes it is there: it came by itself.
    EXPECT_EQ(m.ingredients().at(2001).level(), 1);
    EXPECT_EQ(m.ingredients().at(2002).level(), 1);
    ASSERT_EQ(m.equipments_size(), 1);
    EXPECT_EQ(m.equipments().at(4001).level(), 1);
    ASSERT_EQ(m.aroundings_size(), 9);
    EXPECT_EQ(m.aroundings().at(3001).level(), 1);
    // Starting levels do not set their parameters.
    EXPECT_EQ(m.coinautocollect(), 0);
    EXPECT_EQ(m.coinstorageduration(), 0);
    EXPECT_EQ(m.diamondstorageduration(), 0);
    // Surroundings 3001 already stand at level 1, whose value is 4, yet the capacity is still 3:
    // only a level-up or an explicit refresh writes the value.
    EXPECT_EQ(Save()->leveldata().ordercapacity(), 3);  // TbConstant
    EXPECT_EQ(Save()->leveldata().orderinterval(), 0);
    EXPECT_EQ(Save()->leveldata().orderduration(), 0);
    // The managers hold the save's own records.
    EXPECT_EQ(Manage()->ManageData(), Save()->mutable_managedata());
    EXPECT_EQ(LevelManager::Instance()->LevelData(), Save()->mutable_leveldata());
}

// The price belongs to the step being taken: 0 to 1 is free, 1 to 2 costs 40 and 3 to 4 costs 500.
// Holding exactly the price is enough, and one coin less refuses the step without taking anything.
TEST_F(ManageManagerTest, IngredientLevelUpsArePaidThroughConsumeGroups) {
    struct Case {
        const char* name;
        int32_t level, coins;
        int32_t levelAfter, coinsAfter;
        bool raised;
    } cases[] = {
        {"locked, first level free", 0, 100, 1, 100, true},
        {"paid level", 1, 100, 2, 60, true},
        {"unaffordable", 1, 39, 1, 39, false},
        {"500 needed, 499 held", 3, 499, 3, 499, false},
        {"500 needed, 500 held", 3, 500, 4, 0, true},
        {"at the top", 5, 1000, 5, 1000, false},
        {"past the top (saved by a later ladder)", 7, 1000, 7, 1000, false},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetIngredientLevel(2001, c.level);
        Bag()->SetPropCount(kCoin, c.coins);
        // Drops what the previous case raised, so that the exact match below counts this case
        // alone.
        events.clear();
        Manage()->IngredientLevelUp(2001);
        EXPECT_EQ(Manage()->GetIngredientLevel(2001), c.levelAfter);
        EXPECT_EQ(Bag()->GetPropCount(kCoin), c.coinsAfter);
        if (c.raised) {
            EXPECT_THAT(Of(GameEventType::IngredientLevelUp),
                        ElementsAre(Raised{GameEventType::IngredientLevelUp, 2001, 0}));
        } else {
            EXPECT_THAT(Of(GameEventType::IngredientLevelUp), IsEmpty());
            // A refusal must not even announce a use of coins, which shows that no payment was
            // made and then undone.
            EXPECT_THAT(Of(GameEventType::UseProp), IsEmpty());
        }
    }
}

// Level 0 means locked and anything above it unlocked. The ladder of 2001 ends at 5, so 4 is not
// yet the top.
TEST_F(ManageManagerTest, TopLevelAndUnlockFollowTheLadder) {
    Start();
    struct Case {
        int32_t level;
        bool top, unlocked;
    } cases[] = {{0, false, false}, {1, false, true}, {4, false, true}, {5, true, true}};
    for (const Case& c : cases) {
        SetIngredientLevel(2001, c.level);
        EXPECT_EQ(Manage()->CheckIngredientOverMaxLevel(2001), c.top) << c.level;
        EXPECT_EQ(Manage()->IsIngredientUnlock(2001), c.unlocked) << c.level;
    }
    // 2002 came to level 1 during Start, and with a single level that is already its top.
    EXPECT_TRUE(Manage()->CheckIngredientOverMaxLevel(2002));  // one level only
    EXPECT_NE(Manage()->GetIngredientConfig(2001), nullptr);
    EXPECT_EQ(Manage()->GetIngredientConfig(77), nullptr);
}

TEST_F(ManageManagerTest, EquipmentLevelsUpLikeIngredients) {
    Start();
    Bag()->SetPropCount(kCoin, 100);
    EXPECT_TRUE(Manage()->IsEquipmentUnlock(4001));
    EXPECT_FALSE(Manage()->CheckEquipmentOverMaxLevel(4001));
    Manage()->EquipmentLevelUp(4001);
    EXPECT_EQ(Manage()->GetEquipmentLevel(4001), 2);
    EXPECT_EQ(Bag()->GetPropCount(kCoin), 60);
    EXPECT_TRUE(Manage()->CheckEquipmentOverMaxLevel(4001));
    // The second call finds the equipment at its top level 2 and changes nothing, so just one
    // event is expected below.
    Manage()->EquipmentLevelUp(4001);
    EXPECT_EQ(Manage()->GetEquipmentLevel(4001), 2);
    EXPECT_THAT(Of(GameEventType::EquipmentLevelUp),
                ElementsAre(Raised{GameEventType::EquipmentLevelUp, 4001, 0}));
    EXPECT_EQ(Save()->managedata().equipments().at(4001).level(), 2);
    EXPECT_NE(Manage()->GetEquipmentConfig(4001), nullptr);
}

// The level getters fall back to 1 for ingredients and equipment and to 0 for surroundings. The
// unlock checks still answer false, so they cannot rest on that fallback: a level of 1 would count
// as unlocked.
TEST_F(ManageManagerTest, MissingDataIsReportedAndReadsAsTheDefaults) {
    Start();
    EXPECT_EQ(Manage()->GetIngredientLevel(77), 1);
    EXPECT_EQ(Manage()->GetEquipmentLevel(77), 1);
    EXPECT_EQ(Manage()->GetAroundingsLevel(77), 0);
    EXPECT_FALSE(Manage()->IsIngredientUnlock(77));
    EXPECT_FALSE(Manage()->IsEquipmentUnlock(77));
    EXPECT_FALSE(Manage()->IsAroundingsUnlock(77));
    EXPECT_FALSE(Manage()->CheckIngredientOverMaxLevel(77));
    EXPECT_FALSE(Manage()->CheckAroundingsOverMaxLevel(77));
    Manage()->IngredientLevelUp(77);
    Manage()->EquipmentLevelUp(77);
    Manage()->AroundingsLevelUp(77);
    EXPECT_THAT(events, IsEmpty());
    const auto errors = Errors();
    // The first three errors come from the three level getters, in call order. Later calls may add
    // more, so the list is not compared as a whole.
    EXPECT_EQ(errors.front(), "不存在食材数据【77】!");
    EXPECT_EQ(errors[1], "不存在设备数据【77】!");
    EXPECT_EQ(errors[2], "不存在环境数据【77】!");
}

TEST_F(ManageManagerTest, WithoutASaveTheManagersReportAndDoNothing) {
    Start();
    StorageManager::Instance()->DeleteGameData();
    // The two Init calls run in the order of the expected errors. The match is exact, so Start
    // itself must have logged no error.
    LevelManager::Instance()->Init();
    Manage()->Init();
    EXPECT_THAT(Errors(),
                ElementsAre("LevelData 数据不存在！", "初始化经营模块失败 ---> 不存在数据ManageData!"));
    // Without a record this 1 is the fallback for missing data, not a stored level.
    EXPECT_EQ(Manage()->GetIngredientLevel(2001), 1);
    Manage()->AroundingsLevelUp(3001);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ManageManagerTest, SurroundingsClimbFromZeroToTheLastValue) {
    Start();
    Bag()->SetPropCount(kCoin, 1000);
    // A new save has 3001 at level 1, so it is put back to 0 to climb the whole ladder.
    SetAroundingsLevel(3001, 0);
    std::vector<int32_t> capacity;
    for (int i = 0; i < 4; ++i) {
        Manage()->AroundingsLevelUp(3001);
        // Read after each call, because every step must write its own value: 4, 5 and 6 for levels
        // 1 to 3, then 6 again when the last call is refused.
        capacity.push_back(Save()->leveldata().ordercapacity());
    }
    // Four values: levels 0 to 3; the fourth level-up does nothing.
    EXPECT_EQ(Manage()->GetAroundingsLevel(3001), 3);
    EXPECT_TRUE(Manage()->CheckAroundingsOverMaxLevel(3001));
    EXPECT_THAT(capacity, ElementsAre(4, 5, 6, 6));
    // The three steps cost 540 together, leaving 460; the refused fourth call takes nothing.
    EXPECT_EQ(Bag()->GetPropCount(kCoin), 1000 - 40 - 500);
    EXPECT_THAT(Of(GameEventType::AroundingsLevelUp),
                ElementsAre(Raised{GameEventType::AroundingsLevelUp, 3001, 0},
                            Raised{GameEventType::AroundingsLevelUp, 3001, 0},
                            Raised{GameEventType::AroundingsLevelUp, 3001, 0}));
}

TEST_F(ManageManagerTest, AnUnaffordableSurroundingsLevelChangesNothing) {
    Start();
    Bag()->SetPropCount(kCoin, 39);
    SetAroundingsLevel(3001, 1);
    Manage()->AroundingsLevelUp(3001);
    EXPECT_EQ(Manage()->GetAroundingsLevel(3001), 1);
    // Level 2 would have written 5. The capacity keeps its starting 3, so the price is settled
    // before any parameter is touched.
    EXPECT_EQ(Save()->leveldata().ordercapacity(), 3);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ManageManagerTest, EachParameterNameWritesItsField) {
    // Each reader takes the whole save because the parameters are spread over two records, the
    // level data and the management data.
    const std::vector<std::pair<int32_t, std::function<int32_t(const ::GameData&)>>> cases = {
        {3002, [](const ::GameData& g) { return g.leveldata().orderinterval(); }},
        {3003, [](const ::GameData& g) { return g.leveldata().orderduration(); }},
        {3004, [](const ::GameData& g) { return g.managedata().coinautocollect(); }},
        {3005, [](const ::GameData& g) { return g.managedata().coinstorageduration(); }},
        {3006, [](const ::GameData& g) { return g.managedata().diamondstorageduration(); }},
    };
    Start();
    for (const auto& [id, read] : cases) {
        // Checked just before each level-up, so an earlier row that wrote into a later row's field
        // is caught here.
        EXPECT_EQ(read(*Save()), 0) << id;
        Manage()->AroundingsLevelUp(id);
        EXPECT_EQ(Manage()->GetAroundingsLevel(id), 1) << id;
        // The level is the index into the values: the first level-up of 3002 writes 21 and that of
        // 3006 writes 25.
        EXPECT_EQ(read(*Save()), 20 + id - 3001) << id;  // element 1 of Values
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(ManageManagerTest, CDIntervalWritesNothingAndAnUnknownNameIsReported) {
    Start();
    ::GameData expected = *Save();
    Manage()->AroundingsLevelUp(3007);
    EXPECT_THAT(Errors(), IsEmpty());
    // An unknown parameter name does not stop the level-up; it only adds an error.
    Manage()->AroundingsLevelUp(3008);
    EXPECT_THAT(Errors(), ElementsAre("Aroundings不存在等级参数【Bogus】"));
    // Both levels rise and are announced; no parameter changed.
    EXPECT_EQ(Manage()->GetAroundingsLevel(3007), 1);
    EXPECT_EQ(Manage()->GetAroundingsLevel(3008), 1);
    EXPECT_EQ(Of(GameEventType::AroundingsLevelUp).size(), 2u);
    (*expected.mutable_managedata()->mutable_aroundings())[3007].set_level(1);
    (*expected.mutable_managedata()->mutable_aroundings())[3008].set_level(1);
    // Comparing the entire save with the copy taken before the level-ups, changed only in the two
    // levels, catches a stray write to any field.
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*Save(), expected));
}

// The missing price is reported once and the level-up is refused, not treated as free.
TEST_F(ManageManagerTest, ALadderWithoutThePriceOfTheNextLevelIsNotClimbed) {
    Start();
    SetAroundingsLevel(3009, 1);
    Manage()->AroundingsLevelUp(3009);
    EXPECT_EQ(Manage()->GetAroundingsLevel(3009), 1);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(ManageManagerTest, RefreshingAParameterWritesTheCurrentLevelsValue) {
    Start();
    SetAroundingsLevel(3001, 2);
    // The setter left the capacity at 3; the refresh looks up the value of level 2, which is 5,
    // and writes it without payment.
    Manage()->RefreshAroundingLevelParam(3001);
    EXPECT_EQ(Save()->leveldata().ordercapacity(), 5);
    Manage()->RefreshAroundingLevelParam(77);  // silently nothing
    EXPECT_THAT(Errors(), IsEmpty());
}

}  // namespace
