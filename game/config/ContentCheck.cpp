/*
 * Checks loaded configuration tables for content that parses but does not fit the game, and
 * returns the findings as a list of errors and warnings. CheckContent makes a Checker for one
 * call; its Run goes through the checks topic by topic, and they append to one shared list through
 * Error and Warn. The Need helpers look up a reference and report it when it is absent, so one run
 * gathers many findings instead of stopping at the first. Sprites, templates and animations are
 * looked up through optional hooks, and those lookups are skipped when a hook is not set.
 */
#include "game/config/ContentCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "game/config/Tables.h"
#include "game/config/UnlockGraph.h"

namespace cfg {

namespace {

using task::ETaskSubType;
using task::ETaskType;

// Ids are unique only within their own table: 1001 is the coin prop here, but also the required
// decoration and the vegetable curry dish below. Use the constant that belongs to the table being
// read.
constexpr int32_t kCoinId = 1001;
constexpr int32_t kDiamondId = 1002;
constexpr int32_t kEnergyId = 1003;
constexpr int32_t kWeeklyProgressId = 1301;
constexpr int32_t kRequiredDecoration = 1001;
// Added to a language's index it gives the id of that language's icon: index 2, "ms", gives
// 200002.
constexpr int32_t kLanguageIconBase = 200000;
// An equipment id; the two dishes tested at the end of CheckFoods are expected to be gated by it.
constexpr int32_t kMeatSaucepan = 1005;
constexpr int32_t kVegetableCurryDish = 1001;
// Ingredients that the cooking code adds by id rather than through an input
// list: masala goes into the tea pot, the rice cooker and raw skewers.
constexpr int32_t kCodedExtras[] = {100011};

// The dishes that gameplay compares against by id.
constexpr int32_t kDishIds[] = {1001, 1002, 1003, 1004, 1005, 1006, 1007};

// Compared exactly, upper and lower case included. A new level parameter has to be added here, or
// each decoration that sets it is reported as an error.
constexpr const char* kParamNames[] = {"OrderCapacity",   "OrderInterval",       "OrderDuration",
                                       "CoinAutoCollect", "CoinStorageDuration", "DiamondStorageDuration",
                                       "CDInterval"};
// Entry n must name the language of Localization::TextAt(n), and there must be at least
// kLanguageCount entries, because the checks index this array up to that count. English has to
// stay first: index 0 is the text the others are compared with.
constexpr const char* kLanguageCodes[] = {"en", "hi", "ms", "th", "tl", "vi"};

// Keys whose texts are names, the same in every language.
bool IsNameKey(const std::string& key) {
    // With start position 0, rfind can match only at the very beginning, so this is a prefix test:
    // "language_hi" passes and "ui_language_hi" does not.
    return key.rfind("language_", 0) == 0 || key == "ui_game_title";
}

// What the kitchen scene provides per piece of equipment; the scene has to
// hold at least these places.
struct SceneLimit {
    // Matched against the Id of the equipment row.
    int32_t id;
    // The highest Capacity that a level of this equipment may have.
    int32_t maxCapacity;
    // The highest PlaceCapacity that a level may have; 0 means that the level must not ask for
    // places.
    int32_t maxPlaceCapacity;
    // The lowest PlaceCapacity that a level may have; 1 where the products need a place to go.
    int32_t minPlaceCapacity;
};
// The barbecue row {1008, 4, 4, 1}, for example, accepts a Capacity up to 4 and a PlaceCapacity
// from 1 to 4. Equipment without a row here gets a warning in CheckEquipment and is not held to
// limits.
constexpr SceneLimit kSceneLimits[] = {
    {1001, 4, 0, 0},  // vegetable chopper: portions per chop
    {1002, 4, 0, 0},  // masala grinder: four fill pictures
    {1003, 4, 0, 0},  // vegetable saucepan: four fill pictures
    {1004, 4, 0, 0},  // meat chopper: blocks per chop
    {1005, 4, 0, 0},  // meat saucepan
    {1006, 3, 0, 0},  // tea pot: three cups
    {1007, 1, 0, 0},  // skewer stand: one skewer at a time
    {1008, 4, 4, 1},  // barbecue: four grill and four serving positions
    {1009, 1, 0, 0},  // oven: one big pancake
    {1010, 2, 0, 0},  // pancake board: two board places
    {1011, 3, 0, 0},  // rice cooker: three rice pictures
    {1012, 1, 3, 1},  // ice-cream machine: three product places
};

// These names only label issues and appear in their messages; no file is opened through them.
const char* kIcon = "common_tbicon.json";
const char* kLoc = "l10n_tblocalization.json";
const char* kProp = "prop_tbprop.json";
const char* kDrop = "prop_tbdropgroup.json";
const char* kConsume = "prop_tbconsumegroup.json";
const char* kFood = "game_tbfood.json";
const char* kIngredient = "game_tbingredient.json";
const char* kAroundings = "game_tbaroundings.json";
const char* kEquipment = "game_tbequipment.json";
const char* kContainer = "game_tbcontainer.json";
const char* kProgress = "game_tbgameprogress.json";
const char* kCustomer = "game_tbcustomerinfo.json";
const char* kDay = "game_tbdayinfo.json";
const char* kTask = "game_tbtask.json";

// Tests explicit ASCII ranges instead of isalnum, so the answer does not depend on the locale:
// "Icon_01" passes, "icon-01" does not. An empty name fails, so a caller that allows one has to
// test for it first.
bool IsAssetName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The "{0}"-style placeholders of a text, in order.
std::vector<std::string> Placeholders(const std::string& text) {
    // Placeholders are kept whole, braces included, so "{0}" and "{0:d}" count as different ones.
    std::vector<std::string> out;
    for (size_t i = text.find('{'); i != std::string::npos; i = text.find('{', i + 1)) {
        const size_t j = text.find('}', i);
        // Without a closing brace after this point no later opening brace can be closed either, so
        // the scan may end.
        if (j == std::string::npos) break;
        out.push_back(text.substr(i, j - i + 1));
    }
    // Sorting drops the order of appearance, so two texts compare equal when they use the same
    // placeholders equally often: "{1} of {0}" matches "{0}: {1}", while a text that uses "{0}"
    // twice does not match one that uses it once.
    std::sort(out.begin(), out.end());
    return out;
}

// A text of digits, placeholders, spaces and punctuation only: the same in
// every language.
bool IsNumberLike(const std::string& text) {
    // Set from an opening brace to the next closing one. Letters in between are ignored, so
    // "{0}/{1}" and "{name}" are both number-like.
    bool inPlaceholder = false;
    for (unsigned char c : text) {
        if (c == '{') inPlaceholder = true;
        if (inPlaceholder) {
            if (c == '}') inPlaceholder = false;
            continue;
        }
        // Bytes from 0x80 up are parts of non-ASCII characters in UTF-8 and count as letters, so a
        // Hindi or Thai word is not number-like. Reading the text as unsigned char also keeps the
        // argument of isalpha in its allowed range.
        if (c >= 0x80 || std::isalpha(c)) return false;
    }
    return true;
}

// Whether `text` carries the number `n`, allowing group separators in it
// ("2,000", "2.000", "1,00,000").
bool MentionsNumber(const std::string& text, int32_t n) {
    // Digits are gathered in run, which is compared as a whole when it ends. For 2000, the text
    // "Serve 2,000 cups" builds "2", passes over the comma and ends at "2000". A longer number
    // does not match by a part of it: "1200" does not mention 200.
    const std::string wanted = std::to_string(n);
    std::string run;
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Goes one step past the last character; the '\0' used there ends a run that reaches the end
    // of the text, so "Serve 20" is compared too.
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '\0';
        if (isDigit(c)) {
            run += c;
            continue;
        }
        // A separator joins two digits only when it stands directly between them. In "5, 10" the
        // comma is followed by a space, so the run ends at "5" and "10" starts a new one. Group
        // sizes are not tested, because Indian grouping as in "1,00,000" has groups of two.
        const bool separator =
            (c == ',' || c == '.' || c == ' ') && !run.empty() && i + 1 < text.size() && isDigit(text[i + 1]);
        if (separator) continue;
        if (run == wanted) return true;
        run.clear();
    }
    return false;
}

// Keeps references to the tables and hooks, so both must outlive it. An instance serves a single
// Run, since Run gives its issue list away.
class Checker {
public:
    Checker(const Tables& t, const ContentHooks& hooks) : _t(t), _hooks(hooks), _graph(t) {}

