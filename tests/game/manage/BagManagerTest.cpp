/*
 * Checks how props are added, capped, removed and used, and how consume and drop groups change the
 * same bag. After Start, a test sets counts, calls a manager and compares the resulting count, the
 * raised events and the logged errors. Tests that loop over cases share one started bag, so each
 * case first sets its own counts, and those that look at events clear the recorded ones before
 * acting. The expected numbers rest on the fixture's tables and save, where coins start at 100 and
 * are capped at 1000, and diamonds start at 5 without a cap.
 */
#include "game/manage/BagManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ManageTestSupport.h"
#include "game/data/GameConstant.h"
#include "game/manage/ManageSupport.h"

namespace {

using managetest::Raised;
using Orlenta::GameEvent;
using Orlenta::GameEventType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kCoin = GameConstant::Prop::CoinID;
constexpr int32_t kDiamond = GameConstant::Prop::DiamondID;

class BagManagerTest : public ::testing::Test, public managetest::ManageFixture {};

// Other tests here spell the ids out, for example 1001 inside an expected log line, so a changed
// constant should fail here first.
TEST_F(BagManagerTest, ThePropIdsAreThoseOfTheTables) {
    EXPECT_EQ(GameConstant::Prop::CoinID, 1001);
    EXPECT_EQ(GameConstant::Prop::DiamondID, 1002);
    EXPECT_EQ(GameConstant::Prop::EnergyID, 1003);
}

TEST_F(BagManagerTest, AddStaysWithinZeroAndTheCapAndReportsWhatChanged) {
    struct Case {
        const char* name;
        int32_t id, start, add, count;
        // The event carries the change, not the amount asked for: 990 coins plus 50 stop at 1000
        // and raise 10. A capped prop already at its cap raises nothing, while an uncapped one
        // already at the int32 maximum still raises 0.
        std::optional<int32_t> raised;  // the GetProp amount, none when nothing is raised
    } cases[] = {
        {"plain add", kCoin, 100, 50, 150, 50},
        {"passes the cap: only the part added", kCoin, 990, 50, 1000, 10},
        {"already at the cap: nothing", kCoin, 1000, 5, 1000, std::nullopt},
        {"zero is still told", kCoin, 100, 0, 100, 0},
        {"no cap: up to int32 max", kDiamond, kMax - 100, 1000, kMax, 100},
        {"no cap: a sum past 32 bits", kDiamond, kMax, kMax, kMax, 0},
        {"a negative amount never goes below 0", kCoin, 100, -500, 0, -100},
        {"a negative amount past 32 bits", kDiamond, 5, std::numeric_limits<int32_t>::min(), 0, -5},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting the count raises no event and is not limited by the previous case, so it serves
        // as a clean starting point.
        Bag()->SetPropCount(c.id, c.start);
        events.clear();
        Bag()->AddProp(c.id, c.add);
        EXPECT_EQ(Bag()->GetPropCount(c.id), c.count);
        if (c.raised)
            EXPECT_THAT(Of(GameEventType::GetProp),
                        ElementsAre(Raised{GameEventType::GetProp, c.id, *c.raised}));
        else
            EXPECT_THAT(Of(GameEventType::GetProp), IsEmpty());
    }
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(BagManagerTest, AddChangesTheSaveLogsThePropAndCountsTheRecordInMemoryOnly) {
    // Seeds the saved record with 7 so that the loaded value can be told apart from what is added
    // later.
    Start([](::GameData& g) { (*g.mutable_bagdata()->mutable_proprecords())[kCoin] = 7; });
    EXPECT_EQ(Bag()->GetPropRecordCount(kCoin), 7);
    Bag()->AddProp(kCoin, 30);
    Bag()->AddProp(kCoin, 2000);  // capped: 870 added
    EXPECT_EQ(Save()->bagdata().props().at(kCoin).count(), 1000);
    // The record grows by what was really added: 30 takes the coins from 100 to 130, then only 870
    // of the 2000 fit below the cap, giving 907.
    EXPECT_EQ(Bag()->GetPropRecordCount(kCoin), 7 + 30 + 870);
    // The saved record still holds 7 because the running count is kept apart from the save,
    // whereas the prop count above is changed in the save at once.
    EXPECT_EQ(Save()->bagdata().proprecords().at(kCoin), 7);
    EXPECT_EQ(Bag()->GetPropRecordCount(9999), 0);
    // The logged count is the new total, 100 + 30, not the amount added.
    EXPECT_GE(IndexOf("===添加道具=== \n{\"id\":1001,\"count\":130}"), 0);
}

TEST_F(BagManagerTest, RemoveAndUseTakeOnlyWhatIsThereAndRefuseNegativeCounts) {
    struct Case {
        const char* name;
        bool use;  // UseProp, else RemoveProp
        int32_t start, count;
        // The two calls answer differently. RemoveProp takes what it can, so 500 out of 100 gives
        // 100; UseProp takes the full count or nothing.
        int32_t result;  // RemoveProp: amount taken; UseProp: 1 for true
        int32_t left;
        bool raised, error;
    } cases[] = {
        {"remove part", false, 100, 30, 30, 70, false, false},
        {"remove more than held", false, 100, 500, 100, 0, false, false},
        {"remove from nothing", false, 0, 5, 0, 0, false, false},
        {"remove negative", false, 100, -5, 0, 100, false, true},
        {"use all", true, 100, 100, 1, 0, true, false},
        {"use more than held", true, 100, 101, 0, 100, false, false},
        {"use negative", true, 100, -1, 0, 100, false, true},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bag()->SetPropCount(kCoin, c.start);
        events.clear();
        lines.clear();
        // Turns the bool of UseProp into 1 or 0 so that both calls can share one result column.
        const int32_t result =
            c.use ? int32_t{Bag()->UseProp(kCoin, c.count)} : Bag()->RemoveProp(kCoin, c.count);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(Bag()->GetPropCount(kCoin), c.left);
        // Only a successful UseProp raises an event. In the other cases the whole event list must
        // be empty, so RemoveProp tells nobody even when it takes something.
        if (c.raised)
            EXPECT_THAT(Of(GameEventType::UseProp),
                        ElementsAre(Raised{GameEventType::UseProp, kCoin, c.count}));
        else
            EXPECT_THAT(events, IsEmpty());
        EXPECT_EQ(Errors().size(), c.error ? 1u : 0u);
        // A refused negative count is named in the message, for example 【-5】.
        if (c.error) {
            EXPECT_THAT(Errors()[0], HasSubstr("【" + std::to_string(c.count) + "】"));
        }
    }
}

TEST_F(BagManagerTest, UnknownPropsLogTheBagErrorAndChangeNothing) {
    Start();
    EXPECT_EQ(Bag()->GetProp(9999), nullptr);
    EXPECT_EQ(Bag()->GetPropCount(9999), 0);
    Bag()->AddProp(9999, 5);
    EXPECT_EQ(Bag()->RemoveProp(9999, 5), 0);
    // Asking for 0 of an unknown prop still fails; the prop must exist before the count matters.
    EXPECT_FALSE(Bag()->UseProp(9999, 0));
    EXPECT_THAT(events, IsEmpty());
    // One error for each of the five calls above, so no call logs twice or stays silent.
    EXPECT_THAT(Errors(),
                ElementsAre("获取道具失败 ---> 不存在道具【9999】", "获取道具失败 ---> 不存在道具【9999】",
                            "获取道具失败 ---> 不存在道具【9999】", "获取道具失败 ---> 不存在道具【9999】",
                            "获取道具失败 ---> 不存在道具【9999】"));
}

TEST_F(BagManagerTest, APropOfTheSaveWithoutATableRowIsNeitherAddedNorSpent) {
    // Puts 8 of prop 1004 straight into the save, so the bag holds a prop that has no row in the
    // tables.
    Start([](::GameData& g) {
        auto& p = (*g.mutable_bagdata()->mutable_props())[1004];
        p.set_id(1004);
        p.set_count(8);
    });
    Bag()->AddProp(1004, 5);
    EXPECT_EQ(Bag()->RemoveProp(1004, 5), 0);
    EXPECT_FALSE(Bag()->UseProp(1004, 5));
    // Setting the count is refused as well, which leaves the saved 8 untouched.
    Bag()->SetPropCount(1004, 1);
    EXPECT_EQ(Bag()->GetPropCount(1004), 8);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(BagManagerTest, SetKeepsTheCountWithinZeroAndTheCapWithoutTellingAnyone) {
    Start();
    struct Case {
        int32_t id, set, count;
    } cases[] = {{kCoin, 5000, 1000}, {kCoin, -3, 0}, {kCoin, 42, 42}, {kDiamond, kMax, kMax}};
    for (const Case& c : cases) {
        Bag()->SetPropCount(c.id, c.set);
        EXPECT_EQ(Bag()->GetPropCount(c.id), c.count) << c.id << " " << c.set;
    }
    EXPECT_THAT(events, IsEmpty());
    // No log line mentions a prop at all, so setting a count also skips the line that AddProp
    // writes.
    EXPECT_EQ(IndexOf("道具"), -1);
}

// ---- Consume groups

TEST_F(BagManagerTest, AConsumeGroupIsPaidWholeOrNotAtAll) {
    struct Case {
        const char* name;
        int32_t group, coins, diamonds;
        bool paid;
        int32_t coinsAfter, diamondsAfter;
        // This can be 0 for a group that is still refused: group 14 asks for none of a prop the
        // bag does not hold, so no amount is short, yet it cannot be paid.
        int32_t lacking;  // the prop a screen names as missing (0: none)
    } cases[] = {
        {"one item", 10, 100, 5, true, 60, 5, 0},
        {"one prop twice: the sum is compared", 11, 100, 5, false, 100, 5, kCoin},
        {"one prop twice, affordable", 11, 120, 5, true, 0, 5, 0},
        {"second item unaffordable", 12, 100, 5, false, 100, 5, kDiamond},
        {"no items", 13, 100, 5, true, 100, 5, 0},
        {"an item of a prop the bag lacks, for nothing", 14, 100, 5, false, 100, 5, 0},
        {"a negative amount", 16, 100, 5, false, 100, 5, kCoin},
    };
    Start();
    auto* consume = ConsumeManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bag()->SetPropCount(kCoin, c.coins);
        Bag()->SetPropCount(kDiamond, c.diamonds);
        events.clear();
        // LackingProp works on the table row itself, while the two calls below look the group up
        // by its id.
        const cfg::ConsumeGroup* group =
            Chaatara::Manage::CurrentTables()->TbConsumeGroup().GetOrDefault(c.group);
        ASSERT_NE(group, nullptr);
        // The lookup answers 0 for other ids without asking the bag, because GetPropCount logs an
        // error for a prop it does not know.
        EXPECT_EQ(ConsumeManager::LackingProp(*group,
                                              [this](int32_t id) -> int64_t {
                                                  return id == kCoin || id == kDiamond
                                                             ? Bag()->GetPropCount(id)
                                                             : 0;
                                              }),
                  c.lacking);
        // The check comes first and must not spend anything, or the counts after payment would be
        // off. Group 11 needs 120 coins over two items, so 100 is refused and 120 leaves 0.
        EXPECT_EQ(consume->CheckCanConsume(c.group), c.paid);
        EXPECT_EQ(consume->ExcuteConsumeGroup(c.group), c.paid);
        EXPECT_EQ(Bag()->GetPropCount(kCoin), c.coinsAfter);
        EXPECT_EQ(Bag()->GetPropCount(kDiamond), c.diamondsAfter);
        // A refused group must not have paid its first item: group 12 fails on the diamonds and
        // the coins stay at 100.
        if (!c.paid) {
            EXPECT_THAT(events, IsEmpty());
        }
    }
}

TEST_F(BagManagerTest, EachItemOfAPaidGroupRaisesItsOwnUseProp) {
    Start();
    Bag()->SetPropCount(kCoin, 100);
    // Group 17 asks for 30 coins twice. The payments are not merged into one event of 60, and 100
    // coins end at 40.
    ASSERT_TRUE(ConsumeManager::Instance()->ExcuteConsumeGroup(17));
    EXPECT_THAT(Of(GameEventType::UseProp), ElementsAre(Raised{GameEventType::UseProp, kCoin, 30},
                                                        Raised{GameEventType::UseProp, kCoin, 30}));
    EXPECT_EQ(Bag()->GetPropCount(kCoin), 40);
}

TEST_F(BagManagerTest, AnUnknownConsumeGroupIsReportedOnlyWhenPaid) {
    Start();
    // Checking is a quiet question, so an unknown id is simply not payable; only the attempt to
    // pay logs an error.
    EXPECT_FALSE(ConsumeManager::Instance()->CheckCanConsume(999));
    EXPECT_THAT(Errors(), IsEmpty());
    EXPECT_FALSE(ConsumeManager::Instance()->ExcuteConsumeGroup(999));
    EXPECT_THAT(Errors(), ElementsAre("消耗失败 ---> 不存在组【999】"));
}

TEST_F(BagManagerTest, AGroupThatStopsBeingAffordableWhilePaidFailsWithAnError) {
    Start();
    // Exactly enough for both items of 30, so the group passes the check before anything is paid.
    Bag()->SetPropCount(kCoin, 60);
    // Something that spends coins as soon as coins are spent.
    GameEvent::Instance()->AddListener<int32_t, int32_t>(
        GameEventType::UseProp, Orlenta::ListenerKey::Tagged(this, 9),
        std::function<void(int32_t, int32_t)>([this](int32_t, int32_t) { Bag()->RemoveProp(kCoin, 10); }));
    // The first item leaves 30 and the listener takes 10 more, so the second item finds only 20
    // and the group fails midway. RemoveProp raises no UseProp, so the listener does not call
    // itself again.
    EXPECT_FALSE(ConsumeManager::Instance()->ExcuteConsumeGroup(17));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], HasSubstr("消耗失败 ---> 组【17】"));
    // The listener captures this test object, and the event hub is a singleton that may outlive
    // it.
    GameEvent::Instance()->RemoveListener(GameEventType::UseProp, Orlenta::ListenerKey::Tagged(this, 9));
}

