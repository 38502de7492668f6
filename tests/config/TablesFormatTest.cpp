// The table format: every malformed file aborts the whole load with an error
// naming the file, the row and the field; well-formed edge cases load.

#include <cmath>
#include <limits>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "config/TableFixtures.h"
#include "game/config/Tables.h"

namespace cfg {
namespace {

using ::testing::HasSubstr;
using testing::LoadFrom;
using testing::MinimalTables;

// Most tests below start from MinimalTables and change part of it, so this one pins the starting
// point: if the minimal set stopped loading, the other failures would say little about their own
// rule.
TEST(TablesFormat, MinimalTablesLoad) {
    // Seeded with text so that the check for an empty string proves a successful load clears it;
    // starting from "" would pass even if the load never touched it.
    std::string error = "stale";
    auto tables = LoadFrom(MinimalTables(), &error);
    ASSERT_TRUE(tables) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(tables->TbConstant().Data().OrderCapacity, 3);
    const EquipmentInfo& pot = tables->TbEquipment().Get(1003);
    EXPECT_FLOAT_EQ(pot.Levels[0].ProduceCD, 8.5f);
    const ConsumeGroup& group = tables->TbConsumeGroup()[1];
    // Has to stop the test on a mismatch, because indexing [0] of an empty vector is undefined
    // behaviour.
    ASSERT_EQ(group.ShowTextColor.size(), 1u);
    EXPECT_EQ(group.ShowTextColor[0].Gradient2, "#C66B34");
    const Localization& text = tables->TbLocalization().Get("k");
    // The index counts the language columns from zero in the order en, hi, ms, th, tl, vi, so 3 is
    // the Thai text. Comparing non-ASCII text also shows that its bytes come through the load
    // unchanged.
    EXPECT_EQ(*text.TextAt(3), "สวัสดี");
    // The six languages take 0 to 5, so 6 is the first index past the end. The answer is a null
    // pointer, which a caller has to check before dereferencing.
    EXPECT_EQ(text.TextAt(6), nullptr);
    // The index is signed, so the lower bound needs its own check.
    EXPECT_EQ(text.TextAt(-1), nullptr);
}

struct MalformedCase {
    // Becomes the last part of the test's name, so it must be unique within kMalformed and use
    // letters, digits and underscores, as googletest requires.
    const char* name;
    // The name the loader is asked for, without the ".json" that the error messages add. It must
    // be a key of MinimalTables.
    const char* table;
    // Replaces the table's whole text. The other tables stay as they are in the minimal set, so
    // the fault under test is the one the load meets.
    const char* text;
    // Each part is searched for separately, so order and distance are not checked. HugeUnsigned
    // uses this: it wants "field num" and "outside the int32 range" but leaves open how the number
    // between them is printed.
    std::vector<const char*> expected;  // substrings of the error
};

// One case per rule of the format.
const MalformedCase kMalformed[] = {
    {"RootNotArray",
     "game_tbdayinfo",
     R"({"Day": 1, "LimitTime": 90})",
     {"game_tbdayinfo.json", "the root must be a JSON array, found an object"}},
    {"RowNotObject",
     "game_tbdayinfo",
     R"([{"Day": 1, "LimitTime": 90}, 7])",
     {"game_tbdayinfo.json: row 2: expected an object, found a number"}},
    {"NumberAsString",
     "game_tbdayinfo",
     R"([{"Day": "5", "LimitTime": 90}])",
     {"game_tbdayinfo.json: row 1", "field Day: expected a number, found a string"}},
    {"FloatAsString",
     "game_tbdayinfo",
     R"([{"Day": 1, "LimitTime": "90"}])",
     {"row 1 (Day 1): field LimitTime: expected a number"}},
    {"StringAsNumber",
     "common_tbicon",
     R"([{"Id": 1, "IconName": 5}])",
     {"common_tbicon.json: row 1 (Id 1): field IconName: expected a string, found a number"}},
    {"BoolAsNumber",
     "game_tbingredient",
     R"([{"Id": 7, "IsFood": 0, "PrefabPath": "a", "level": 0, "Levels": []}])",
     {"game_tbingredient.json: row 1 (Id 7): field IsFood: expected true or false, found a number"}},
    {"MissingKey",
     "game_tbcontainer",
     R"([{"Id": 1, "CanReceiveIngredientIds": []}])",
     {"game_tbcontainer.json: row 1 (Id 1): field UniqueIngredientIds: missing"}},
    {"KeyCaseMatters",
     "prop_tbprop",
     R"([{"Id": 1001, "name": "k", "icon_id": 1, "count": 5, "max_count": 0}])",
     {"prop_tbprop.json: row 1", "field id: missing"}},
    {"ListNotArray",
     "game_tbcontainer",
     R"([{"Id": 1, "CanReceiveIngredientIds": 4, "UniqueIngredientIds": []}])",
     {"field CanReceiveIngredientIds: expected an array, found a number"}},
    {"ListElementWrongKind",
     "game_tbcontainer",
     R"([{"Id": 1, "CanReceiveIngredientIds": [1, "2"], "UniqueIngredientIds": []}])",
     {"field CanReceiveIngredientIds[1]: expected a number, found a string"}},
    {"StringListElementWrongKind",
     "game_tbcustomerinfo",
     R"([{"Id": 3, "Name": "NPC1", "HappyAnims": ["Happy1", null], "NormalAnims": [], "SadAnims": [],
         "AngryAnims": []}])",
     {"game_tbcustomerinfo.json: row 1 (Id 3): field HappyAnims[1]: expected a string, found null"}},
    {"NestedRecordNotObject",
     "game_tbaroundings",
     R"([{"id": 1001, "icon": 1, "name": "k", "level": 0, "levels": []}])",
     {"game_tbaroundings.json: row 1 (id 1001): field levels: expected an object, found an array"}},
    {"NestedRecordField",
     "game_tbaroundings",
     R"([{"id": 1001, "icon": 1, "name": "k", "level": 0, "levels": {"ParamName": "OrderDuration",
         "Values": [0, 5], "Consumes": [0, 1], "ShowDesc": ["k", 3], "ShowType": 0}}])",
     {"field levels.ShowDesc[1]: expected a string, found a number"}},
    {"ObjectListElementNotObject",
     "game_tbingredient",
     R"([{"Id": 7, "IsFood": true, "PrefabPath": "a", "level": 0, "Levels": [1]}])",
     {"field Levels[0]: expected an object, found a number"}},
    {"ObjectListElementField",
     "game_tbequipment",
     R"([{"id": 9, "name": "k", "inputIds": [], "outputId": 1, "level": 0, "levels": [
         {"Level": 1, "UnlockConsume": 0, "ProduceCD": 1, "DestroyCD": 0, "Capacity": 1, "PlaceCapacity": 0,
          "IsAuto": false, "SpritePath": ""},
         {"Level": 2, "UnlockConsume": 0, "ProduceCD": 1, "DestroyCD": 0, "Capacity": 1, "PlaceCapacity": 0,
          "IsAuto": "yes", "SpritePath": ""}]}])",
     {"game_tbequipment.json: row 1 (id 9): field levels[1].IsAuto: expected true or false, found a string"}},
    {"PropExchangeField",
     "prop_tbdropgroup",
     R"([{"id": 4, "items": [{"Id": 1001}], "show_text_color": [], "IconId": 1, "IconPath": ""}])",
     {"prop_tbdropgroup.json: row 1 (id 4): field items[0].Count: missing"}},
    {"ProbabilityMapNotArray",
     "game_tbfood",
     R"([{"Id": 5, "MainIngredientIds": [], "IngredientIds": [], "EquipmentId": 0, "IngredientId": 0,
         "ShowImgId": 0, "ProbabilityMap": {"1": 0.5}, "FoodImgPath": []}])",
     {"field ProbabilityMap: expected an array, found an object"}},
    {"ProbabilityPairNotArray",
     "game_tbfood",
     R"([{"Id": 5, "MainIngredientIds": [], "IngredientIds": [], "EquipmentId": 0, "IngredientId": 0,
         "ShowImgId": 0, "ProbabilityMap": [[1, 0.5], 3], "FoodImgPath": []}])",
     {"game_tbfood.json: row 1 (Id 5): field ProbabilityMap[1]: expected a [level, chance] array"}},
    {"ProbabilityPairSize",
     "game_tbfood",
     R"([{"Id": 5, "MainIngredientIds": [], "IngredientIds": [], "EquipmentId": 0, "IngredientId": 0,
         "ShowImgId": 0, "ProbabilityMap": [[1]], "FoodImgPath": []}])",
     {"field ProbabilityMap[0]: expected a [level, chance] array of 2 elements, found 1"}},
    {"ProbabilityLevelNotNumber",
     "game_tbfood",
     R"([{"Id": 5, "MainIngredientIds": [], "IngredientIds": [], "EquipmentId": 0, "IngredientId": 0,
         "ShowImgId": 0, "ProbabilityMap": [["1", 0.5]], "FoodImgPath": []}])",
     {"field ProbabilityMap[0][0]: expected a number, found a string"}},
    {"ProbabilityChanceNotNumber",
     "game_tbfood",
     R"([{"Id": 5, "MainIngredientIds": [], "IngredientIds": [], "EquipmentId": 0, "IngredientId": 0,
         "ShowImgId": 0, "ProbabilityMap": [[1, true]], "FoodImgPath": []}])",
     {"field ProbabilityMap[0][1]: expected a number, found a boolean"}},
    {"IntAboveRange",
     "game_tbdayinfo",
     R"([{"Day": 2147483648, "LimitTime": 90}])",
     {"field Day: number 2147483648 is outside the int32 range"}},
    {"IntBelowRange",
     "game_tbdayinfo",
     R"([{"Day": -2147483649, "LimitTime": 90}])",
     {"field Day: number -2147483649 is outside the int32 range"}},
    {"HugeUnsigned",
     "game_tbtask",
     R"([{"id": 1, "desc": "k", "icon": 1, "task_type": 10, "task_sub_type": 210, "award": "",
         "num": 18446744073709551615, "param": 0, "reward": 1}])",
     {"game_tbtask.json: row 1 (id 1): field num", "outside the int32 range"}},
    {"FractionAboveRange",
     "game_tbdayinfo",
     R"([{"Day": 3e9, "LimitTime": 90}])",
     {"field Day: number 3000000000.0 is outside the int32 range"}},
    {"FloatFieldAboveRange",
     "game_tbdayinfo",
     R"([{"Day": 1, "LimitTime": 1e12}])",
     {"field LimitTime: number", "outside the int32 range"}},
    {"EnumAboveRange",
     "game_tbtask",
     R"([{"id": 1, "desc": "k", "icon": 1, "task_type": 4294967306, "task_sub_type": 210, "award": "",
         "num": 1, "param": 0, "reward": 1}])",
     {"field task_type", "outside the int32 range"}},
    {"ProbabilityLevelAboveRange",
     "game_tbfood",
     R"([{"Id": 5, "MainIngredientIds": [], "IngredientIds": [], "EquipmentId": 0, "IngredientId": 0,
         "ShowImgId": 0, "ProbabilityMap": [[4000000000, 0.5]], "FoodImgPath": []}])",
     {"field ProbabilityMap[0][0]: number 4000000000 is outside the int32 range"}},
    {"NumberOverflowsDouble",
     "game_tbdayinfo",
     R"([{"Day": 1, "LimitTime": 1e400}])",
     {"game_tbdayinfo.json: not valid JSON", "number overflow"}},
    {"NaNLiteral",
     "game_tbdayinfo",
     R"([{"Day": 1, "LimitTime": NaN}])",
     {"game_tbdayinfo.json: not valid JSON"}},
    {"NotJson", "game_tbequipment", R"([{"id": 1,)", {"game_tbequipment.json: not valid JSON"}},
    {"DuplicateIntKey",
     "common_tbicon",
     R"([{"Id": 4, "IconName": "a"}, {"Id": 5, "IconName": "b"},
         {"Id": 4, "IconName": "c"}])",
     {"common_tbicon.json: row 3: duplicate key 4 (already in row 1)"}},
    {"DuplicateDayKey",
     "game_tbdayinfo",
     R"([{"Day": 1, "LimitTime": 90}, {"Day": 1.5, "LimitTime": 95}])",
     {"game_tbdayinfo.json: row 2: duplicate key 1 (already in row 1)"}},
    {"DuplicateStringKey",
     "l10n_tblocalization",
     R"([{"key": "a", "en": "1", "hi": "1", "ms": "1", "th": "1", "tl": "1", "vi": "1"},
         {"key": "a", "en": "2", "hi": "2", "ms": "2", "th": "2", "tl": "2", "vi": "2"}])",
     {"l10n_tblocalization.json: row 2: duplicate key a (already in row 1)"}},
    {"SingleRowTwo",
     "common_tbconstant",
     R"([{"order_capacity": 3}, {"order_capacity": 4}])",
     {"common_tbconstant.json: table mode=one, but size != 1"}},
    {"SingleRowNone",
     "common_tbconstant",
     R"([])",
     {"common_tbconstant.json: table mode=one, but size != 1"}},
    {"SingleRowNotObject",
     "common_tbconstant",
     R"([3])",
     {"common_tbconstant.json: row 1: expected an object"}},
    {"SingleRowField",
     "common_tbconstant",
     R"([{"order_capacity": 2.5e10}])",
     {"common_tbconstant.json: row 1: field order_capacity", "outside the int32 range"}},
    {"SingleRowRootNotArray",
     "common_tbconstant",
     R"({"order_capacity": 3})",
     {"common_tbconstant.json: the root must be a JSON array"}},
};