    // The order of these calls is the order of the issues in the result. No check reads the
    // findings of another, so a call can be moved without changing what is found. A new check has
    // to be added here to run at all.
    std::vector<ContentIssue> Run() {
        CheckRequiredRows();
        CheckIcons();
        CheckLocalization();
        CheckProps();
        CheckGroups(kDrop, _t.TbDropGroup().DataList());
        CheckGroups(kConsume, _t.TbConsumeGroup().DataList());
        CheckIngredients();
        CheckEquipment();
        CheckFoods();
        CheckChains();
        CheckUnlocks();
        CheckAroundings();
        CheckContainers();
        CheckProgress();
        CheckCustomers();
        CheckDays();
        CheckTasks();
        // The list is a member, so a plain return would copy it; the move leaves the Checker
        // without its findings.
        return std::move(_issues);
    }

private:
    // Only records the finding and returns. A check that cannot go on without the missing value
    // has to return or continue by itself after the call.
    template <class... Args>
    void Error(const char* table, std::string where, fmt::format_string<Args...> f, Args&&... args) {
        _issues.push_back(
            {IssueSeverity::Error, table, std::move(where), fmt::format(f, std::forward<Args>(args)...)});
    }
    template <class... Args>
    void Warn(const char* table, std::string where, fmt::format_string<Args...> f, Args&&... args) {
        _issues.push_back(
            {IssueSeverity::Warning, table, std::move(where), fmt::format(f, std::forward<Args>(args)...)});
    }

    // Makes the label of a row, such as "id 1301". The field is spelled as in the table's file, so
    // some callers pass "id" and others "Id".
    static std::string Row(const char* field, int64_t id) { return fmt::format("{} {}", field, id); }

    void NeedKey(const char* table, const std::string& where, const char* field, const std::string& key) {
        // An empty key gets its own message and stops here, so it is not reported a second time as
        // a key that the table lacks.
        if (key.empty()) {
            Error(table, where, "{} is empty; it must name a text key", field);
            return;
        }
        if (!_t.TbLocalization().GetOrDefault(key))
            Error(table, where, "{} names the text key \"{}\", which the localization table lacks", field,
                  key);
    }
    void NeedIcon(const char* table, const std::string& where, const char* field, int32_t id) {
        // GetOrDefault gives null for an id that the table does not hold; the lookups of this
        // class rely on that.
        if (!_t.TbIcon().GetOrDefault(id)) Error(table, where, "{} {} is not in {}", field, id, kIcon);
    }
    void NeedIngredient(const char* table, const std::string& where, const char* field, int32_t id) {
        if (!_t.TbIngredient().GetOrDefault(id))
            Error(table, where, "{} {} is not in {}", field, id, kIngredient);
    }
    void NeedConsume(const char* table, const std::string& where, const char* field, int32_t id) {
        // Group 0 stands for no payment and passes without a lookup, as it does in the Consumes
        // lists of the decorations.
        if (id != 0 && !_t.TbConsumeGroup().GetOrDefault(id))
            Error(table, where, "{} {} is not in {}", field, id, kConsume);
    }
    void NeedAssetName(const char* table, const std::string& where, const char* field,
                       const std::string& name, bool mayBeEmpty) {
        // Only an empty name is let through by mayBeEmpty; a name that is filled in still has to
        // have valid characters.
        if (name.empty() && mayBeEmpty) return;
        if (!IsAssetName(name))
            Error(table, where, "{} \"{}\" must be a non-empty name of A-Z, a-z, 0-9 and _", field, name);
    }
    void NeedSprite(const char* table, const std::string& where, const char* atlas, const std::string& sprite,
                    bool missingIsError) {
        // Empty and malformed names are left to NeedAssetName, which the callers run just before,
        // so that a bad name gives one issue and not two. Without the hook nothing is looked up.
        if (!_hooks.SpriteExists || sprite.empty() || !IsAssetName(sprite)) return;
        if (_hooks.SpriteExists(atlas, sprite)) return;
        // The caller picks the severity: a missing sprite is an error for icons and dish pictures,
        // but a warning for the levels of ingredients and equipment.
        if (missingIsError)
            Error(table, where, "sprite \"{}\" is missing from the \"{}\" atlas", sprite, atlas);
        else
            Warn(table, where, "sprite \"{}\" is missing from the \"{}\" atlas", sprite, atlas);
    }
    void NeedTemplate(const char* table, const std::string& where, const char* group,
                      const std::string& name) {
        // IsAssetName also refuses an empty name, so the hook is asked only about well-formed
        // ones.
        if (!_hooks.TemplateExists || !IsAssetName(name)) return;
        if (!_hooks.TemplateExists(group, name))
            Warn(table, where, "template \"{}\" is missing from the \"{}\" templates", name, group);
    }

