// The tables in the tree load and pass the cross-table checks; copies broken
// in one place fail them with a message that names the place.

#include <functional>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "config/TableFixtures.h"
#include "game/config/ContentCheck.h"
#include "game/config/Tables.h"
#include "game/config/UnlockGraph.h"

namespace cfg {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

// Joins all issues, warnings included, one per line, so that a failed expectation prints the whole
// result of the check.
std::string Report(const std::vector<ContentIssue>& issues) {
    std::string out;
    for (const ContentIssue& i : issues) out += i.ToString() + "\n";
    return out;
}

// Keeps the errors as text and drops the warnings, so a test that searches this list cannot be
// satisfied by a warning.
std::vector<std::string> Errors(const std::vector<ContentIssue>& issues) {
    std::vector<std::string> out;
    for (const ContentIssue& i : issues)
        if (i.Severity == IssueSeverity::Error) out.push_back(i.ToString());
    return out;
}

// Loads the shipped tables anew for each test, since googletest builds a fresh fixture every time.
// Tests read `tables` directly, or pass an edit to CheckEdited, which works on a copy of `files`.
class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override {
        files = testing::ShippedTables();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests may
        // dereference `tables` without checking it. Comparing the counts first reports an
        // incomplete directory by its path, before the loader gets to complain.
        ASSERT_EQ(files.size(), kTableNames.size()) << "tables missing under " << testing::ShippedTableDir();
        std::string error;
        tables = testing::LoadFrom(files, &error);
        ASSERT_TRUE(tables) << error;
    }

    // The shipped tables with one file edited as JSON, loaded and checked.
    std::vector<ContentIssue> CheckEdited(const std::string& table, const std::function<void(Json&)>& edit) {
        // The edit goes to a copy, so `files` and `tables` stay as shipped.
        auto copy = files;
        // at() throws on a table name that is not among the files; operator[] would quietly add an
        // empty entry for a mistyped name.
        Json root = Json::parse(copy.at(table));
        edit(root);
        copy[table] = root.dump();
        std::string error;
        auto edited = testing::LoadFrom(copy, &error);
        // An edit must leave the table loadable, because the fault is meant for CheckContent and
        // not for the loader. ASSERT_ macros need a function returning void, so the failure is
        // recorded with ADD_FAILURE. The empty list returned then reads as "no issues", but the
        // test has already failed.
        if (!edited) {
            ADD_FAILURE() << "the edited copy does not load: " << error;
            return {};
        }
        return CheckContent(*edited);
    }

    // Text of each table, keyed by the table's name without the .json ending, as in "game_tbfood".
    std::map<std::string, std::string> files;
    std::unique_ptr<Tables> tables;
};

// Warnings are allowed in the shipped tables, errors are not. The loop names the single issue that
// is not a warning, next to the full report.
TEST_F(ShippedContent, PassesTheChecks) {
    const auto issues = CheckContent(*tables);
    EXPECT_FALSE(HasErrors(issues)) << Report(issues);
    for (const ContentIssue& i : issues) EXPECT_EQ(i.Severity, IssueSeverity::Warning) << i.ToString();
}

// Works out from the tables alone which dishes a new save can serve. A dish hangs on one gate
// item, an equipment or an ingredient, and is open when that item's starting level is above 0,
// since level 0 means locked.
TEST_F(ShippedContent, ANewSaveServesVegetableCurryAndTeaOnly) {
    std::set<int32_t> open;
    for (const FoodInfo& f : tables->TbFood().DataList()) {
        const auto gate = UnlockGraph::Gate(f);
        // Stops the test at a dish without a gate, before the gate is dereferenced below.
        ASSERT_TRUE(gate);
        const int32_t level = gate->Kind == ItemKind::Equipment ? tables->TbEquipment().Get(gate->Id).Level
                                                                : tables->TbIngredient().Get(gate->Id).Level;
        if (level > 0) open.insert(f.Id);
    }
    // The sets must be equal, so an extra open dish fails the test just as a missing one does. A
    // table change that opens another dish from the start has to change this set too.
    EXPECT_EQ(open, (std::set<int32_t>{1001, 1006}));
}

