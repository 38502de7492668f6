#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/LoopScrollItem.h"
#include "framework/ui/LoopScrollList.h"
#include "framework/ui/UITextLocalize.h"
#include "framework/ui/UIView.h"
#include "game/config/UnlockGraph.h"
#include "game/screens/UpgradeViewModel.h"

namespace engine {
class FieldVisitor;
}

namespace Chaatara::Game {

// One star of the level row, lit when the current level reaches it.
class ComLevelStar : public Orlenta::LoopScrollItem {
public:
    engine::Ref<engine::Image> _on;

    // data: the current level (int32_t).
    void UpdateData(const std::any& data) override;
    void ShowLevel(int32_t level);
    void Describe(engine::FieldVisitor& v);
};

// One description line: old value → new value, or the value reached at the top.
class ComLevelDescItem : public Orlenta::LoopScrollItem {
public:
    engine::Ref<engine::Label> _txtDesc;
    engine::Ref<engine::Node> _valueParent;
    engine::Ref<engine::Label> _txtLastValue, _txtNextValue;
    engine::Ref<engine::Image> _arrow;
    engine::Ref<engine::Label> _txtCompletedValue;
    UpgradeDescInfo _info;

    // data: an UpgradeDescInfo (a decoration's line), or an UpgradeValueLine
    // whose texts are already localized (a kitchen item's line).
    void UpdateData(const std::any& data) override;
    void ShowDesc();
    // A line with text values; at the top only the value reached, while locked only the new one.
    // `change` paints the next value: green when better, red when worse.
    void ShowLine(const std::string& desc, const std::string& oldValue, const std::string& newValue,
                  bool atTop, int change = 1);
    void Describe(engine::FieldVisitor& v);
};

// The upgrade window of a decoration of the truck's surroundings.
class UpgradeWindow : public Orlenta::UIView {
public:
    engine::Ref<engine::Label> _txtName;
    engine::Ref<engine::Image> _icon;
    engine::Ref<Orlenta::LoopScrollList> _levelStarList;  // of ComLevelStar, one per level
    // Of ComLevelDescItem: a decoration's one line, or one per value a kitchen item's next level changes.
    engine::Ref<Orlenta::LoopScrollList> _levelDescList;
    engine::Ref<engine::Label> _txtNotEnough;  // shown while the bag cannot pay the price
    engine::Ref<engine::Node> _priceParent;    // the price with its label; hidden when there is none
    engine::Ref<engine::Button> _btnUpgrade, _btnClose;
    // Beside a decoration's picture: the previous and the next decoration.
    engine::Ref<engine::Button> _btnPrevItem, _btnNextItem;
    engine::Ref<engine::Label> _consumeCount;
    engine::Ref<engine::Image> _consumeIcon;
    engine::Ref<engine::Node> _completedEffect;
    engine::Ref<Orlenta::UITextLocalize>
        _txtUpgrade;  // the button's label: "upgrade", or "unlock" while locked
    engine::Ref<Orlenta::UITextLocalize> _txtTitle;  // decorating the truck or upgrading the kitchen
    UpgradeInfo _curInfo;
    // The frame of the last level-up asked for: two taps that land in one
    // frame (two fingers, a bounced touch) buy one level.
    int64_t _upgradeFrame = -1;
    // The consume group of the price shown (0: none).
    int32_t _priceGroup = 0;
    // Unscaled time until which the button takes no tap: a bought level is
    // shown before the next one can be bought, so a double tap buys one.
    double _upgradeLockedUntil = 0;
    static constexpr double kUpgradeLockSeconds = 0.6;
    // A bought level's burst around the icon: its pieces lie where they fly
    // to, and the node is shown only while they fly.
    engine::Ref<engine::Node> _celebration;
    std::vector<engine::Vec2> _pieceEnds;  // read from the pieces when loaded
    static constexpr float kCelebrationSeconds = 0.7f;
    static constexpr const char* kLevelUpSound = "reward.wav";

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnAddListener() override;
    // The name, the lines and the hint are texts of the language they were
    // filled in: filled again.
    void OnLanguageChange() override;

    void CloseSelf();
    void Refresh();
    // Shows the decoration `step` places on in the table's order, round the ends.
    void ShowOtherAroundings(int32_t step);
    void RefreshAroundings();
    void RefreshKitchen();
    void SetUpgradeLabel(const char* key);
    void SetTitle(const char* key);
    // A tap on the button: a price in diamonds asks first; coins buy at once.
    void OnUpgrade();
    // Buys the next level of the item shown when its price is still `priceGroup`.
    void BuyLevel(int32_t priceGroup);
    // The burst of confetti and sparkles, the icon's bounce and the reward sound.
    void Celebrate();
    // Ends a celebration at once: the pieces hidden, the icon at its size.
    void StopCelebration();
    bool Celebrating() const;
    int32_t CurrentLevel() const;
    void OnUpdate(float dt) override;
    void OnAroundinsgLevelUp(int32_t id);
    void OnIngredientLevelUp(int32_t id);
    void OnEquipmentLevelUp(int32_t id);
    void OnPropChange(int32_t propId, int32_t amount);
    void ShowStars(int32_t stars, int32_t lit);
    void ShowDescLines(const Orlenta::ScrollDataListPtr& lines);
    // Shows the price of a consume group and whether the bag can pay it.
    void ShowPrice(int32_t consumeGroup);
    // In place of the price: what a locked item waits for; the button takes no tap.
    void ShowNeeds(const cfg::ItemRef& item);

    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