    // The level an item has in a new save, where 0 means locked. An unknown id gives 0 as well and
    // so counts as locked; TopLevel is what tells an unknown item from a locked one.
    int32_t StartLevel(const ItemRef& item) const {
        if (item.Kind == ItemKind::Equipment) {
            const auto* e = _t.TbEquipment().GetOrDefault(item.Id);
            return e ? e->Level : 0;
        }
        const auto* i = _t.TbIngredient().GetOrDefault(item.Id);
        return i ? i->Level : 0;
    }
    // The top level of an item, or none when the item is unknown.
    std::optional<int32_t> TopLevel(const ItemRef& item) const {
        if (item.Kind == ItemKind::Equipment) {
            const auto* e = _t.TbEquipment().GetOrDefault(item.Id);
            return e ? std::optional<int32_t>(e->TopLevel()) : std::nullopt;
        }
        const auto* i = _t.TbIngredient().GetOrDefault(item.Id);
        return i ? std::optional<int32_t>(i->TopLevel()) : std::nullopt;
    }

    // Finds what the checks that walk over rows cannot see: rows that are absent and tables with
    // too few of them. Such issues concern a table as a whole, so their label is left empty.
    void CheckRequiredRows() {
        for (int32_t id : {kCoinId, kDiamondId, kEnergyId})
            if (!_t.TbProp().GetOrDefault(id)) Error(kProp, "", "the required prop {} is missing", id);
        const Task* weekly = _t.TbTask().GetOrDefault(kWeeklyProgressId);
        if (!weekly)
            Error(kTask, "", "the weekly progress task {} is missing", kWeeklyProgressId);
        else if (weekly->TaskType != ETaskType::WeeklyProgress)
            Error(kTask, Row("id", kWeeklyProgressId),
                  "task_type is {}, but the weekly progress task must be {} (13)",
                  static_cast<int32_t>(weekly->TaskType), "WeeklyProgress");
        if (!_t.TbAroundings().GetOrDefault(kRequiredDecoration))
            Error(kAroundings, "", "decoration {} is missing; the start screen opens it",
                  kRequiredDecoration);
        if (_t.TbDayInfo().DataList().empty()) Error(kDay, "", "there must be at least one day");
        if (_t.TbContainer().DataList().empty())
            Error(kContainer, "", "there must be a container row for the tray");
        for (int32_t id : kDishIds)
            if (!_t.TbFood().GetOrDefault(id)) Error(kFood, "", "dish {} is missing", id);
        // The other direction of the loop above. A dish outside kDishIds is only a warning, as
        // nothing needs it to be there.
        for (const FoodInfo& f : _t.TbFood().DataList())
            if (std::find(std::begin(kDishIds), std::end(kDishIds), f.Id) == std::end(kDishIds))
                Warn(kFood, Row("Id", f.Id), "no order ever asks for dish {}", f.Id);

        auto count = [](const auto& list) { return list.size(); };
        if (count(_t.TbDayInfo().DataList()) < 30)
            Error(kDay, "", "{} days; the content needs thirty", count(_t.TbDayInfo().DataList()));
        if (count(_t.TbCustomerInfo().DataList()) != 6)
            Error(kCustomer, "", "{} customer kinds; the content needs six",
                  count(_t.TbCustomerInfo().DataList()));
        // The count agrees with the rows of kSceneLimits; a new piece of equipment changes both
        // this number and that list.
        if (count(_t.TbEquipment().DataList()) != 12)
            Error(kEquipment, "", "{} pieces of equipment; the kitchen has twelve",
                  count(_t.TbEquipment().DataList()));
    }

    void CheckIcons() {
        for (const Icon& icon : _t.TbIcon().DataList()) {
            const std::string where = Row("Id", icon.Id);
            NeedAssetName(kIcon, where, "IconName", icon.IconName, false);
            // The name was judged on the line before, so this call only has to find the picture in
            // the atlas.
            NeedSprite(kIcon, where, "Icon", icon.IconName, true);
        }
        // Language icons follow each other from kLanguageIconBase in the order of kLanguageCodes,
        // so a gap is reported with the code of its language.
        for (int n = 0; n < Localization::kLanguageCount; ++n)
            if (!_t.TbIcon().GetOrDefault(kLanguageIconBase + n))
                Error(kIcon, "", "the icon {} of language {} is missing", kLanguageIconBase + n,
                      kLanguageCodes[n]);
    }

    void CheckLocalization() {
        for (const Localization& row : _t.TbLocalization().DataList()) {
            const std::string where = fmt::format("key \"{}\"", row.Key);
            if (row.Key.empty()) Error(kLoc, where, "the key is empty");
            // The English placeholders are the measure for the row, so they are worked out once,
            // outside the language loop.
            const std::vector<std::string> placeholders = Placeholders(row.En);
            for (int n = 0; n < Localization::kLanguageCount; ++n) {
                // The pointer is used without a null test: TextAt has to give a text for each
                // index below kLanguageCount.
                const std::string& text = *row.TextAt(n);
                if (text.empty()) {
                    Error(kLoc, where, "the {} text is empty", kLanguageCodes[n]);
                    // An empty text would also fail the placeholder comparison whenever the
                    // English one has placeholders; going on here keeps it to one issue.
                    continue;
                }
                // Index 0 is the English text itself, so only the test for emptiness applies to
                // it.
                if (n == 0) continue;
                if (Placeholders(text) != placeholders)
                    Error(kLoc, where, "the {} text has other placeholders than the English one",
                          kLanguageCodes[n]);
                // A text equal to the English one counts as untranslated, unless its key is a name
                // key or there is nothing in it to translate: "Orders {0}" is reported, "{0}/{1}"
                // is not.
                if (text == row.En && !IsNameKey(row.Key) && !IsNumberLike(text))
                    Error(kLoc, where, "the {} text is the English text \"{}\"; it needs a translation",
                          kLanguageCodes[n], text);
            }
        }
        // These keys are put together from a prefix and a code or id, such as "language_hi", so no
        // table field names them and only this check notices when one is missing. A changed prefix
        // has to be changed here too.
        for (const char* code : kLanguageCodes)
            NeedKey(kLoc, "", "the language name", fmt::format("language_{}", code));
        // Names that the upgrade lists and order bubbles show by convention.
        for (const FoodInfo& f : _t.TbFood().DataList())
            NeedKey(kFood, Row("Id", f.Id), "the dish name", fmt::format("food_name_{}", f.Id));
        for (const IngredientInfo& i : _t.TbIngredient().DataList())
            NeedKey(kIngredient, Row("Id", i.Id), "the ingredient name",
                    fmt::format("ingredient_name_{}", i.Id));
    }