// Pins the unlock order derived from the tables. Closure gives what an item waits for, directly or
// through other items; the expected sets do not contain the item itself.
TEST_F(ShippedContent, PrerequisitesFollowTheChains) {
    const UnlockGraph graph(*tables);
    EXPECT_TRUE(graph.Cycle().empty());
    // Turns the item references into pairs that std::set can order and compare, which also makes
    // the order of the closure irrelevant. The kind is part of the pair, so an equipment and an
    // ingredient with the same number stay distinct.
    auto closure = [&](ItemKind kind, int32_t id) {
        std::set<std::pair<int, int32_t>> out;
        for (const ItemRef& r : graph.Closure({kind, id})) out.insert({static_cast<int>(r.Kind), r.Id});
        return out;
    };
    const int eq = static_cast<int>(ItemKind::Equipment), ing = static_cast<int>(ItemKind::Ingredient);
    // The grill takes skewers in and gives them back: only the stand supplies them.
    EXPECT_EQ(graph.Producers(100103), std::vector<int32_t>{1007});
    // An exact comparison: equipment 1008 waits for equipment 1007 and 1004 and for ingredient
    // 100014, and for nothing else.
    EXPECT_EQ(closure(ItemKind::Equipment, 1008),
              (std::set<std::pair<int, int32_t>>{{eq, 1007}, {eq, 1004}, {ing, 100014}}));
    // Meat and mixed curry come with the meat pot: it waits for both curries' chains and the rice.
    const auto meatPot = closure(ItemKind::Equipment, 1005);
    // Checks only that these four are in the closure; further prerequisites of the meat pot do not
    // fail the test. A miss prints the id that was not found.
    for (auto want : std::vector<std::pair<int, int32_t>>{{eq, 1004}, {eq, 1003}, {eq, 1011}, {eq, 1001}})
        EXPECT_TRUE(meatPot.count(want)) << want.second;
    // The sauces that unlock the crisp-ball dishes wait for the crisp balls.
    EXPECT_EQ(closure(ItemKind::Ingredient, 100001), (std::set<std::pair<int, int32_t>>{{ing, 100008}}));
}

// One fault: the table to edit, the edit, and the text the check must answer with. `name` ends up
// in the test's name, so it must be unique and made of letters, digits and underscores.
struct BrokenCase {
    const char* name;
    const char* table;
    std::function<void(Json&)> edit;
    const char* expected;  // part of one error line
};

// Returns a reference into `root`, so an assignment through it changes the table itself. The key's
// name is passed in because tables spell it differently ("id", "Id", "key"), and the id is a Json
// so that numbers and strings both compare. A row that is gone throws, which fails the case with
// the id in the message instead of editing nothing.
Json& Row(Json& root, const char* key, const Json& id) {
    for (Json& row : root)
        if (row.at(key) == id) return row;
    throw std::runtime_error("no row " + id.dump());
}
// Removes the first row with this id. Erasing invalidates the iterator, so the loop must end right
// there. An id that is not found leaves the table unchanged, and the case then fails because its
// expected error does not appear.
void EraseRow(Json& root, const char* key, int64_t id) {
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it->at(key) == id) {
            root.erase(it);
            return;
        }
}