// ---- Drop groups

TEST_F(BagManagerTest, ADropGroupAddsEveryItemInOrder) {
    Start();
    DropManager::Instance()->ExcuteDropGroup(1);
    EXPECT_THAT(Of(GameEventType::GetProp), ElementsAre(Raised{GameEventType::GetProp, kCoin, 50},
                                                        Raised{GameEventType::GetProp, kDiamond, 3}));
    EXPECT_EQ(Bag()->GetPropCount(kCoin), 150);
    EXPECT_EQ(Bag()->GetPropCount(kDiamond), 8);
}

TEST_F(BagManagerTest, ADropGroupWithAnUnknownPropAddsTheOthers) {
    Start();
    // The unknown prop is reported but does not stop the group: the diamonds still go from 5 to 7.
    DropManager::Instance()->ExcuteDropGroup(2);
    EXPECT_EQ(Bag()->GetPropCount(kDiamond), 7);
    EXPECT_THAT(Errors(), ElementsAre("获取道具失败 ---> 不存在道具【9999】"));
}

TEST_F(BagManagerTest, AnUnknownDropGroupIsReported) {
    Start();
    DropManager::Instance()->ExcuteDropGroup(77);
    // The scaled form reports an unknown group in the same way, hence two equal errors.
    DropManager::Instance()->ExcuteDropGroup(77, 2.0f);
    EXPECT_THAT(Errors(), ElementsAre("掉落失败 ---> 不存在组【77】", "掉落失败 ---> 不存在组【77】"));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(BagManagerTest, AScaledDropRoundsUpAndNeverTakesAway) {
    struct Case {
        float ratio;
        // The unscaled amount is 3, and a fraction is rounded up: 0.5 gives 1.5 and adds 2, 2.5
        // gives 7.5 and adds 8, 0.1 gives 0.3 and adds 1. Zero, negative and NaN ratios add
        // nothing.
        int32_t added;
    } cases[] = {{0.5f, 2}, {1.0f, 3}, {2.5f, 8}, {0.1f, 1}, {0.0f, 0}, {-1.0f, 0}, {std::nanf(""), 0}};
    Start();
    for (const Case& c : cases) {
        // Back to 5 each time, so the cases do not build on each other.
        Bag()->SetPropCount(kDiamond, 5);
        DropManager::Instance()->ExcuteDropGroup(3, c.ratio);
        EXPECT_EQ(Bag()->GetPropCount(kDiamond), 5 + c.added) << c.ratio;
    }
}

}  // namespace
