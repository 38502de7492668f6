/*
 * Turns a table row and a saved level into plain data for the upgrade window, without touching any
 * manager or node. Decorations count levels from 0 and index their value lists directly, while
 * ingredients and equipment use a ladder whose first entry is level 1. For the latter two,
 * MakeKitchenView finds the current and next entry, and AddLine turns that pair into one
 * description line per property. Saved levels outside the table are clamped, so a shortened table
 * still gives a valid view.
 */
#include "game/screens/UpgradeViewModel.h"

#include <algorithm>
#include <functional>

#include "game/config/Tables.h"
#include "game/screens/CountText.h"

namespace Chaatara::Game {

namespace {

// Clamps the index to the nearest end: in a list of three, -1 reads entry 0 and 5 reads entry 2.
// The empty check comes first because the clamp needs an upper bound of at least 0.
template <class T>
T At(const std::vector<T>& list, int32_t index) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(list.size()) - 1))];
}

}  // namespace

// With four values the top is level 3. Saved level 1 lights 1 of 3 stars, compares Values[1] with
// Values[2] and takes the text and price of entry 2. Saved level 9 reads as 3, keeps its own text
// and has a next value of 0, which the window takes as having no next level. A row without values
// counts as being at the top.
AroundingsUpgradeView MakeAroundingsUpgradeView(const cfg::Aroundings& row, int32_t savedLevel) {
    const auto& levels = row.Levels;
    AroundingsUpgradeView view;
    const int32_t maxLevel = std::max<int32_t>(0, static_cast<int32_t>(levels.Values.size()) - 1);
    const int32_t level = std::clamp(savedLevel, 0, maxLevel);
    view.stars = maxLevel;
    view.litStars = level;
    view.atMax = level >= maxLevel;
    const int32_t shown = view.atMax ? level : level + 1;
    view.desc.desc = At(levels.ShowDesc, shown);
    view.desc.showValue = levels.ShowType == 0;
    view.desc.oldValue = At(levels.Values, level);
    view.desc.newValue = view.atMax ? 0 : At(levels.Values, shown);
    view.consumeGroup = At(levels.Consumes, shown);
    return view;
}

// A negative level gets the suffix of level 0.
std::string AroundingsLevelIconName(const std::string& iconName, int32_t level) {
    return iconName + "_l" + std::to_string(std::max(0, level));
}

std::string FormatWorkTime(float seconds) {
    return FormatSeconds(static_cast<double>(seconds));
}

namespace {

// Stars, lock, top and price over a ladder whose entry i is level i + 1.
template <class Level>
KitchenUpgradeView MakeKitchenView(const std::vector<Level>& levels, int32_t savedLevel,
                                   const Level*& current, const Level*& next) {
    // For a ladder of three, level 0 is locked with next = entry 0, level 2 has current = entry 1
    // and next = entry 2, and level 3 has no next. An empty ladder is at the top but not locked,
    // and both pointers are null. The pointers lead into the caller's row and last only as long as
    // it does.
    KitchenUpgradeView view;
    const auto top = static_cast<int32_t>(levels.size());
    const int32_t level = std::clamp(savedLevel, 0, top);
    view.stars = top;
    view.litStars = level;
    view.locked = level == 0 && top > 0;
    view.atMax = level >= top;
    current = level > 0 ? &levels[static_cast<size_t>(level - 1)] : nullptr;
    next = view.atMax ? nullptr : &levels[static_cast<size_t>(level)];
    view.consumeGroup = next ? next->UnlockConsume : 0;
    return view;
}

// `measure` orders the values: a higher measure is better.
template <class Level>
void AddLine(KitchenUpgradeView& view, const Level* current, const Level* next, const char* key,
             const std::function<std::string(const Level&)>& value,
             const std::function<double(const Level&)>& measure, bool keys = false) {
    // The comparison that drops a line uses the formatted texts, so a change too small to show in
    // the text adds no line.
    UpgradeValueLine line;
    line.desc = key;
    line.valuesAreKeys = keys;
    line.atTop = next == nullptr;
    if (current) line.oldValue = value(*current);
    if (next) line.newValue = value(*next);
    if (!current && next) line.change = 1;  // unlocking gains it
    if (current && next)
        line.change = measure(*next) > measure(*current) ? 1 : (measure(*next) < measure(*current) ? -1 : 0);
    // Between two levels only what changes is listed; locked and at the top every value is.
    if (current && next && line.oldValue == line.newValue) return;
    view.lines.push_back(std::move(line));
}

}  // namespace

KitchenUpgradeView MakeIngredientUpgradeView(const cfg::IngredientInfo& row, int32_t savedLevel) {
    using L = cfg::game::IngredientLevelInfo;
    const L* current = nullptr;
    const L* next = nullptr;
    KitchenUpgradeView view = MakeKitchenView(row.Levels, savedLevel, current, next);
    // Both are null only for an empty ladder, which has nothing to describe.
    if (!current && !next) return view;
    AddLine<L>(
        view, current, next, "ui_upgrade_desc_price", [](const L& l) { return FormatNumber(l.Price); },
        [](const L& l) { return static_cast<double>(l.Price); });
    // AddLine drops a line only when both levels exist, so an empty list means that current and
    // next can both be read here.
    if (view.lines.empty())  // the next level changes only the look
        view.lines.push_back({"ui_upgrade_desc_price", FormatNumber(current->Price),
                              FormatNumber(next->Price), false, false, 0});
    return view;
}

// Negating the work time turns shorter into better: going from 3 s to 2 s compares -2 with -3 and
// gives change 1.
KitchenUpgradeView MakeEquipmentUpgradeView(const cfg::EquipmentInfo& row, int32_t savedLevel) {
    using L = cfg::game::EquipmentLevelInfo;
    const L* current = nullptr;
    const L* next = nullptr;
    KitchenUpgradeView view = MakeKitchenView(row.Levels, savedLevel, current, next);
    if (!current && !next) return view;
    // A shorter work time is better.
    AddLine<L>(
        view, current, next, "ui_upgrade_desc_work_time",
        [](const L& l) { return FormatWorkTime(l.ProduceCD); },
        [](const L& l) { return -static_cast<double>(l.ProduceCD); });
    AddLine<L>(
        view, current, next, "ui_upgrade_desc_capacity", [](const L& l) { return FormatNumber(l.Capacity); },
        [](const L& l) { return static_cast<double>(l.Capacity); });
    AddLine<L>(
        view, current, next, "ui_upgrade_desc_places",
        [](const L& l) { return FormatNumber(l.PlaceCapacity); },
        [](const L& l) { return static_cast<double>(l.PlaceCapacity); });
    // The values are text keys, flagged by the last argument so that the window translates them
    // before drawing.
    AddLine<L>(
        view, current, next, "ui_upgrade_desc_auto",
        [](const L& l) { return std::string(l.IsAuto ? "ui_upgrade_yes" : "ui_upgrade_no"); },
        [](const L& l) { return l.IsAuto ? 1.0 : 0.0; }, true);
    if (view.lines.empty())  // the next level changes only the look
        view.lines.push_back({"ui_upgrade_desc_capacity", FormatNumber(current->Capacity),
                              FormatNumber(next->Capacity), false, false, 0});
    return view;
}

}  // namespace Chaatara::Game
