#pragma once
// What the upgrade window shows for an item at a saved level, worked out from
// its table row alone, so that the window only draws it.
#include <cstdint>
#include <string>
#include <vector>

namespace cfg {
struct Aroundings;
struct EquipmentInfo;
struct IngredientInfo;
}  // namespace cfg

namespace Chaatara::Game {

enum class EUpgradeItem : int32_t { Aroundings = 0, Ingredient = 1, Equipment = 2 };

struct UpgradeInfo {
    EUpgradeItem itemType = EUpgradeItem::Aroundings;
    int32_t id = 0;
};

struct UpgradeDescInfo {
    std::string desc;
    bool showValue = false;
    int32_t oldValue = 0;
    int32_t newValue = 0;  // 0 at the top level
};

// What the window shows for a decoration at a saved level: a saved level
// above the top reads as the top.
struct AroundingsUpgradeView {
    int32_t stars = 0;     // one per level above 0
    int32_t litStars = 0;  // stars lit at the current level
    bool atMax = false;
    UpgradeDescInfo desc;      // desc holds the text key, not yet localized
    int32_t consumeGroup = 0;  // price of the next level (the current one's at the top)
};
AroundingsUpgradeView MakeAroundingsUpgradeView(const cfg::Aroundings& row, int32_t savedLevel);
// The icon of a decoration at a level: its icon's name with the level ("ico_out_awning_l2").
std::string AroundingsLevelIconName(const std::string& iconName, int32_t level);

// One description line of an ingredient or a piece of equipment. The values
// are text: work times are fractions, automatic work is yes/no and 0 can be a
// real next value, so the top is an explicit flag.
struct UpgradeValueLine {
    std::string desc;            // text key of the line
    std::string oldValue;        // value at the current level; empty while locked
    std::string newValue;        // value at the next level; empty at the top
    bool atTop = false;          // no next level: only the current value is shown
    bool valuesAreKeys = false;  // the values are text keys (yes/no)
    int change = 0;              // the next value is better (1), worse (-1), or neither (0)
};

// What the window shows for an ingredient or a piece of equipment at a saved
// level: level 0 is locked, entry i of the ladder is level i + 1, a saved
// level above the ladder reads as the top.
struct KitchenUpgradeView {
    int32_t stars = 0;     // one per entry of the ladder
    int32_t litStars = 0;  // stars lit at the current level
    bool locked = false;   // level 0: the button unlocks
    bool atMax = false;
    std::vector<UpgradeValueLine> lines;
    int32_t consumeGroup = 0;  // price of the next level; 0 at the top or when it is free
};
KitchenUpgradeView MakeIngredientUpgradeView(const cfg::IngredientInfo& row, int32_t savedLevel);
KitchenUpgradeView MakeEquipmentUpgradeView(const cfg::EquipmentInfo& row, int32_t savedLevel);
// A work time in seconds as shown in the player's language: up to two
// decimals, trailing zeros dropped, with the unit ("2.5s", "3s").
std::string FormatWorkTime(float seconds);

}  // namespace Chaatara::Game
