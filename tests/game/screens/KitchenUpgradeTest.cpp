// The upgrade window's description of an ingredient or a piece of equipment:
// stars, lock, top, price of the next level and the lines of what it changes.
#include <gtest/gtest.h>

#include "game/config/EquipmentInfo.h"
#include "game/config/IngredientInfo.h"
#include "game/screens/UpgradeWindow.h"

namespace {

using Chaatara::Game::FormatWorkTime;
using Chaatara::Game::KitchenUpgradeView;
using Chaatara::Game::MakeEquipmentUpgradeView;
using Chaatara::Game::MakeIngredientUpgradeView;
using Chaatara::Game::UpgradeValueLine;

cfg::game::EquipmentLevelInfo EqLevel(int32_t level, int32_t consume, float cd, int32_t cap, int32_t places,
                                      bool isAuto) {
    cfg::game::EquipmentLevelInfo l;
    l.Level = level;
    l.UnlockConsume = consume;
    l.ProduceCD = cd;
    l.Capacity = cap;
    l.PlaceCapacity = places;
    l.IsAuto = isAuto;
    return l;
}

// Three levels: the second only speeds work up (3 → 2.5 s) and adds a place
// from 0; the third changes capacity and turns automatic work on.
cfg::EquipmentInfo Equipment() {
    cfg::EquipmentInfo e;
    e.Id = 1001;
    e.Levels = {EqLevel(1, 110011, 3.0f, 2, 0, false), EqLevel(2, 110012, 2.5f, 2, 1, false),
                EqLevel(3, 110013, 2.5f, 3, 1, true)};
    return e;
}

struct Line {
    std::string desc, oldValue, newValue;
    bool atTop;
};

std::vector<Line> Lines(const KitchenUpgradeView& v) {
    std::vector<Line> out;
    for (const UpgradeValueLine& l : v.lines) out.push_back({l.desc, l.oldValue, l.newValue, l.atTop});
    return out;
}

bool operator==(const Line& a, const Line& b) {
    return a.desc == b.desc && a.oldValue == b.oldValue && a.newValue == b.newValue && a.atTop == b.atTop;
}

void PrintTo(const Line& l, std::ostream* os) {
    *os << l.desc << " " << l.oldValue << "->" << l.newValue << (l.atTop ? " top" : "");
}

TEST(KitchenUpgradeView, EquipmentLinesPerLevel) {
    struct Case {
        int32_t saved;
        int32_t lit;
        bool locked, atMax;
        int32_t consume;
        std::vector<Line> lines;
    };
    const std::vector<Case> cases = {
        // Locked: every value of level 1, no old value, and the unlock price.
        {0,
         0,
         true,
         false,
         110011,
         {{"ui_upgrade_desc_work_time", "", "3s", false},
          {"ui_upgrade_desc_capacity", "", "2", false},
          {"ui_upgrade_desc_places", "", "0", false},
          {"ui_upgrade_desc_auto", "", "ui_upgrade_no", false}}},
        // Only what changes; a fractional time and a place count from 0.
        {1,
         1,
         false,
         false,
         110012,
         {{"ui_upgrade_desc_work_time", "3s", "2.5s", false}, {"ui_upgrade_desc_places", "0", "1", false}}},
        {2,
         2,
         false,
         false,
         110013,
         {{"ui_upgrade_desc_capacity", "2", "3", false},
          {"ui_upgrade_desc_auto", "ui_upgrade_no", "ui_upgrade_yes", false}}},
        // The top, and a saved level above it, show every current value and no price.
        {3,
         3,
         false,
         true,
         0,
         {{"ui_upgrade_desc_work_time", "2.5s", "", true},
          {"ui_upgrade_desc_capacity", "3", "", true},
          {"ui_upgrade_desc_places", "1", "", true},
          {"ui_upgrade_desc_auto", "ui_upgrade_yes", "", true}}},
        {9,
         3,
         false,
         true,
         0,
         {{"ui_upgrade_desc_work_time", "2.5s", "", true},
          {"ui_upgrade_desc_capacity", "3", "", true},
          {"ui_upgrade_desc_places", "1", "", true},
          {"ui_upgrade_desc_auto", "ui_upgrade_yes", "", true}}},
        {-1,
         0,
         true,
         false,
         110011,
         {{"ui_upgrade_desc_work_time", "", "3s", false},
          {"ui_upgrade_desc_capacity", "", "2", false},
          {"ui_upgrade_desc_places", "", "0", false},
          {"ui_upgrade_desc_auto", "", "ui_upgrade_no", false}}},
    };
    const cfg::EquipmentInfo e = Equipment();
    for (const Case& c : cases) {
        SCOPED_TRACE("saved level " + std::to_string(c.saved));
        const KitchenUpgradeView v = MakeEquipmentUpgradeView(e, c.saved);
        EXPECT_EQ(v.stars, 3);
        EXPECT_EQ(v.litStars, c.lit);
        EXPECT_EQ(v.locked, c.locked);
        EXPECT_EQ(v.atMax, c.atMax);
        EXPECT_EQ(v.consumeGroup, c.consume);
        EXPECT_EQ(Lines(v), c.lines);
        for (const UpgradeValueLine& l : v.lines)
            EXPECT_EQ(l.valuesAreKeys, l.desc == "ui_upgrade_desc_auto");
    }
}

// A curry pot whose third level works by itself but more slowly than the
// second: the window says so, the slower time marked worse, automatic work better.
TEST(KitchenUpgradeView, ALevelThatIsSlowerButAutomaticShowsBothHonestly) {
    cfg::EquipmentInfo pot;
    pot.Id = 1003;
    pot.Levels = {EqLevel(1, 0, 8.0f, 2, 0, false), EqLevel(2, 110032, 6.5f, 2, 0, false),
                  EqLevel(3, 110033, 7.0f, 2, 0, true)};
    struct Case {
        int32_t saved;
        std::vector<std::pair<std::string, int>> changes;  // line, better (1) or worse (-1)
    } cases[] = {
        {1, {{"ui_upgrade_desc_work_time", 1}}},
        {2, {{"ui_upgrade_desc_work_time", -1}, {"ui_upgrade_desc_auto", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        std::vector<std::pair<std::string, int>> changes;
        for (const UpgradeValueLine& l : MakeEquipmentUpgradeView(pot, c.saved).lines)
            changes.emplace_back(l.desc, l.change);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST(KitchenUpgradeView, IngredientPriceLine) {
    cfg::IngredientInfo ing;
    ing.Id = 100012;
    ing.Levels.resize(3);
    const int32_t prices[] = {10, 10, 15};
    const int32_t consumes[] = {0, 120002, 120003};
    for (int i = 0; i < 3; ++i) {
        ing.Levels[static_cast<size_t>(i)].Level = i + 1;
        ing.Levels[static_cast<size_t>(i)].Price = prices[i];
        ing.Levels[static_cast<size_t>(i)].UnlockConsume = consumes[i];
    }
    // Locked with a free first level: unlock, no price.
    KitchenUpgradeView v = MakeIngredientUpgradeView(ing, 0);
    EXPECT_TRUE(v.locked);
    EXPECT_EQ(v.consumeGroup, 0);
    EXPECT_EQ(Lines(v), (std::vector<Line>{{"ui_upgrade_desc_price", "", "10", false}}));
    // A level that keeps the price still says so, rather than an empty window.
    v = MakeIngredientUpgradeView(ing, 1);
    EXPECT_EQ(v.consumeGroup, 120002);
    EXPECT_EQ(Lines(v), (std::vector<Line>{{"ui_upgrade_desc_price", "10", "10", false}}));
    v = MakeIngredientUpgradeView(ing, 2);
    EXPECT_EQ(Lines(v), (std::vector<Line>{{"ui_upgrade_desc_price", "10", "15", false}}));
    v = MakeIngredientUpgradeView(ing, 3);
    EXPECT_TRUE(v.atMax);
    EXPECT_EQ(v.litStars, 3);
    EXPECT_EQ(Lines(v), (std::vector<Line>{{"ui_upgrade_desc_price", "15", "", true}}));
    // No ladder: nothing to show, nothing to buy.
    v = MakeIngredientUpgradeView(cfg::IngredientInfo{}, 2);
    EXPECT_EQ(v.stars, 0);
    EXPECT_FALSE(v.locked);
    EXPECT_TRUE(v.atMax);
    EXPECT_TRUE(v.lines.empty());
}

TEST(KitchenUpgradeView, WorkTimeText) {
    EXPECT_EQ(FormatWorkTime(3.0f), "3s");
    EXPECT_EQ(FormatWorkTime(2.5f), "2.5s");
    EXPECT_EQ(FormatWorkTime(0.25f), "0.25s");
    EXPECT_EQ(FormatWorkTime(0.0f), "0s");
    EXPECT_EQ(FormatWorkTime(10.0f), "10s");
}

}  // namespace