// Each case starts from the shipped tables, so the numbers in the expected texts depend on them:
// with one day removed, "29 days" matches only while thirty are shipped. Changing a table can
// therefore mean changing a case here. Indices count from 0 while levels count from 1: erasing
// entry 2 of ProbabilityMap takes away the chance for level 3, and levels[2] is the entry that
// must describe level 3. An edit may cause further errors as well; the test looks for the one
// given here.
const BrokenCase kBroken[] = {
    {"MissingEnergy", "prop_tbprop", [](Json& r) { EraseRow(r, "id", 1003); },
     "error: prop_tbprop.json: the required prop 1003 is missing"},
    {"WeeklyTaskOfOtherType", "game_tbtask", [](Json& r) { Row(r, "id", 1301)["task_type"] = 12; },
     "game_tbtask.json id 1301: task_type is 12, but the weekly progress task must be WeeklyProgress"},
    {"MissingDecoration1001", "game_tbaroundings", [](Json& r) { EraseRow(r, "id", 1001); },
     "decoration 1001 is missing"},
    {"NoStageAtZero", "game_tbgameprogress", [](Json& r) { r[0]["EquipmentProgress"] = 0.1; },
     "the first stage must have EquipmentProgress 0"},
    {"NoDays", "game_tbdayinfo", [](Json& r) { r = Json::array(); }, "there must be at least one day"},
    {"TwentyNineDays", "game_tbdayinfo", [](Json& r) { r.erase(r.size() - 1); },
     "29 days; the content needs thirty"},
    {"SevenDailyTasks", "game_tbtask",
     [](Json& r) {
         // The expected count holds only if exactly seven daily tasks remain after these rows are
         // gone, so adding or removing a daily task in the table changes it.
         for (int id : {1101, 1102, 1103}) EraseRow(r, "id", id);
     },
     "7 daily tasks"},
    {"FiveCustomers", "game_tbcustomerinfo", [](Json& r) { r.erase(r.size() - 1); }, "5 customer kinds"},
    {"NoNpc1", "game_tbcustomerinfo", [](Json& r) { r[0]["Name"] = "NPC7"; },
     "no customer kind is named \"NPC1\""},
    {"EmptyMoodList", "game_tbcustomerinfo", [](Json& r) { r[1]["SadAnims"] = Json::array(); },
     "game_tbcustomerinfo.json Id 2: SadAnims is empty"},
    {"ChanceMissingForLevel", "game_tbfood", [](Json& r) { Row(r, "Id", 1006)["ProbabilityMap"].erase(2); },
     "game_tbfood.json Id 1006: ProbabilityMap has no chance for level 3 of equipment 1006"},
    {"ChanceOutOfRange", "game_tbfood", [](Json& r) { Row(r, "Id", 1007)["ProbabilityMap"][0][1] = 1.5; },
     "ProbabilityMap gives level 1 the chance 1.5"},
    {"TooFewDishPictures", "game_tbfood", [](Json& r) { Row(r, "Id", 1004)["FoodImgPath"].erase(2); },
     "FoodImgPath has 2 pictures, but ingredient 100008 has 3 levels"},
    {"UnknownDishIngredient", "game_tbfood",
     [](Json& r) { Row(r, "Id", 1002)["IngredientIds"].push_back(999); },
     "game_tbfood.json Id 1002: IngredientIds 999 is not in game_tbingredient.json"},
    {"DishWithoutGate", "game_tbfood", [](Json& r) { Row(r, "Id", 1005)["IngredientId"] = 0; },
     "game_tbfood.json Id 1005: neither EquipmentId nor IngredientId is set"},
    {"VegetableCurryLocked", "game_tbequipment", [](Json& r) { Row(r, "id", 1003)["level"] = 0; },
     "vegetable curry must be servable in a new save"},
    {"LadderGap", "game_tbequipment", [](Json& r) { Row(r, "id", 1008)["levels"][2]["Level"] = 4; },
     "game_tbequipment.json id 1008: levels[2] describes level 4; entry 2 must describe level 3"},
    {"StartAboveLadder", "game_tbingredient", [](Json& r) { Row(r, "Id", 100004)["level"] = 4; },
     "the starting level 4 lies outside the ladder 0..3"},
    {"EmptyLadder", "game_tbingredient", [](Json& r) { Row(r, "Id", 100005)["Levels"] = Json::array(); },
     "game_tbingredient.json Id 100005: Levels is empty"},
    {"UnknownConsumeGroup", "game_tbingredient",
     [](Json& r) { Row(r, "Id", 100007)["Levels"][1]["UnlockConsume"] = 77; },
     "Levels[1].UnlockConsume 77 is not in prop_tbconsumegroup.json"},
    {"UnlockedBeforeItsSupplier", "game_tbequipment", [](Json& r) { Row(r, "id", 1005)["level"] = 1; },
     "equipment 1005 starts unlocked, but equipment 1004 that it needs starts locked"},
    {"PrerequisiteCycle", "game_tbequipment", [](Json& r) { Row(r, "id", 1004)["inputIds"] = {100102}; },
     "waits for itself through its prerequisites"},
    {"ProductGoesNowhere", "game_tbcontainer",
     [](Json& r) {
         // Replaces the whole list of what the first container receives. The new list lacks
         // 100010, which leaves the product of equipment 1012 without a taker.
         r[0]["CanReceiveIngredientIds"] = {100004, 100007, 100101, 100102};
     },
     "game_tbequipment.json id 1012: its product 100010 goes nowhere"},
    {"AutomaticTeaPot", "game_tbequipment", [](Json& r) { Row(r, "id", 1006)["levels"][2]["IsAuto"] = true; },
     "the tea pot cannot brew by itself"},
    {"OvenBurnsAtOnce", "game_tbequipment", [](Json& r) { Row(r, "id", 1009)["levels"][0]["DestroyCD"] = 0; },
     "at level 1 the oven burns its pancake"},
    {"MoreCupsThanTheScene", "game_tbequipment",
     [](Json& r) { Row(r, "id", 1006)["levels"][1]["Capacity"] = 5; },
     "levels[1].Capacity 5 exceeds the 3 the scene provides"},
    {"SpriteNameNotAnAddress", "game_tbequipment",
     [](Json& r) { Row(r, "id", 1011)["levels"][0]["SpritePath"] = "eq-rice-cooker"; },
     "levels[0].SpritePath \"eq-rice-cooker\" must be a non-empty name of A-Z, a-z, 0-9 and _"},
    {"UnknownParamName", "game_tbaroundings",
     [](Json& r) { Row(r, "id", 1004)["levels"]["ParamName"] = "Tips"; },
     "ParamName \"Tips\" is no level parameter"},
    {"UnevenDecorationLists", "game_tbaroundings",
     [](Json& r) { Row(r, "id", 1002)["levels"]["ShowDesc"].erase(0); },
     "Values, Consumes and ShowDesc must have one entry per level (4, 4, 3)"},
    {"MissingTextKey", "game_tbaroundings",
     [](Json& r) { Row(r, "id", 1003)["levels"]["ShowDesc"][2] = "nope"; },
     "ShowDesc[2] names the text key \"nope\", which the localization table lacks"},
    {"EmptyThaiText", "l10n_tblocalization", [](Json& r) { Row(r, "key", "ui_main_tasks")["th"] = ""; },
     "key \"ui_main_tasks\": the th text is empty"},
    {"UntranslatedMalay", "l10n_tblocalization",
     [](Json& r) { Row(r, "key", "ui_setting_music")["ms"] = "Music"; },
     "the ms text is the English text \"Music\"; it needs a translation"},
    {"LostPlaceholder", "l10n_tblocalization",
     [](Json& r) {
         // Adds a new row rather than editing one. All the languages have a text and all but hi
         // keep {0}, so the lost placeholder is the row's one intended fault.
         r.push_back({{"key", "x"},
                      {"en", "Day {0}"},
                      {"hi", "दिन"},
                      {"ms", "Hari {0}"},
                      {"th", "วันที่ {0}"},
                      {"tl", "Araw {0}"},
                      {"vi", "Ngày {0}"}});
     },
     "the hi text has other placeholders than the English one"},
    {"DescriptionWithoutItsNumber", "l10n_tblocalization",
     [](Json& r) { Row(r, "key", "task_desc_1108")["vi"] = "Kiếm thật nhiều xu"; },
     "game_tbtask.json id 1108: the vi description \"Kiếm thật nhiều xu\" does not say the number 1500"},
    {"DishChainThatCannotBeUnlocked", "game_tbingredient",
     [](Json& r) { Row(r, "Id", 100014)["Levels"] = Json::array(); },
     "game_tbfood.json Id 1002: ingredient 100014 starts locked with no level to buy"},
    {"DailyTaskOfTwoWorkingDays", "game_tbtask", [](Json& r) { Row(r, "id", 1104)["num"] = 2; },
     "game_tbtask.json id 1104: a daily task asks for 2 working days"},
    {"DailyTaskBeyondTheBestDay", "game_tbtask", [](Json& r) { Row(r, "id", 1103)["num"] = 100; },
     "game_tbtask.json id 1103: a daily task asks for 100 customers"},
    {"SubTypeNothingReports", "game_tbtask", [](Json& r) { Row(r, "id", 3006)["task_sub_type"] = 220; },
     "task_sub_type 220 (StarProgress) is reported by nothing"},
    {"WeeklyRewardStartsWithCoins", "prop_tbdropgroup",
     [](Json& r) { Row(r, "id", 1301)["items"][0]["Id"] = 1001; },
     "game_tbtask.json id 1301: the first reward item is prop 1001; it must be 1002"},
    {"AchievementRewardStartsWithDiamonds", "prop_tbdropgroup",
     [](Json& r) { std::swap(Row(r, "id", 3001)["items"][0], Row(r, "id", 3001)["items"][1]); },
     "game_tbtask.json id 3001: the first reward item is prop 1002; it must be 1001"},
    {"TaskWithoutReward", "game_tbtask", [](Json& r) { Row(r, "id", 1104)["reward"] = 0; },
     "reward 0 is not in prop_tbdropgroup.json"},
    {"GroupOfUnknownProp", "prop_tbconsumegroup", [](Json& r) { r[0]["items"][0]["Id"] = 1004; },
     "items[0] names prop 1004, which prop_tbprop.json lacks"},
    {"UnknownIcon", "game_tbtask", [](Json& r) { Row(r, "id", 1201)["icon"] = 5; },
     "game_tbtask.json id 1201: icon 5 is not in common_tbicon.json"},
    {"MissingLanguageIcon", "common_tbicon", [](Json& r) { EraseRow(r, "Id", 200003); },
     "the icon 200003 of language th is missing"},
};