// Carries nothing but the parameter; each test builds its own set of files, so cases cannot affect
// one another.
class MalformedTable : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedTable, AbortsTheWholeLoadNamingTheFault) {
    const MalformedCase& c = GetParam();
    auto files = MinimalTables();
    // Without this check a misspelt table name would be quietly inserted by the operator[] below.
    // The real table would stay valid, the load would succeed, and the failure would not point to
    // the typo.
    ASSERT_TRUE(files.count(c.table)) << c.table;
    files[c.table] = c.text;
    std::string error;
    std::unique_ptr<Tables> tables = LoadFrom(files, &error);
    // One bad row yields no Tables object at all, not one with the faulty row or table left out.
    EXPECT_EQ(tables, nullptr);
    // EXPECT rather than ASSERT, so that every part absent from the message is reported in one
    // run.
    for (const char* part : c.expected) EXPECT_THAT(error, HasSubstr(part));
}

// Each entry of kMalformed runs as a test of its own, such as
// Rules/MalformedTable.AbortsTheWholeLoadNamingTheFault/RootNotArray. A new rule needs just a new
// entry in the array.
INSTANTIATE_TEST_SUITE_P(Rules, MalformedTable, ::testing::ValuesIn(kMalformed),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(TablesFormat, MissingFileFailsAndStopsAsking) {
    auto files = MinimalTables();
    // This table is seventh of the fifteen in load order, so there are tables both before and
    // after it. Removing the last one could not show that the asking stops.
    files.erase("game_tbfood");
    std::vector<std::string> asked;
    std::string error;
    // Calls Tables::Load with its own loader instead of LoadFrom, because the test has to see each
    // request.
    auto tables = Tables::Load(
        [&](const std::string& name) -> std::optional<std::string> {
            // Recorded before the lookup, so that the request which fails is in the list too; the
            // final check depends on it.
            asked.push_back(name);
            auto it = files.find(name);
            // An empty optional is how a loader says it has no such table. Load turns it into the
            // error text expected below.
            if (it == files.end()) return std::nullopt;
            return it->second;
        },
        &error);
    EXPECT_EQ(tables, nullptr);
    EXPECT_THAT(error, HasSubstr("game_tbfood.json: the table file could not be loaded"));
    // Calling back() on an empty vector is undefined, so the test must stop here if nothing was
    // asked.
    ASSERT_FALSE(asked.empty());
    // Any request made after the failure would stand at the back instead. It follows that when two
    // files are missing, the one earlier in load order is reported.
    EXPECT_EQ(asked.back(), "game_tbfood");
}

TEST(TablesFormat, AsksForEveryTableOnceInLoadOrder) {
    const auto files = MinimalTables();
    std::vector<std::string> asked;
    // The error argument is left out here; it is optional.
    auto tables = Tables::Load([&](const std::string& name) -> std::optional<std::string> {
        asked.push_back(name);
        // at() throws for a name that MinimalTables lacks, so a table added to the format must be
        // added there as well as to the list below.
        return files.at(name);
    });
    ASSERT_TRUE(tables);
    const std::vector<std::string> expected = {
        "common_tbicon",       "common_tbconstant",   "l10n_tblocalization", "prop_tbprop",
        "prop_tbdropgroup",    "prop_tbconsumegroup", "game_tbfood",         "game_tbingredient",
        "game_tbaroundings",   "game_tbequipment",    "game_tbcontainer",    "game_tbgameprogress",
        "game_tbcustomerinfo", "game_tbdayinfo",      "game_tbtask"};
    // Vector equality covers length, order and content: a table asked for twice, left out or moved
    // fails here.
    EXPECT_EQ(asked, expected);
}

// Values a text file cannot carry arrive through a loader that parses itself.
TEST(TablesFormat, NonFiniteNumbersFromParsedJson) {
    // Shared by all the loads below and never changed; each load parses the texts afresh, so a bad
    // value planted in one cannot leak into the next.
    const auto files = MinimalTables();
    // Loads the minimal set with a single number replaced and returns the error. The pointer gives
    // the place inside the named table's parsed JSON.
    auto loadWith = [&](const char* table, const nlohmann::json::json_pointer& at, double value) {
        std::string error;
        auto tables = Tables::LoadParsed(
            [&](const std::string& name) -> std::optional<nlohmann::json> {
                nlohmann::json root = nlohmann::json::parse(files.at(name));
                // The comparison is between a std::string and a C string, so it goes by content.
                // Tables with another name pass through as parsed.
                if (name == table) root[at] = value;
                return root;
            },
            &error);
        // An ASSERT would not compile here: it returns without a value, while this lambda returns
        // a string.
        EXPECT_EQ(tables, nullptr);
        return error;
    };
    // NaN needs its own case beside the infinities. Every ordered comparison with NaN is false, so
    // a test such as "below the minimum or above the maximum" would let it through.
    for (double bad :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        // The JSON pointer counts rows from 0 while the messages count from 1, so "/0/Interval" is
        // reported as row 1.
        EXPECT_THAT(loadWith("game_tbgameprogress", "/0/Interval"_json_pointer, bad),
                    HasSubstr("game_tbgameprogress.json: row 1 (Id 1): field Interval: number"));
        // Row 0, second pair, second element: the chance of that pair. Positions inside a field
        // stay zero-based in the message, hence "row 1" together with "ProbabilityMap[1][1]".
        const std::string error = loadWith("game_tbfood", "/0/ProbabilityMap/1/1"_json_pointer, bad);
        EXPECT_THAT(error,
                    HasSubstr("game_tbfood.json: row 1 (Id 1001): field ProbabilityMap[1][1]: number"));
        // Checked apart from the field's path, so the spelling of the bad number between the two
        // is left open.
        EXPECT_THAT(error, HasSubstr("is not finite"));
        // Day is an integer field. Converting NaN or infinity to an integer is undefined in C++,
        // so the value has to be refused before the conversion.
        EXPECT_THAT(loadWith("game_tbdayinfo", "/0/Day"_json_pointer, bad), HasSubstr("field Day: number"));
    }
}

TEST(TablesFormat, EdgeValuesThatLoad) {
    auto files = MinimalTables();
    // An empty array is a valid keyed table. The same text fails for common_tbconstant, which must
    // have exactly one row, as SingleRowNone shows.
    files["game_tbcustomerinfo"] = "[]";
    // The extra "Unknown" key is ignored, whatever its value holds. The three days must still
    // differ once their fractions are dropped, since 1 and 1.5 count as duplicates in
    // DuplicateDayKey.
    files["game_tbdayinfo"] = R"([{"Day": 2.9, "LimitTime": 90.5, "Unknown": {"x": [1, 2]}},
                                  {"Day": -2.9, "LimitTime": 0.1},
                                  {"Day": 2147483647.9, "LimitTime": -2147483648}])";
    // The ids run 30, 7, 12 so that sorting by id would show. The first row also has a type and a
    // subtype outside the named enum values.
    files["game_tbtask"] = R"([{"id": 30, "desc": "k", "icon": 1, "task_type": 99, "task_sub_type": -5,
                                "award": "", "num": 1, "param": 0, "reward": 0},
                               {"id": 7, "desc": "k", "icon": 1, "task_type": 10, "task_sub_type": 220,
                                "award": "", "num": 1, "param": 0, "reward": 0},
                               {"id": 12, "desc": "k", "icon": 1, "task_type": 30, "task_sub_type": 400,
                                "award": "", "num": 1, "param": 0, "reward": 0}])";
    std::string error;
    auto tables = LoadFrom(files, &error);
    ASSERT_TRUE(tables) << error;

    EXPECT_TRUE(tables->TbCustomerInfo().DataList().empty());
    // The list and the map are two views of the same rows, so both must be empty.
    EXPECT_TRUE(tables->TbCustomerInfo().DataMap().empty());

    const auto& days = tables->TbDayInfo().DataList();
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].Day, 2);
    EXPECT_FLOAT_EQ(days[0].LimitTime, 90.5f);
    // The fraction is cut towards zero: -2.9 becomes -2, where rounding down would give -3.
    EXPECT_EQ(days[1].Day, -2);
    // 2147483647.9 is above the largest int32, yet it fits once the fraction is cut. A range check
    // that compared the raw number with 2147483647 would refuse it.
    EXPECT_EQ(days[2].Day, 2147483647);
    // The lower end of the int32 range is itself allowed. It is a power of two, so a float holds
    // it exactly.
    EXPECT_FLOAT_EQ(days[2].LimitTime, -2147483648.0f);

    // File order is kept although the ids do not ascend; enum values are taken as they are.
    const auto& tasks = tables->TbTask().DataList();
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_EQ(tasks[0].Id, 30);
    EXPECT_EQ(tasks[1].Id, 7);
    EXPECT_EQ(tasks[2].Id, 12);
    EXPECT_EQ(static_cast<int32_t>(tasks[0].TaskType), 99);
    EXPECT_EQ(static_cast<int32_t>(tasks[0].TaskSubType), -5);
    EXPECT_EQ(tasks[1].TaskSubType, task::ETaskSubType::StarProgress);
    // A value without a name gives a null pointer, not an empty string, so code that prints a task
    // type has to check first.
    EXPECT_EQ(task::ToString(tasks[0].TaskType), nullptr);
    // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(task::ToString(tasks[2].TaskType), "Achievement");
}