    void CheckProps() {
        for (const Prop& p : _t.TbProp().DataList()) {
            const std::string where = Row("id", p.Id);
            NeedKey(kProp, where, "name", p.Name);
            NeedIcon(kProp, where, "icon_id", p.IconId);
            if (p.Count < 0) Error(kProp, where, "count {} is negative", p.Count);
            // The upper bound applies only when MaxCount is above 0. A Count of 50 passes with a
            // MaxCount of 0 and is reported with a MaxCount of 30.
            if (p.MaxCount > 0 && p.Count > p.MaxCount)
                Error(kProp, where, "count {} is above max_count {}", p.Count, p.MaxCount);
        }
    }

    // Serves both the drop groups and the consume groups. The row type needs an Id and a list
    // Items, whose entries have an Id, looked up among the props, and a Count.
    template <class Group>
    void CheckGroups(const char* table, const std::vector<Group>& groups) {
        for (const Group& g : groups) {
            const std::string where = Row("id", g.Id);
            if (g.Items.empty()) Error(table, where, "items is empty; screens show the first item");
            // The index goes into the message because one group may hold several bad entries, and
            // each of them gets its own issue.
            for (size_t n = 0; n < g.Items.size(); ++n) {
                const auto& item = g.Items[n];
                if (!_t.TbProp().GetOrDefault(item.Id))
                    Error(table, where, "items[{}] names prop {}, which {} lacks", n, item.Id, kProp);
                if (item.Count <= 0)
                    Error(table, where, "items[{}] has Count {}; it must be above 0", n, item.Count);
            }
        }
    }

    // Shared by ingredients and equipment, whose level entries both have Level, UnlockConsume and
    // SpritePath. The argument start is the item's level in a new save.
    template <class Entry>
    void CheckLadder(const char* table, const std::string& where, const char* field,
                     const std::vector<Entry>& levels, int32_t start) {
        // The return is needed: further down, levels.back() is undefined on an empty list.
        if (levels.empty()) {
            Error(table, where, "{} is empty; every item needs at least one level", field);
            return;
        }
        for (size_t n = 0; n < levels.size(); ++n) {
            const Entry& e = levels[n];
            // Levels count from 1 and the entry for level L sits at index L - 1. Entry 0 must say
            // 1, and an entry 2 that says 4 is reported, since it must say 3.
            if (e.Level != static_cast<int32_t>(n) + 1)
                Error(table, where, "{}[{}] describes level {}; entry {} must describe level {}", field, n,
                      e.Level, n, n + 1);
            // The formatted field name is a temporary that lives until the call returns, so its
            // c_str() may be passed on but must not be kept.
            NeedConsume(table, where, fmt::format("{}[{}].UnlockConsume", field, n).c_str(), e.UnlockConsume);
            // An empty SpritePath is allowed here, unlike the icon names and dish pictures, which
            // must be filled in.
            NeedAssetName(table, where, fmt::format("{}[{}].SpritePath", field, n).c_str(), e.SpritePath,
                          true);
            NeedSprite(table, where, "Food", e.SpritePath, false);
        }
        const int32_t top = levels.back().Level;
        // Starting at 0 is valid and means that the item begins locked. With three levels the
        // allowed starts are 0 to 3.
        if (start < 0 || start > top)
            Error(table, where, "the starting level {} lies outside the ladder 0..{}", start, top);
    }

    void CheckIngredients() {
        for (const IngredientInfo& i : _t.TbIngredient().DataList()) {
            const std::string where = Row("Id", i.Id);
            CheckLadder(kIngredient, where, "Levels", i.Levels, i.Level);
            NeedAssetName(kIngredient, where, "PrefabPath", i.PrefabPath, false);
            NeedTemplate(kIngredient, where, "Food", i.PrefabPath);
            for (size_t n = 0; n < i.Levels.size(); ++n) {
                if (i.Levels[n].Price < 0) Error(kIngredient, where, "Levels[{}].Price is negative", n);
                // Index n - 1 holds level n and index n holds level n + 1, which is why the
                // message counts from n. Equal prices pass; only a fall is reported.
                if (n > 0 && i.Levels[n].Price < i.Levels[n - 1].Price)
                    Warn(kIngredient, where, "the price falls from level {} to level {}", n, n + 1);
            }
        }
    }

    void CheckEquipment() {
        for (const EquipmentInfo& e : _t.TbEquipment().DataList()) {
            const std::string where = Row("id", e.Id);
            NeedKey(kEquipment, where, "name", e.Name);
            CheckLadder(kEquipment, where, "levels", e.Levels, e.Level);
            for (int32_t input : e.InputIds) NeedIngredient(kEquipment, where, "inputIds", input);
            NeedIngredient(kEquipment, where, "outputId", e.OutputId);
            // Stays null for equipment that has no row in kSceneLimits; the level loop below then
            // leaves out the scene limits but still makes its other tests.
            const SceneLimit* limit = nullptr;
            for (const SceneLimit& l : kSceneLimits)
                if (l.id == e.Id) limit = &l;
            if (!limit) Warn(kEquipment, where, "the kitchen scene has no place for equipment {}", e.Id);
            for (size_t n = 0; n < e.Levels.size(); ++n) {
                const auto& lv = e.Levels[n];
                const std::string at = fmt::format("levels[{}]", n);
                // The negated form is wider than a plain "below 0" for floating-point values: it
                // also reports NaN, for which the comparison is false. The same form is used for
                // the other measures of time and chance.
                if (!(lv.ProduceCD >= 0))
                    Error(kEquipment, where, "{}.ProduceCD {} is negative", at, lv.ProduceCD);
                if (!(lv.DestroyCD >= 0))
                    Error(kEquipment, where, "{}.DestroyCD {} is negative", at, lv.DestroyCD);
                if (lv.Capacity < 1)
                    Error(kEquipment, where, "{}.Capacity {} must be at least 1", at, lv.Capacity);
                if (lv.PlaceCapacity < 0) Error(kEquipment, where, "{}.PlaceCapacity is negative", at);
                if (limit) {
                    // For the tea pot, with a limit of 3, a level with Capacity 3 passes and one
                    // with 4 is reported.
                    if (lv.Capacity > limit->maxCapacity)
                        Error(kEquipment, where, "{}.Capacity {} exceeds the {} the scene provides", at,
                              lv.Capacity, limit->maxCapacity);
                    if (lv.PlaceCapacity > limit->maxPlaceCapacity)
                        Error(kEquipment, where,
                              "{}.PlaceCapacity {} exceeds the {} places the scene provides", at,
                              lv.PlaceCapacity, limit->maxPlaceCapacity);
                    if (lv.PlaceCapacity < limit->minPlaceCapacity)
                        Error(kEquipment, where, "{}.PlaceCapacity {} leaves no place for its products", at,
                              lv.PlaceCapacity);
                }
                // Rules for single pieces of equipment, chosen by id. They are tested once per
                // level, so one row can give the same finding several times, each with its own
                // index.
                switch (e.Id) {
                    case 1006:
                        if (lv.IsAuto)
                            Error(kEquipment, where, "{}: the tea pot cannot brew by itself (IsAuto)", at);
                        break;
                    case 1009:
                        // Goes by the level written in the entry, not by its index. From level 2
                        // on, a DestroyCD of 0 is accepted for the oven.
                        if (lv.Level <= 1 && !(lv.DestroyCD > 0))
                            Error(kEquipment, where,
                                  "{}: at level 1 the oven burns its pancake after DestroyCD; 0 "
                                  "burns it the moment it is baked",
                                  at);
                        break;
                    case 1008:
                        // Looks at the entries below level 3 only; from level 3 on a barbecue
                        // whose skewers never burn passes without a warning.
                        if (lv.Level < 3 && !(lv.DestroyCD > 0))
                            Warn(kEquipment, where, "{}: skewers never burn on the barbecue (DestroyCD 0)",
                                 at);
                        break;
                    // Both ids share the warning below. It is no error, so automatic levels of
                    // these two do not make HasErrors true.
                    case 1001:
                    case 1010:
                        if (lv.IsAuto)
                            Warn(kEquipment, where, "{}: the automatic mode of this equipment is not settled",
                                 at);
                        break;
                    default:
                        break;
                }
                // Tests for exactly 0, because a negative time was already reported above.
                // Equipment that is not listed, such as the choppers 1001 and 1004, may have a
                // ProduceCD of 0.
                if (lv.ProduceCD == 0 && (e.Id == 1003 || e.Id == 1005 || e.Id == 1006 || e.Id == 1009 ||
                                          e.Id == 1011 || e.Id == 1012 || e.Id == 1008))
                    Error(kEquipment, where, "{}.ProduceCD is 0; this equipment works for that long", at);
            }
        }
    }

