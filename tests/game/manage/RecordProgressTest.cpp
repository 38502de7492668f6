// The record's management and achievement shares follow level-ups, claims and
// record resets.
#include "game/manage/RecordProgress.h"

#include <gtest/gtest.h>

#include "ManageTestSupport.h"
#include "game/data/RecordManager.h"
#include "game/manage/ManageSupport.h"

namespace {

using Chaatara::Manage::RecordProgress;
using managetest::ManageFixture;
using Orlenta::GameEvent;
using Orlenta::GameEventType;

// Paid levels gainable in the fixture's tables: ingredient 2001 2→5 (4; its
// first level is free), 2002 none; decorations 3001 2→3 (2), 3002..3009
// none (free levels, or no price); equipment 4001 1→2 (1). Three achievements.
constexpr float kGainable = 7.0f;

class RecordProgressTest : public ::testing::Test, public ManageFixture {
public:
    ~RecordProgressTest() {
        GameEvent::Instance()->RemoveListener(GameEventType::RecordUpadte,
                                              Orlenta::ListenerKey::Tagged(this, 1));
        RecordProgress::Instance()->Dispose();
        RecordManager::Instance()->Dispose();
    }
    void StartAll() {
        Start();
        RecordManager::Instance()->Init();
        GameEvent::Instance()->AddListener<>(GameEventType::RecordUpadte,
                                             Orlenta::ListenerKey::Tagged(this, 1),
                                             std::function<void()>([this] { ++recordUpdates; }));
        RecordProgress::Instance()->Init();
    }
    ::RecordData& Record() const { return *RecordManager::Instance()->RecordData(); }
    int recordUpdates = 0;
};

TEST_F(RecordProgressTest, SharesFollowLevelUpsClaimsAndResets) {
    StartAll();
    ASSERT_NE(RecordManager::Instance()->RecordData(), nullptr);
    EXPECT_FLOAT_EQ(Record().manageprogress(), 0.0f);
    EXPECT_FLOAT_EQ(Record().achievemetnprogress(), 0.0f);

    // Free levels are no progress: the ingredient's first level (it came by
    // itself, its station being there) and a free decoration level.
    EXPECT_EQ(Manage()->GetIngredientLevel(2001), 1);
    Manage()->AroundingsLevelUp(3002);
    EXPECT_EQ(Manage()->GetAroundingsLevel(3002), 1);
    EXPECT_FLOAT_EQ(Record().manageprogress(), 0.0f);
    // Paid levels are.
    Manage()->IngredientLevelUp(2001);
    EXPECT_FLOAT_EQ(Record().manageprogress(), 1 / kGainable);
    Manage()->EquipmentLevelUp(4001);
    EXPECT_FLOAT_EQ(Record().manageprogress(), 2 / kGainable);
    const int updatesAfterLevels = recordUpdates;
    EXPECT_GE(updatesAfterLevels, 2);

    // A claimed achievement counts; one waiting for its reward does not.
    Tasks()->GetTask(3001)->set_status(::TaskItemData::WaitReward);
    Tasks()->GetTask(3002)->set_status(::TaskItemData::WaitReward);
    Tasks()->GetTaskReward(3001);
    EXPECT_FLOAT_EQ(Record().achievemetnprogress(), 1 / 3.0f);
    EXPECT_GT(recordUpdates, updatesAfterLevels);

    // A reset of the record clears the day figures, not what was bought.
    Record().set_totalcustomer(12);
    RecordManager::Instance()->ResetRecord();
    EXPECT_EQ(Record().totalcustomer(), 0);
    EXPECT_FLOAT_EQ(Record().manageprogress(), 2 / kGainable);
    EXPECT_FLOAT_EQ(Record().achievemetnprogress(), 1 / 3.0f);
}

TEST_F(RecordProgressTest, PureSharesOverEdgeLadders) {
    Start();
    const auto tables = Chaatara::Manage::CurrentTables();
    ASSERT_NE(tables, nullptr);
    ::ManageData data = Chaatara::Manage::ManageManager::CreateNewManageData();
    EXPECT_FLOAT_EQ(RecordProgress::ManageProgressOf(data, *tables), 0.0f);
    // Free levels alone are no share.
    (*data.mutable_ingredients())[2001].set_level(1);
    for (int id = 3002; id <= 3009; ++id) (*data.mutable_aroundings())[id].set_level(id == 3009 ? 2 : 1);
    EXPECT_FLOAT_EQ(RecordProgress::ManageProgressOf(data, *tables), 0.0f);
    // Everything at the top; levels past the top and a missing row do not
    // push the share beyond what exists.
    (*data.mutable_ingredients())[2001].set_level(99);
    (*data.mutable_equipments())[4001].set_level(2);
    data.mutable_aroundings()->erase(3001);
    EXPECT_FLOAT_EQ(RecordProgress::ManageProgressOf(data, *tables), 5 / kGainable);

    EXPECT_FLOAT_EQ(RecordProgress::AchievementProgressOf({}), 0.0f);
    ::TaskItemData done, waiting;
    done.set_status(::TaskItemData::Compeleted);
    waiting.set_status(::TaskItemData::WaitReward);
    EXPECT_FLOAT_EQ(RecordProgress::AchievementProgressOf({&done, &waiting, &waiting, &done}), 0.5f);
}

}  // namespace