// ShippedContent already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class BrokenCopy : public ShippedContent, public ::testing::WithParamInterface<BrokenCase> {};

// Runs once per entry of kBroken: the edited copy must load, yield at least one error, and have
// the expected text within a single error line. A match found only in a warning does not count. On
// a mismatch the report lists all issues, which shows how the message is worded now.
TEST_P(BrokenCopy, FailsWithAClearMessage) {
    const BrokenCase& c = GetParam();
    const auto issues = CheckEdited(c.table, c.edit);
    EXPECT_TRUE(HasErrors(issues));
    const auto errors = Errors(issues);
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr(c.expected))) << Report(issues);
}

// The generator names each instance after its case instead of its index, as in
// Faults/BrokenCopy.FailsWithAClearMessage/MissingEnergy, so a single case can be picked with a
// test filter.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenCopy, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

// The other tests call CheckContent without hooks. Here hooks answer whether sprites, templates
// and animations exist, so the asset checks can be tested without real assets. They deny three
// sprites, two templates and one animation and confirm everything else.
TEST_F(ShippedContent, AssetHooks) {
    ContentHooks hooks;
    // The hook returns true for "exists", hence the negations: only the three named pairs of atlas
    // and sprite are reported as absent.
    hooks.SpriteExists = [](std::string_view atlas, std::string_view sprite) {
        return !(atlas == "Icon" && sprite == "ico_coin") && !(atlas == "Food" && sprite == "eq_oven_l2") &&
               !(atlas == "Food" && sprite == "dish_skewer_l3");
    };
    hooks.TemplateExists = [](std::string_view group, std::string_view name) {
        return !(group == "Food" && name == "Dough") && !(group == "Customer" && name == "NPC4");
    };
    hooks.AnimationExists = [](std::string_view customer, std::string_view anim) {
        return !(customer == "NPC2" && anim == "Walk");
    };
    const auto issues = CheckContent(*tables, hooks);
    // Gives the first issue whose text contains `part`, or null. The pointer leads into `issues`,
    // which is const and outlives the uses below.
    auto find = [&](const std::string& part) -> const ContentIssue* {
        for (const ContentIssue& i : issues)
            if (i.ToString().find(part) != std::string::npos) return &i;
        return nullptr;
    };
    const ContentIssue* icon = find("sprite \"ico_coin\" is missing from the \"Icon\" atlas");
    const ContentIssue* dish = find("sprite \"dish_skewer_l3\" is missing from the \"Food\" atlas");
    const ContentIssue* level = find("sprite \"eq_oven_l2\" is missing from the \"Food\" atlas");
    const ContentIssue* prefab = find("template \"Dough\" is missing");
    const ContentIssue* customer = find("template \"NPC4\" is missing");
    const ContentIssue* walk = find("customer \"NPC2\" has no animation \"Walk\"");
    // All six must be found before any pointer is dereferenced below; one that is missing ends the
    // test with the full report.
    ASSERT_TRUE(icon && dish && level && prefab && customer && walk) << Report(issues);
    // What is missing decides the severity: the prop icon, the dish picture and the customer's
    // walk animation are errors, while the picture of an equipment level and both templates are
    // warnings.
    EXPECT_EQ(icon->Severity, IssueSeverity::Error);
    EXPECT_EQ(dish->Severity, IssueSeverity::Error);
    EXPECT_EQ(level->Severity, IssueSeverity::Warning);
    EXPECT_EQ(prefab->Severity, IssueSeverity::Warning);
    EXPECT_EQ(customer->Severity, IssueSeverity::Warning);
    EXPECT_EQ(walk->Severity, IssueSeverity::Error);
    // The three errors are the icon, the dish and the animation. The exact count also catches an
    // unrelated error, or one missing asset reported as an error twice, which the searches above
    // would not notice.
    EXPECT_EQ(Errors(issues).size(), 3u) << Report(issues);
}

}  // namespace
}  // namespace cfg