    // Judges each dish in steps that build on each other: its ingredients, the item that unlocks
    // it (the gate), then its pictures and chances, whose numbers depend on level counts. After
    // the loop come the rules for single curry dishes.
    void CheckFoods() {
        for (const FoodInfo& f : _t.TbFood().DataList()) {
            const std::string where = Row("Id", f.Id);
            for (int32_t i : f.MainIngredientIds) NeedIngredient(kFood, where, "MainIngredientIds", i);
            for (int32_t i : f.IngredientIds) NeedIngredient(kFood, where, "IngredientIds", i);
            if (f.IngredientIds.empty())
                Error(kFood, where, "IngredientIds is empty; the dish would be free");
            const std::optional<ItemRef> gate = UnlockGraph::Gate(f);
            if (!gate) {
                Error(kFood, where,
                      "neither EquipmentId nor IngredientId is set; the dish is never unlocked");
                // The pictures and chances below are measured by the gate's kind and levels, so a
                // dish without a gate is left here after one error.
                continue;
            }
            // No value means that the gate names an unknown item. That is different from a top
            // level of 0, which belongs to an item that exists.
            const std::optional<int32_t> gateTop = TopLevel(*gate);
            if (!gateTop) {
                Error(kFood, where, "{} {} is not in {}",
                      gate->Kind == ItemKind::Equipment ? "EquipmentId" : "IngredientId", gate->Id,
                      gate->Kind == ItemKind::Equipment ? kEquipment : kIngredient);
                continue;
            }
            // The picture follows the level of ShowImgId, of the same kind as the gate.
            const ItemRef shown{gate->Kind, f.ShowImgId};
            // At least one picture is required even when the top level is 0, because the number
            // needed is the larger of top level and 1. For three levels, two pictures are
            // reported, while three or four pass.
            const std::optional<int32_t> shownTop = TopLevel(shown);
            if (!shownTop)
                Error(kFood, where, "ShowImgId {} is not in {}", f.ShowImgId,
                      gate->Kind == ItemKind::Equipment ? kEquipment : kIngredient);
            else if (static_cast<int32_t>(f.FoodImgPath.size()) < std::max(*shownTop, 1))
                Error(kFood, where, "FoodImgPath has {} pictures, but {} has {} levels", f.FoodImgPath.size(),
                      Describe(shown), *shownTop);
            for (size_t n = 0; n < f.FoodImgPath.size(); ++n) {
                NeedAssetName(kFood, where, fmt::format("FoodImgPath[{}]", n).c_str(), f.FoodImgPath[n],
                              false);
                // A malformed name was reported just before and is passed over by this call, so
                // each picture gives at most one issue.
                NeedSprite(kFood, where, "Food", f.FoodImgPath[n], true);
            }
            // Serves two tests: a failed insert shows a level listed twice, and the loop below
            // looks in the set for levels that are missing.
            std::set<int32_t> levels;
            for (const auto& [level, chance] : f.ProbabilityMap) {
                if (!levels.insert(level).second)
                    Error(kFood, where, "ProbabilityMap lists level {} twice", level);
                if (!(chance >= 0 && chance <= 1))
                    Error(kFood, where, "ProbabilityMap gives level {} the chance {}; chances lie in 0..1",
                          level, chance);
            }
            // Starts at 1 because a dish whose gate is at level 0 is still locked. With a top
            // level of 3 and chances for levels 1 and 3, level 2 is reported.
            for (int32_t level = 1; level <= *gateTop; ++level)
                if (!levels.count(level))
                    Error(kFood, where, "ProbabilityMap has no chance for level {} of {}", level,
                          Describe(*gate));
        }
        // Every order has a curry: vegetable curry while the meat saucepan is locked.
        if (const FoodInfo* curry = _t.TbFood().GetOrDefault(kVegetableCurryDish)) {
            // A missing gate was reported in the loop above, so only a gate that is present is
            // judged. An unknown gate item has start level 0 and therefore fails here as well.
            if (auto gate = UnlockGraph::Gate(*curry); gate && StartLevel(*gate) < 1)
                Error(kFood, Row("Id", kVegetableCurryDish),
                      "vegetable curry must be servable in a new save: every order holds a curry");
        }
        // Compares the EquipmentId of these two dishes with the id that decides when they are
        // ordered. Moving a dish to other equipment in the table alone would leave the two out of
        // step, hence the warning.
        for (int32_t dish : {1002, 1003})
            if (const FoodInfo* f = _t.TbFood().GetOrDefault(dish); f && f->EquipmentId != kMeatSaucepan)
                Warn(kFood, Row("Id", dish),
                     "orders ask for this curry once equipment {} is unlocked, not by "
                     "EquipmentId {}",
                     kMeatSaucepan, f->EquipmentId);
    }

