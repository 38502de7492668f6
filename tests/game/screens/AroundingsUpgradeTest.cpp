// The decorations outside show the part of their saved level (the top part
// above it) and follow level-ups; the upgrade window reads its stars, its
// description line and its price from the ladder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../manage/ManageTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/config/Aroundings.h"
#include "game/screens/Aroundings.h"
#include "game/screens/UpgradeWindow.h"

namespace {

using Chaatara::Game::AroundingsItem;
using Chaatara::Game::AroundingsLevelPart;
using Chaatara::Game::AroundingsParent;
using Chaatara::Game::ComLevelDescItem;
using Chaatara::Game::MakeAroundingsUpgradeView;
using Chaatara::Game::UpgradeDescInfo;

// Builds decorations from bare nodes over the tables and save of ManageFixture, so the scene
// components and the description line can be tested without loading scene content.
class AroundingsSceneTest : public ::testing::Test, public managetest::ManageFixture {
public:
    // Tables, save and engine must be up before the scene and its nodes are made.
    void SetUp() override {
        Start();
        eng->Scenes().CreateScene("OutSide");
    }
    // A parent holding decoration 3001 (levels 0 to 3 in the tables) with one part per level.
    AroundingsParent* MakeDecoration(std::vector<engine::Node*>& parts) {
        // The hierarchy is parent, item, parts. The parent component goes on last, when the item
        // and all its parts already exist below it.
        engine::Node* root = engine::Node::Create("Aroundings");
        engine::Node* item = engine::Node::Create("Item", root);
        item->AddComponent<AroundingsItem>()->id = 3001;
        for (int level = 0; level < 4; ++level) {
            engine::Node* part = engine::Node::Create("L" + std::to_string(level), item);
            part->AddComponent<AroundingsLevelPart>()->level = level;
            // Only the level 0 part starts active, so any other picture must come from the
            // components under test.
            part->SetActive(level == 0);
            parts.push_back(part);
        }
        return root->AddComponent<AroundingsParent>();
    }
    // One flag per part in level order, taken from the node's own active state and not that of its
    // parents.
    static std::vector<bool> Shown(const std::vector<engine::Node*>& parts) {
        std::vector<bool> out;
        for (engine::Node* p : parts) out.push_back(p->ActiveSelf());
        return out;
    }
};

TEST_F(AroundingsSceneTest, ShowsTheSavedLevelsPartAndTheTopOneAboveIt) {
    using ::testing::ElementsAre;
    // The level has to be in the save before the first frame, which is when the parts take it up.
    Manage()->GetAroundingsData(3001)->set_level(2);
    std::vector<engine::Node*> parts;
    MakeDecoration(parts);
    eng->RunFrame();
    EXPECT_THAT(Shown(parts), ElementsAre(false, false, true, false));

    // A level-up paid in coins shows the next part.
    Bag()->SetPropCount(1001, 1000);
    // The parts are checked without running another frame: they change while the level-up is being
    // handled.
    Manage()->AroundingsLevelUp(3001);
    ASSERT_EQ(Manage()->GetAroundingsLevel(3001), 3);
    EXPECT_THAT(Shown(parts), ElementsAre(false, false, false, true));

    // A saved level past the ladder shows the top part, never nothing.
    Manage()->GetAroundingsData(3001)->set_level(9);
    // Writing the level straight into the save raises no event, so one is raised by hand. It names
    // another decoration, and 3001 must still show its top part: level 9 is read as 3.
    Orlenta::GameEvent::Instance()->TriggerEvent(Orlenta::GameEventType::AroundingsLevelUp, 3002);
    EXPECT_THAT(Shown(parts), ElementsAre(false, false, false, true));
}

// Four entries stand for levels 0 to 3. Each array has its own recognisable values, so a result
// tells which entry was read.
cfg::Aroundings Ladder(int32_t showType) {
    cfg::Aroundings row;
    row.Id = 1001;
    row.Levels.Values = {3, 4, 5, 6};
    row.Levels.Consumes = {0, 11, 12, 13};
    row.Levels.ShowDesc = {"d0", "d1", "d2", "d3"};
    row.Levels.ShowType = showType;
    return row;
}

// The first entry is the unbought state, so four entries give three stars. Level 1 lights one
// star, shows value 4 going to 5, and takes the description and price of entry 2: "d2" and 12.
TEST(AroundingsUpgradeViewTest, StarsDescriptionAndPriceFollowTheLevel) {
    struct Case {
        int32_t level, showType;
        int32_t lit;
        bool atMax;
        const char* desc;
        bool showValue;
        int32_t oldValue, newValue, consume;
    };
    // At the top there is no next entry: the new value is 0, while description and price stay
    // those of the last one. Level -2 is read as 0. The last row shows that the show type hides
    // the values but still fills them in.
    const Case cases[] = {
        {0, 0, 0, false, "d1", true, 3, 4, 11},
        {1, 0, 1, false, "d2", true, 4, 5, 12},
        {3, 0, 3, true, "d3", true, 6, 0, 13},
        {7, 0, 3, true, "d3", true, 6, 0, 13},  // above the top: read as the top
        {-2, 0, 0, false, "d1", true, 3, 4, 11},
        {1, 1, 1, false, "d2", false, 4, 5, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " showType " + std::to_string(c.showType));
        const auto view = MakeAroundingsUpgradeView(Ladder(c.showType), c.level);
        EXPECT_EQ(view.stars, 3);
        EXPECT_EQ(view.litStars, c.lit);
        EXPECT_EQ(view.atMax, c.atMax);
        EXPECT_EQ(view.desc.desc, c.desc);
        EXPECT_EQ(view.desc.showValue, c.showValue);
        EXPECT_EQ(view.desc.oldValue, c.oldValue);
        EXPECT_EQ(view.desc.newValue, c.newValue);
        EXPECT_EQ(view.consumeGroup, c.consume);
    }
}

// The references are wired by hand because no prefab is loaded. A new value of 0 marks the top
// level and switches from "old, arrow, new" to the single completed value.
TEST_F(AroundingsSceneTest, TheDescriptionLineShowsOldAndNewOrTheValueReached) {
    engine::Node* root = engine::Node::Create("Desc");
    auto* item = root->AddComponent<ComLevelDescItem>();
    auto makeLabel = [&](const char* name, engine::Node* parent) {
        return engine::Node::Create(name, parent)->AddComponent<engine::Label>();
    };
    engine::Node* values = engine::Node::Create("Values", root);
    item->_txtDesc = makeLabel("Text", root);
    item->_valueParent = values;
    item->_txtLastValue = makeLabel("Last", values);
    item->_txtNextValue = makeLabel("Next", values);
    item->_arrow = engine::Node::Create("Arrow", values)->AddComponent<engine::Image>();
    item->_txtCompletedValue = makeLabel("Completed", values);

    item->UpdateData(UpgradeDescInfo{"More seats", true, 4, 5});
    EXPECT_EQ(item->_txtDesc->Text(), "More seats");
    EXPECT_TRUE(values->ActiveSelf());
    EXPECT_EQ(item->_txtLastValue->Text(), "4");
    EXPECT_EQ(item->_txtNextValue->Text(), "5");
    EXPECT_TRUE(item->_arrow->GetNode()->ActiveSelf());
    EXPECT_FALSE(item->_txtCompletedValue->GetNode()->ActiveSelf());

    // The same item is filled again, so this also checks that the parts shown for the previous
    // data are hidden.
    item->UpdateData(UpgradeDescInfo{"Top", true, 6, 0});
    EXPECT_EQ(item->_txtCompletedValue->Text(), "6");
    EXPECT_TRUE(item->_txtCompletedValue->GetNode()->ActiveSelf());
    EXPECT_FALSE(item->_arrow->GetNode()->ActiveSelf());
    EXPECT_FALSE(item->_txtNextValue->GetNode()->ActiveSelf());

    // Without values the common parent is switched off, which hides everything below it whatever
    // its own state.
    item->UpdateData(UpgradeDescInfo{"Hidden", false, 1, 2});
    EXPECT_FALSE(values->ActiveSelf());
}

}  // namespace
