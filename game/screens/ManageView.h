#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameModel.pb.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/LoopScrollItem.h"
#include "framework/ui/LoopScrollList.h"
#include "framework/ui/ScrollDataList.h"
#include "framework/ui/UITextLocalize.h"
#include "framework/ui/UIView.h"
#include "game/config/PropExchange.h"
#include "game/config/UnlockGraph.h"
#include "game/screens/UpgradeWindow.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine
namespace cfg {
class Tables;
}

namespace Chaatara::Game {

// One row of the kitchen upgrades list: the header of a dish, or an
// ingredient or a piece of equipment with its ladder.
struct ManageRow {
    bool header = false;
    EUpgradeItem kind = EUpgradeItem::Ingredient;  // items only
    // Header: the dish id, 0 for the closing group of items no dish names.
    int32_t id = 0;
    std::string nameKey;
    // Picture in the "Food" scene atlas: the dish at its shown level, the item
    // at its level (level 1's while locked); empty for none.
    std::string sprite;
    int32_t level = 0;  // clamped to the ladder
    int32_t topLevel = 0;
    bool locked = false;
    bool atTop = false;
    // The first item of the next level's consume group; none at the top or
    // when the next level is free.
    std::optional<cfg::prop::PropExchange> price;
    // The bag holds every item of the price's consume group (true without a price).
    bool affordable = true;
    // The first prop of that group the bag lacks; 0 when affordable.
    int32_t lacking = 0;
    // A locked item that cannot be unlocked yet: the name key of what it
    // waits for first (a supplier to buy, or the station that takes it when
    // its first level is free and comes by itself). Empty otherwise.
    std::string needsKey;
};

// The text key of an ingredient's or a piece of equipment's name.
std::string ItemNameKey(const cfg::Tables& tables, const cfg::ItemRef& item);

// The text key of the closing group's header.
inline constexpr const char* kManageOtherKey = "ui_manage_other";

// The rows of the list: per dish, in table order, a header and then the
// dish's unlocking item and its ingredients that have a ladder, each item
// under the first dish that names it (a dish left with no item of its own
// gets no header); then, under one header, every other item with a ladder,
// equipment first, in table order. Levels come from `manage` (a missing
// record reads as level 1, as the management does), prop counts from `bag`.
std::vector<ManageRow> MakeManageRows(const cfg::Tables& tables, const ::ManageData& manage,
                                      const ::BagData& bag);
// The rows for the tables in use and the loaded save; none without either.
std::vector<ManageRow> CurrentManageRows();

// One row of the list: a dish header, or an item with its level, the price
// of its next level and a button that opens its upgrade window.
class ManageItem : public Orlenta::LoopScrollItem {
public:
    engine::Ref<engine::Node> _header;
    engine::Ref<engine::Image> _headerIcon;
    engine::Ref<engine::Label> _txtHeader;

    engine::Ref<engine::Node> _item;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Node> _lock;
    engine::Ref<engine::Label> _txtName;
    engine::Ref<engine::Label> _txtLevel;
    engine::Ref<engine::Label> _txtNotEnough;
    engine::Ref<engine::Button> _btnUpgrade;
    engine::Ref<engine::Image> _btnFace;  // the button's own image, dimmed when unaffordable
    engine::Ref<engine::Node> _price;
    engine::Ref<engine::Image> _priceIcon;
    engine::Ref<engine::Label> _txtPrice;
    engine::Ref<Orlenta::UITextLocalize> _txtButton;  // "Max" at the top; unlock / upgrade when free

    ManageRow _row;

    void UpdateData(const std::any& data) override;
    void Show(const ManageRow& row);
    // Opens the upgrade window of the item shown.
    void OnUpgrade();

    void OnCreate() override;
    void Describe(engine::FieldVisitor& v);

private:
    void ShowHeader(const ManageRow& row);
    void ShowItem(const ManageRow& row);
};

// The kitchen upgrades list: every ingredient and piece of equipment with a
// ladder, grouped by dish, redrawn on level-ups and prop changes while open.
class ManageView : public Orlenta::UIView {
public:
    engine::Ref<Orlenta::LoopScrollList> _list;
    engine::Ref<engine::Button> _btnClose;

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnAddListener() override;
    void OnLanguageChange() override;
    void CloseSelf() override;

    // Builds the rows again. From the top (a new open), or in place: the
    // cells shown are filled again and the scroll position stays.
    void Refresh(bool fromTop);
    const std::vector<ManageRow>& Rows() const { return _rows; }

    void OnItemLevelUp(int32_t id);
    void OnPropChange(int32_t propId, int32_t amount);
    void Describe(engine::FieldVisitor& v);

private:
    std::vector<ManageRow> _rows;
    std::shared_ptr<Orlenta::ScrollDataList> _data;
};

}  // namespace Chaatara::Game