    // Every product has a use: a dish, another equipment, the tray, or an
    // extra that the cooking code adds.
    void CheckChains() {
        for (const EquipmentInfo& e : _t.TbEquipment().DataList()) {
            const int32_t out = e.OutputId;
            // Begins as true for the coded extras, which appear in no list. Each loop below can
            // only turn the flag from false to true, so a single use anywhere is enough.
            bool used =
                std::find(std::begin(kCodedExtras), std::end(kCodedExtras), out) != std::end(kCodedExtras);
            for (const FoodInfo& f : _t.TbFood().DataList())
                used = used || std::count(f.IngredientIds.begin(), f.IngredientIds.end(), out) > 0;
            // The equipment's own inputs do not count: a product that only goes back into the
            // machine that made it is still reported.
            for (const EquipmentInfo& other : _t.TbEquipment().DataList())
                used = used || (other.Id != e.Id &&
                                std::count(other.InputIds.begin(), other.InputIds.end(), out) > 0);
            for (const ContainerInfo& c : _t.TbContainer().DataList())
                used = used || std::count(c.CanReceiveIngredientIds.begin(), c.CanReceiveIngredientIds.end(),
                                          out) > 0;
            if (!used)
                Error(kEquipment, Row("id", e.Id),
                      "its product {} goes nowhere: no dish, equipment or container takes it", out);
        }
    }

    // A dish is ordered only once everything of its chain is unlocked: an
    // item of the chain that starts locked with no level to buy keeps the
    // dish off the menu for good.
    void CheckDishChains() {
        for (const FoodInfo& food : _t.TbFood().DataList()) {
            const auto gate = UnlockGraph::Gate(food);
            // CheckFoods reports a dish without a gate, so it is passed over here without a second
            // issue.
            if (!gate) continue;
            // Closure supplies the items that the gate waits for, and the gate itself is added
            // after them. The loop then does the same for each ingredient of the dish, so chain
            // ends up with all that must be unlocked before the dish can be ordered, possibly with
            // repeats.
            std::vector<ItemRef> chain = _graph.Closure(*gate);
            chain.push_back(*gate);
            for (int32_t id : food.IngredientIds) {
                const ItemRef ingredient{ItemKind::Ingredient, id};
                chain.push_back(ingredient);
                for (const ItemRef& before : _graph.Closure(ingredient)) chain.push_back(before);
            }
            for (size_t n = 0; n < chain.size(); ++n) {
                const ItemRef& item = chain[n];
                // Looks for the same item among the entries before n only, and a hit means that it
                // was already judged. In a chain A, B, A the third entry finds the first and is
                // passed over. The order of the chain is kept, so the issues follow it.
                if (std::find(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(n), item) !=
                    chain.begin() + static_cast<std::ptrdiff_t>(n))
                    continue;  // reported once
                // An unknown item has no top level and is passed over here. Of the known ones,
                // only an item that both starts at 0 and tops out below 1 is reported; one that
                // starts locked but has a level to buy is fine.
                const auto top = TopLevel(item);
                if (top && StartLevel(item) < 1 && *top < 1)
                    Error(kFood, Row("Id", food.Id),
                          "{} starts locked with no level to buy, so the dish is never ordered",
                          Describe(item));
            }
        }
    }

    void CheckUnlocks() {
        CheckDishChains();
        // The loop body runs once for each item that takes part in a cycle, so a loop of three
        // items gives three errors, each in the table of its own item.
        for (const ItemRef& item : _graph.Cycle())
            Error(item.Kind == ItemKind::Equipment ? kEquipment : kIngredient, Row("id", item.Id),
                  "{} waits for itself through its prerequisites and can never be unlocked", Describe(item));
        for (const ItemRef& item : _graph.Items()) {
            // Items that start locked are left out, because they may wait for anything. A start at
            // level 1 or above demands that each direct prerequisite starts at 1 or above too.
            if (StartLevel(item) < 1) continue;
            for (const ItemRef& p : _graph.Prerequisites(item))
                if (StartLevel(p) < 1)
                    Error(item.Kind == ItemKind::Equipment ? kEquipment : kIngredient, Row("id", item.Id),
                          "{} starts unlocked, but {} that it needs starts locked", Describe(item),
                          Describe(p));
        }
    }

    void CheckAroundings() {
        const auto& rows = _t.TbAroundings().DataList();
        if (rows.size() < 4)
            Warn(kAroundings, "", "only {} decorations; four to six make the outside worth a visit",
                 rows.size());
        for (const Aroundings& a : rows) {
            const std::string where = Row("id", a.Id);
            const auto& lv = a.Levels;
            NeedIcon(kAroundings, where, "icon", a.Icon);
            NeedKey(kAroundings, where, "name", a.Name);
            if (std::find(std::begin(kParamNames), std::end(kParamNames), lv.ParamName) ==
                std::end(kParamNames))
                Error(kAroundings, where, "ParamName \"{}\" is no level parameter", lv.ParamName);
            // When all three lists are empty their sizes agree and the row goes on. TopLevel is
            // then -1, so the starting level is reported too, whatever its value.
            if (lv.Values.empty()) Error(kAroundings, where, "Values is empty");
            // The three lists are parallel by level. Once their lengths differ, the tests below
            // would pair entries of different levels, so the row is left after this one error.
            if (lv.Consumes.size() != lv.Values.size() || lv.ShowDesc.size() != lv.Values.size()) {
                Error(kAroundings, where,
                      "Values, Consumes and ShowDesc must have one entry per level ({}, {}, {})",
                      lv.Values.size(), lv.Consumes.size(), lv.ShowDesc.size());
                continue;
            }
            if (lv.Values.size() < 4 || lv.Values.size() > 5)
                Warn(kAroundings, where, "{} levels; decorations have four or five", lv.Values.size());
            // Unlike the ladders of ingredients and equipment, this one has an entry for level 0:
            // five values give the levels 0 to 4.
            if (a.Level < 0 || a.Level > a.TopLevel())
                Error(kAroundings, where, "the starting level {} lies outside 0..{}", a.Level, a.TopLevel());
            // Starts at 1 because an element holds the price of reaching its level and nothing is
            // paid to reach level 0, so Consumes[0] is never looked up. The descriptions below do
            // start at 0, since level 0 is shown too.
            for (size_t n = 1; n < lv.Consumes.size(); ++n)
                NeedConsume(kAroundings, where, fmt::format("Consumes[{}]", n).c_str(), lv.Consumes[n]);
            for (size_t n = 0; n < lv.ShowDesc.size(); ++n)
                NeedKey(kAroundings, where, fmt::format("ShowDesc[{}]", n).c_str(), lv.ShowDesc[n]);
        }
    }