TEST(TablesFormat, LookupsByKey) {
    // A null error pointer is accepted, for callers who do not need the reason.
    auto tables = LoadFrom(MinimalTables(), nullptr);
    ASSERT_TRUE(tables);
    const auto& food = tables->TbFood();
    // A missing key is answered in two ways: GetOrDefault returns null, while Get and the brackets
    // throw.
    EXPECT_EQ(food.GetOrDefault(4242), nullptr);
    EXPECT_THROW(food.Get(4242), std::out_of_range);
    EXPECT_THROW(food[4242], std::out_of_range);
    ASSERT_NE(food.GetOrDefault(1001), nullptr);
    // Comparing addresses, not contents, shows that both lookups hand out the stored row itself
    // and not a copy.
    EXPECT_EQ(&food.Get(1001), food.GetOrDefault(1001));
    // The brackets on the table take a key, those on DataList() a position: key 1001 is the row at
    // position 0.
    EXPECT_EQ(&food[1001], &food.DataList()[0]);
    // The map holds pointers to the list's elements. Adding to or reordering the list after the
    // map is built would leave them dangling or pointing at the wrong row.
    EXPECT_EQ(food.DataMap().at(1001), &food.DataList()[0]);
    EXPECT_EQ(tables->TbLocalization().GetOrDefault("missing"), nullptr);

    // The chances stay pairs in file order.
    const FoodInfo& curry = food.Get(1001);
    // Guards the [1] below, which would be undefined on a shorter list.
    ASSERT_EQ(curry.ProbabilityMap.size(), 2u);
    EXPECT_EQ(curry.ProbabilityMap[1].first, 2);
    EXPECT_FLOAT_EQ(curry.ProbabilityMap[1].second, 0.75f);
    // FindChance takes a level, not a position: level 2 is found in the pair at position 1.
    ASSERT_NE(curry.FindChance(2), nullptr);
    EXPECT_FLOAT_EQ(*curry.FindChance(2), 0.75f);
    // Null for a level that is not listed keeps "no entry" distinct from a listed chance of 0.
    EXPECT_EQ(curry.FindChance(3), nullptr);
}

// An exception from the loader does not escape Load. It ends as a null result with the exception's
// text in the error, so the caller handles it like any other failed load.
TEST(TablesFormat, LoaderExceptionFailsTheLoad) {
    std::string error;
    auto tables = Tables::Load(
        [](const std::string& name) -> std::optional<std::string> {
            // Fourth in load order, so three tables have already been delivered when the loader
            // throws.
            if (name == "prop_tbprop") throw std::runtime_error("disk on fire");
            // MinimalTables() is a temporary here. The declared return type copies the string out
            // before the temporary is destroyed; returning a reference would leave it dangling.
            return MinimalTables().at(name);
        },
        &error);
    EXPECT_EQ(tables, nullptr);
    EXPECT_THAT(error, HasSubstr("disk on fire"));
}

}  // namespace
}  // namespace cfg