    void CheckContainers() {
        for (const ContainerInfo& c : _t.TbContainer().DataList()) {
            const std::string where = Row("Id", c.Id);
            for (int32_t i : c.CanReceiveIngredientIds)
                NeedIngredient(kContainer, where, "CanReceiveIngredientIds", i);
            for (int32_t i : c.UniqueIngredientIds) {
                NeedIngredient(kContainer, where, "UniqueIngredientIds", i);
                // The list of unique ingredients only narrows the list of accepted ones. If a
                // container accepts 1 and 2, naming 3 as unique has no effect, which is why this
                // is a warning.
                if (!std::count(c.CanReceiveIngredientIds.begin(), c.CanReceiveIngredientIds.end(), i))
                    Warn(kContainer, where, "unique ingredient {} is not accepted at all", i);
            }
        }
    }

    void CheckProgress() {
        const auto& rows = _t.TbGameProgress().DataList();
        // The test for an empty table must come first, since front() is undefined on an empty
        // list. Together with the range test below, 0 is the only value that the first row can
        // have without an error.
        if (rows.empty() || !(rows.front().EquipmentProgress <= 0))
            Error(kProgress, "",
                  "the first stage must have EquipmentProgress 0, so that a new save has a pace");
        for (size_t n = 0; n < rows.size(); ++n) {
            const GameProgress& g = rows[n];
            const std::string where = Row("Id", g.Id);
            if (!(g.EquipmentProgress >= 0 && g.EquipmentProgress <= 1))
                Error(kProgress, where, "EquipmentProgress {} lies outside 0..1", g.EquipmentProgress);
            // Each row is compared with the one before it: 0, 0.4, 0.3 gives a warning for the
            // third row. Equal neighbours pass.
            if (n > 0 && g.EquipmentProgress < rows[n - 1].EquipmentProgress)
                Warn(kProgress, where, "EquipmentProgress falls; stages are read from the last row back");
            if (!(g.Interval > 0)) Error(kProgress, where, "Interval {} must be above 0", g.Interval);
            // The lower bound must be above 0 and not above the upper one. Equal bounds pass, so
            // 30..30 is a valid range and 30..20 is not.
            if (!(g.MinWaitTime > 0 && g.MinWaitTime <= g.MaxWaitTime))
                Error(kProgress, where, "the patience bounds {}..{} are not a range above 0", g.MinWaitTime,
                      g.MaxWaitTime);
        }
    }

    void CheckCustomers() {
        bool haveNpc1 = false;
        for (const CustomerInfo& c : _t.TbCustomerInfo().DataList()) {
            const std::string where = Row("Id", c.Id);
            haveNpc1 = haveNpc1 || c.Name == "NPC1";
            NeedAssetName(kCustomer, where, "Name", c.Name, false);
            NeedTemplate(kCustomer, where, "Customer", c.Name);
            // Pairs each list with its field name, so that one loop can serve the four moods and
            // still say which list is at fault. The pointers refer to the current row and copy
            // nothing.
            const std::pair<const char*, const std::vector<std::string>*> lists[] = {
                {"HappyAnims", &c.HappyAnims},
                {"NormalAnims", &c.NormalAnims},
                {"SadAnims", &c.SadAnims},
                {"AngryAnims", &c.AngryAnims}};
            // These two are asked of each customer kind, whatever its lists name; the names from
            // the mood lists are added to them.
            std::vector<std::string> anims = {"Walk", "Normal1"};
            for (const auto& [field, list] : lists) {
                if (list->empty()) Error(kCustomer, where, "{} is empty; a mood needs an animation", field);
                for (const std::string& name : *list) {
                    if (name.empty()) Error(kCustomer, where, "{} holds an empty animation name", field);
                    anims.push_back(name);
                }
            }
            if (std::find(c.NormalAnims.begin(), c.NormalAnims.end(), "Normal1") == c.NormalAnims.end())
                Warn(kCustomer, where, "NormalAnims lacks \"Normal1\", the animation every fallback plays");
            // A malformed Name was reported by NeedAssetName above, so the animations are looked
            // up only for a name that can exist.
            if (_hooks.AnimationExists && IsAssetName(c.Name)) {
                std::sort(anims.begin(), anims.end());
                // unique removes only neighbouring duplicates, so the sort has to come first.
                // Without both, an animation used in two moods would be reported twice when it is
                // missing.
                anims.erase(std::unique(anims.begin(), anims.end()), anims.end());
                for (const std::string& anim : anims)
                    if (!_hooks.AnimationExists(c.Name, anim))
                        Error(kCustomer, where, "customer \"{}\" has no animation \"{}\"", c.Name, anim);
            }
        }
        if (!haveNpc1)
            Error(kCustomer, "", "no customer kind is named \"NPC1\", the kind unknown ids fall back to");
        const auto& rows = _t.TbCustomerInfo().DataList();
        // Only the position is at fault here, so it is a warning; when no kind has the name at
        // all, it comes on top of the error above.
        if (!rows.empty() && rows.front().Name != "NPC1")
            Warn(kCustomer, "", "the first customer kind is not \"NPC1\"");
    }

    void CheckDays() {
        const auto& rows = _t.TbDayInfo().DataList();
        for (size_t n = 0; n < rows.size(); ++n) {
            const DayInfo& d = rows[n];
            const std::string where = Row("Day", d.Day);
            if (!(d.LimitTime >= 1)) Error(kDay, where, "LimitTime {} is shorter than a second", d.LimitTime);
            // The position decides the day: the third row is day 3 even when its Day says 5, so a
            // wrong number misleads the reader of the table but not the game.
            if (d.Day != static_cast<int32_t>(n) + 1)
                Warn(kDay, where, "row {} is read as day {} whatever its Day says", n + 1, n + 1);
        }
    }

    void CheckTasks() {
        // Counted by type in the loop and compared with the required numbers once all tasks have
        // been seen. Other task types are not counted.
        int daily = 0, dailyProgress = 0, achievements = 0;
        for (const Task& t : _t.TbTask().DataList()) {
            const std::string where = Row("id", t.Id);
            NeedKey(kTask, where, "desc", t.Desc);
            NeedIcon(kTask, where, "icon", t.Icon);
            // An enum read from a number can hold a value that has no name, and ToString gives
            // null for it. This test is what catches such a type, because the switch below lets it
            // through in its default case.
            if (!task::ToString(t.TaskType))
                Error(kTask, where, "task_type {} is no task type", static_cast<int32_t>(t.TaskType));
            switch (t.TaskType) {
                case ETaskType::Daily:
                    ++daily;
                    break;
                case ETaskType::DailyProgress:
                    ++dailyProgress;
                    break;
                case ETaskType::Achievement:
                    ++achievements;
                    break;
                default:
                    break;
            }
            switch (t.TaskSubType) {
                // Both kinds count amounts of one prop, so Param has to be the id of an existing
                // prop.
                case ETaskSubType::GetItem:
                case ETaskSubType::UseItem:
                    if (!_t.TbProp().GetOrDefault(t.Param))
                        Error(kTask, where, "param {} must be the prop whose amounts count", t.Param);
                    break;
                case ETaskSubType::TaskComplete:
                    // A Param of 0 is accepted without a lookup; another value must be a number
                    // that ToString has a name for.
                    if (t.Param != 0 && !task::ToString(static_cast<ETaskType>(t.Param)))
                        Error(kTask, where, "param {} must be a task type or 0", t.Param);
                    break;
                case ETaskSubType::LevelFinish:
                case ETaskSubType::LevelProgress:
                    break;
                // The cases above are the complete list of accepted kinds. When the game starts to
                // report another one, it needs a case of its own, or its tasks stay errors.
                // ToString is tested before use, as it gives null for an unknown number and fmt
                // cannot print a null string.
                default:
                    Error(kTask, where,
                          "task_sub_type {} ({}) is reported by nothing; the task can never progress",
                          static_cast<int32_t>(t.TaskSubType),
                          task::ToString(t.TaskSubType) ? task::ToString(t.TaskSubType) : "unknown");
                    break;
            }
            if (t.Num < 1) Error(kTask, where, "num {} must be at least 1", t.Num);
            const DropGroup* reward = _t.TbDropGroup().GetOrDefault(t.Reward);
            if (!reward) {
                Error(kTask, where, "reward {} is not in {}; every task pays a reward", t.Reward, kDrop);
            } else if (!reward->Items.empty()) {
                // Chosen by the task's id, not by its type: only the weekly progress task must pay
                // diamonds first, the others coins. Later items of the reward are free. An empty
                // reward is left to CheckGroups, which reports it.
                const int32_t want = t.Id == kWeeklyProgressId ? kDiamondId : kCoinId;
                if (reward->Items.front().Id != want)
                    Error(kTask, where, "the first reward item is prop {}; it must be {} for the fly effect",
                          reward->Items.front().Id, want);
            }
            // Ties the wording to the rule, so that a changed Num is noticed in each language: for
            // 2000 the text may say "2000" or "2,000". A missing key and empty texts are passed
            // over here, since NeedKey and CheckLocalization report them.
            if (const Localization* text = _t.TbLocalization().GetOrDefault(t.Desc))
                for (int n = 0; n < Localization::kLanguageCount; ++n)
                    if (!text->TextAt(n)->empty() && !MentionsNumber(*text->TextAt(n), t.Num))
                        Error(kTask, where, "the {} description \"{}\" does not say the number {}",
                              kLanguageCodes[n], *text->TextAt(n), t.Num);
        }
        CheckDailyReach();
        if (daily < 8) Error(kTask, "", "{} daily tasks; at least eight keep the daily draw varied", daily);
        if (dailyProgress < 1 || dailyProgress > 2)
            Error(kTask, "", "{} daily progress tasks; there must be one or two", dailyProgress);
        if (achievements < 15) Error(kTask, "", "{} achievements; at least fifteen are needed", achievements);
    }

    // A daily task is drawn for one calendar day, which may hold a single
    // working day: what it asks must fit in one, at the best pace the tables
    // allow (the longest day at the shortest arrival interval).
    void CheckDailyReach() {
        double longest = 0, shortest = 0;
        for (const DayInfo& d : _t.TbDayInfo().DataList()) longest = std::max<double>(longest, d.LimitTime);
        // A shortest of 0 means that none was found yet. Intervals that are not above 0 are passed
        // over; CheckProgress reports them, and here they would spoil the division below.
        for (const GameProgress& g : _t.TbGameProgress().DataList())
            if (g.Interval > 0 && (shortest == 0 || g.Interval < shortest)) shortest = g.Interval;
        // The cast drops the fraction: a longest day of 125 with a shortest interval of 8 gives
        // 15.6 and so 15 customers. Without a usable interval the result is 0, and each daily task
        // that asks for customers is then reported.
        const int customers = shortest > 0 ? static_cast<int>(longest / shortest) : 0;
        for (const Task& t : _t.TbTask().DataList()) {
            if (t.TaskType != ETaskType::Daily) continue;
            // The count of working days has the fixed limit 1, while the count of customers below
            // is held against the number worked out from the tables.
            if (t.TaskSubType == ETaskSubType::LevelFinish && t.Num > 1)
                Error(kTask, Row("id", t.Id),
                      "a daily task asks for {} working days; one calendar day may hold one", t.Num);
            if (t.TaskSubType == ETaskSubType::LevelProgress && t.Num > customers)
                Error(kTask, Row("id", t.Id),
                      "a daily task asks for {} customers; the best working day brings {}", t.Num, customers);
        }
    }

    const Tables& _t;
    const ContentHooks& _hooks;
    // Built from the same tables in the constructor, so it shows them as they were at that moment.
    UnlockGraph _graph;
    // Filled by Error and Warn in the order of the findings and handed out by Run.
    std::vector<ContentIssue> _issues;
};

}  // namespace

// Gives one line such as "error: game_tbtask.json id 1301: num 0 must be at least 1". With an
// empty Where its leading space goes too, which leaves "error: game_tbdayinfo.json: " and the
// message.
std::string ContentIssue::ToString() const {
    return fmt::format("{}: {}{}{}: {}", Severity == IssueSeverity::Error ? "error" : "warning", Table,
                       Where.empty() ? "" : " ", Where, Message);
}

// The Checker is a temporary that ends with this statement. Run has moved the list out by then, so
// the result does not refer to it.
std::vector<ContentIssue> CheckContent(const Tables& tables, const ContentHooks& hooks) {
    return Checker(tables, hooks).Run();
}

// Warnings alone give false, and so does an empty list.
bool HasErrors(const std::vector<ContentIssue>& issues) {
    return std::any_of(issues.begin(), issues.end(),
                       [](const ContentIssue& i) { return i.Severity == IssueSeverity::Error; });
}

}  // namespace cfg
