/*
 * Builds the rows of the kitchen upgrades list from the config tables and the save, and draws them
 * in the cells of a scroll list. CurrentManageRows fetches both sources, and MakeManageRows turns
 * them into one flat run of headers and items, with level, price and reason for waiting already
 * worked out. ManageView::Refresh hands these rows to the list as shared data; a cell receives its
 * row in ManageItem::UpdateData and draws it in Show. Level-ups, prop changes and a language
 * change all lead back to Refresh, which builds every row again.
 */
#include "game/screens/ManageView.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/AAPath.h"
#include "framework/GameEvent.h"
#include "framework/LanguageUtility.h"
#include "framework/ResourceManager.h"
#include "framework/ui/OnClick.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIUtility.h"
#include "game/config/Tables.h"
#include "game/config/UnlockGraph.h"
#include "game/manage/ConsumeManager.h"
#include "game/manage/ManageSupport.h"
#include "game/manage/UnlockChain.h"
#include "game/screens/ComPropCount.h"
#include "game/screens/CountText.h"
#include "game/screens/ViewRefs.h"

namespace Chaatara::Game {

namespace {

using Orlenta::GameEvent;
using Orlenta::GameEventType;
using Orlenta::LanguageUtility;

// Ink, the dimmed price (on the disabled face) and the warning red of the row.
constexpr engine::Color kInk = engine::Color::FromBytes(0x3B, 0x24, 0x18);
constexpr engine::Color kDanger = engine::Color::FromBytes(0xB3, 0x26, 0x1E);
constexpr engine::Color kDimmed = engine::Color::FromBytes(0x5C, 0x52, 0x4A);

using ItemKey = std::pair<EUpgradeItem, int32_t>;

// A missing record gives 1 and not 0: only a record saved with level 0 makes an item locked. The
// rows, the dish pictures and the unlock test in MakeManageRows all read levels through here, so
// they agree on this.
int32_t SavedLevel(const ::ManageData& manage, EUpgradeItem kind, int32_t id) {
    if (kind == EUpgradeItem::Equipment) {
        const auto it = manage.equipments().find(id);
        return it == manage.equipments().end() ? 1 : it->second.level();
    }
    const auto it = manage.ingredients().find(id);
    return it == manage.ingredients().end() ? 1 : it->second.level();
}

// A prop the bag has no entry for counts as 0, so a price in that prop is lacking.
int64_t BagCount(const ::BagData& bag, int32_t propId) {
    const auto it = bag.props().find(propId);
    return it == bag.props().end() ? 0 : it->second.count();
}

// Level, lock, top, picture and price over a ladder whose entry i is level i + 1.
template <class Level>
ManageRow MakeItemRow(const cfg::Tables& tables, const ::BagData& bag, const std::vector<Level>& levels,
                      int32_t topLevel, int32_t savedLevel) {
    // The ladder must not be empty, since the picture is read at an index capped to size - 1;
    // ItemRow checks this first.
    ManageRow row;
    row.topLevel = topLevel;
    row.level = std::clamp(savedLevel, 0, topLevel);
    row.locked = row.level == 0;
    row.atTop = row.level >= topLevel;
    // With saved level 2 on a ladder of 3, the picture is entry 1 (level 2) and the price comes
    // from entry 2 (level 3). A locked item has level 0: the max keeps its picture at entry 0, and
    // the price is that of entry 0 too, the cost of unlocking it.
    const size_t shown = static_cast<size_t>(std::max(row.level, 1) - 1);
    row.sprite = levels[std::min(shown, levels.size() - 1)].SpritePath;
    const auto next = static_cast<size_t>(row.level);
    const cfg::ConsumeGroup* group = nullptr;
    if (!row.atTop && next < levels.size())
        group = tables.TbConsumeGroup().GetOrDefault(levels[next].UnlockConsume);
    // An unknown or empty group leaves the price unset and lacking at 0, so the row counts as
    // affordable and is drawn as a free level.
    if (group && !group->Items.empty()) {
        row.price = group->Items.front();
        // The level is paid with the whole group, not only the prop shown.
        row.lacking = ConsumeManager::LackingProp(*group, [&bag](int32_t id) { return BagCount(bag, id); });
    }
    row.affordable = row.lacking == 0;
    return row;
}

// The item's row, or none when the tables have no such item or it has no ladder.
std::optional<ManageRow> ItemRow(const cfg::Tables& tables, const ::ManageData& manage, const ::BagData& bag,
                                 EUpgradeItem kind, int32_t id) {
    std::optional<ManageRow> row;
    const int32_t saved = SavedLevel(manage, kind, id);
    if (kind == EUpgradeItem::Equipment) {
        const cfg::EquipmentInfo* info = tables.TbEquipment().GetOrDefault(id);
        // No row is made for an item without a ladder, so addGroup leaves it out of the list.
        if (!info || info->Levels.empty()) return std::nullopt;
        row = MakeItemRow(tables, bag, info->Levels, info->TopLevel(), saved);
        row->nameKey = info->Name;
    } else {
        const cfg::IngredientInfo* info = tables.TbIngredient().GetOrDefault(id);
        if (!info || info->Levels.empty()) return std::nullopt;
        row = MakeItemRow(tables, bag, info->Levels, info->TopLevel(), saved);
        row->nameKey = "ingredient_name_" + std::to_string(id);
    }
    row->kind = kind;
    row->id = id;
    return row;
}

// Two kinds only: whatever is not equipment is treated as an ingredient.
EUpgradeItem KindOf(cfg::ItemKind kind) {
    return kind == cfg::ItemKind::Equipment ? EUpgradeItem::Equipment : EUpgradeItem::Ingredient;
}

// The dish's picture at the level of the item its picture follows (of the
// gate's kind); level 1's while that item is locked.
std::string DishSprite(const cfg::FoodInfo& food, const ::ManageData& manage) {
    // Leaving early keeps last at 0 or more; with no pictures it would be -1 and the clamp below
    // would have its bounds reversed.
    if (food.FoodImgPath.empty()) return {};
    const auto gate = cfg::UnlockGraph::Gate(food);
    // The gate gives only the kind; the id whose level is read is ShowImgId. With three pictures,
    // level 2 shows entry 1, level 5 stays on entry 2, and a locked item's level 0 is raised to
    // entry 0.
    const int32_t level = gate ? SavedLevel(manage, KindOf(gate->Kind), food.ShowImgId) : 1;
    const auto last = static_cast<int32_t>(food.FoodImgPath.size()) - 1;
    return food.FoodImgPath[static_cast<size_t>(std::clamp(level - 1, 0, last))];
}

std::shared_ptr<engine::Sprite> FoodSprite(const std::string& name) {
    if (name.empty() || !Orlenta::ResourceManager::HasInstance()) return nullptr;
    const auto atlas = Orlenta::AAPathPrefix::SceneAtlas("Food");
    return atlas ? Orlenta::ResourceManager::Instance()->LoadSprite(*atlas, name) : nullptr;
}

// The image is switched off when no sprite is found and on again when one is, because the same
// cell may show a row with a picture next.
void ShowSprite(const engine::Ref<engine::Image>& image, const std::string& name) {
    engine::Image* target = image.Get();
    if (!target) return;
    auto sprite = FoodSprite(name);
    const bool found = sprite != nullptr;
    target->SetSprite(std::move(sprite));
    target->SetEnabled(found);
}

void SetColor(engine::Graphic* graphic, engine::Color color) {
    if (graphic) graphic->SetColor(color);
}

// The cell's node name, so that a row can be found by what it shows.
std::string CellName(const ManageRow& row) {
    if (row.header) return row.id == 0 ? "DishOther" : "Dish" + std::to_string(row.id);
    return (row.kind == EUpgradeItem::Equipment ? "Equipment" : "Ingredient") + std::to_string(row.id);
}

}  // namespace

// Equipment takes its key from its table row and gives an empty one when the row is missing; an
// ingredient's key is composed from its id without looking at the table.
std::string ItemNameKey(const cfg::Tables& tables, const cfg::ItemRef& item) {
    if (item.Kind == cfg::ItemKind::Equipment) {
        const cfg::EquipmentInfo* row = tables.TbEquipment().GetOrDefault(item.Id);
        return row ? row->Name : std::string();
    }
    return "ingredient_name_" + std::to_string(item.Id);
}

std::vector<ManageRow> MakeManageRows(const cfg::Tables& tables, const ::ManageData& manage,
                                      const ::BagData& bag) {
    std::vector<ManageRow> rows;
    // Shared by all the groups, this is what places an item under the first dish that names it.
    // The kind is part of the key because an ingredient and a piece of equipment may have the same
    // id.
    std::set<ItemKey> listed;
    const Manage::UnlockChain chain(tables);
    const Manage::IsUnlocked unlocked = [&manage](const cfg::ItemRef& item) {
        return SavedLevel(manage, KindOf(item.Kind), item.Id) > 0;
    };
    // Rows are gathered in a list of their own first, so that the header is added only once at
    // least one item is left to stand under it. An item is marked as listed only when it really
    // got a row.
    auto addGroup = [&](ManageRow header, const std::vector<ItemKey>& items) {
        std::vector<ManageRow> group;
        for (const ItemKey& key : items) {
            if (listed.count(key)) continue;
            if (auto row = ItemRow(tables, manage, bag, key.first, key.second)) {
                const cfg::ItemRef item{key.first == EUpgradeItem::Equipment ? cfg::ItemKind::Equipment
                                                                             : cfg::ItemKind::Ingredient,
                                        key.second};
                // Only locked items are asked what they wait for; an unlocked one keeps an empty
                // needsKey and is offered at its price.
                if (row->locked)
                    if (const auto waits = chain.WaitsFor(item, unlocked))
                        row->needsKey = ItemNameKey(tables, *waits);
                listed.insert(key);
                group.push_back(std::move(*row));
            }
        }
        if (group.empty()) return;
        rows.push_back(std::move(header));
        for (ManageRow& row : group) rows.push_back(std::move(row));
    };

    // A dish lists what unlocks it and what it is made of, then what those
    // need first (the chopper of chopped onions, the rice cooker of rice).
    const cfg::UnlockGraph graph(tables);
    for (const cfg::FoodInfo& food : tables.TbFood().DataList()) {
        std::vector<cfg::ItemRef> own;
        if (const auto gate = cfg::UnlockGraph::Gate(food)) own.push_back(*gate);
        for (int32_t id : food.IngredientIds) own.push_back({cfg::ItemKind::Ingredient, id});
        // The dish's own items go in before anything they depend on. For a dish gated by equipment
        // 3 with ingredients 5 and 7 the order is 3, 5, 7, then the closures of each. An item met
        // twice keeps its earlier place, as addGroup skips the repeat.
        std::vector<ItemKey> items;
        for (const cfg::ItemRef& item : own) items.emplace_back(KindOf(item.Kind), item.Id);
        for (const cfg::ItemRef& item : own)
            for (const cfg::ItemRef& before : graph.Closure(item))
                items.emplace_back(KindOf(before.Kind), before.Id);
        ManageRow header;
        header.header = true;
        header.id = food.Id;
        header.nameKey = "food_name_" + std::to_string(food.Id);
        header.sprite = DishSprite(food, manage);
        addGroup(std::move(header), items);
    }

    // Every item of both tables is offered here; addGroup drops those already listed under a dish,
    // which leaves the rest.
    std::vector<ItemKey> others;
    for (const cfg::EquipmentInfo& info : tables.TbEquipment().DataList())
        others.emplace_back(EUpgradeItem::Equipment, info.Id);
    for (const cfg::IngredientInfo& info : tables.TbIngredient().DataList())
        others.emplace_back(EUpgradeItem::Ingredient, info.Id);
    // The id stays 0, by which CellName and ShowHeader recognise the closing group.
    ManageRow header;
    header.header = true;
    header.nameKey = kManageOtherKey;
    addGroup(std::move(header), others);
    return rows;
}

std::vector<ManageRow> CurrentManageRows() {
    const auto tables = Manage::CurrentTables();
    const ::GameData* save = Manage::SavedGameData();
    // Both parts of the save must be present. Protobuf would hand out empty defaults for an absent
    // one, and the list would then show items at level 1 or a bag without props.
    if (!tables || !save || !save->has_managedata() || !save->has_bagdata()) return {};
    return MakeManageRows(*tables, save->managedata(), save->bagdata());
}

// ---- ManageItem

void ManageItem::OnCreate() {
    LoopScrollItem::OnCreate();
    Orlenta::OnClick(_btnUpgrade, this, [this] { OnUpgrade(); });
}

void ManageItem::UpdateData(const std::any& data) {
    LoopScrollItem::UpdateData(data);
    // The pointer form of any_cast gives null for data of another type, and the cell then keeps
    // what it showed.
    if (const auto* row = std::any_cast<ManageRow>(&data)) Show(*row);
}

void ManageItem::Show(const ManageRow& row) {
    // The cell keeps its own copy, which OnUpgrade reads when the button is pressed later.
    _row = row;
    GetNode()->SetName(CellName(row));
    // One cell serves both sorts of row, so each call sets both halves, undoing what the previous
    // row left.
    SetActive(_header, row.header);
    SetActive(_item, !row.header);
    if (row.header)
        ShowHeader(row);
    else
        ShowItem(row);
}

void ManageItem::ShowHeader(const ManageRow& row) {
    SetText(_txtHeader, LanguageUtility::GetLocalText(row.nameKey));
    // The closing group has no dish: a tool glyph stands in for the picture.
    if (row.id == 0) {
        if (engine::Image* icon = _headerIcon.Get())
            Orlenta::UIUtility::LoadSprite(icon, "Common", "ico_hammer");
    } else {
        ShowSprite(_headerIcon, row.sprite);
    }
}

void ManageItem::ShowItem(const ManageRow& row) {
    SetText(_txtName, LanguageUtility::GetLocalText(row.nameKey));
    ShowSprite(_icon, row.sprite);
    // A locked item's picture is greyed under the lock.
    if (engine::Image* icon = _icon.Get())
        icon->SetColor(row.locked ? engine::Color{0.55f, 0.55f, 0.55f, 1} : engine::Color::White());
    SetActive(_lock, row.locked);
    // An item waiting for a supplier is not for sale: the row says what it needs.
    const bool waits = !row.needsKey.empty();
    SetText(_txtLevel, waits ? LanguageUtility::GetLocalText("ui_manage_needs_first")
                       : row.locked
                           ? LanguageUtility::GetLocalText("ui_manage_locked")
                           : LanguageUtility::GetLocalText("ui_manage_level", {std::to_string(row.level)}));

    // A waiting item shows no price even when its next level has one, since it cannot be bought
    // yet.
    const bool priced = row.price.has_value() && !row.atTop && !waits;
    const bool short_ = priced && !row.affordable;
    // This label has two uses: the prop the bag lacks, in red, or the item that must come first,
    // in ink. The two cannot meet, because a waiting row is never priced.
    SetActive(_txtNotEnough, short_ || waits);
    if (waits)
        SetText(_txtNotEnough, LanguageUtility::GetLocalText(row.needsKey));
    else if (short_)
        SetText(_txtNotEnough,
                LanguageUtility::GetLocalText("ui_not_enough",
                                              {LanguageUtility::GetLocalText(PropNameKey(row.lacking))}));
    SetColor(_txtNotEnough.Get(), waits ? kInk : kDanger);

    SetActive(_price, priced);
    if (priced) {
        SetText(_txtPrice, GetTextCount(row.price->Count));
        GetIconToImage(_priceIcon.Get(), PropIconId(row.price->Id));
        SetColor(_txtPrice.Get(), short_ ? kDimmed : kInk);
        SetColor(_priceIcon.Get(), short_ ? engine::Color{1, 1, 1, 0.6f} : engine::Color::White());
    }
    // A price the bag cannot pay sits on the disabled face, the top on the
    // secondary one; the button opens the window whatever its face.
    const char* face = short_ || waits ? "ui_btn_disabled_9s48"
                       : row.atTop     ? "ui_btn_secondary_normal_9s48"
                                       : "ui_btn_primary_normal_9s48";
    if (engine::Image* image = _btnFace.Get()) Orlenta::UIUtility::LoadSprite(image, "Common", face);

    // Without a price the button reads what it leads to.
    SetActive(_txtButton, !priced);
    // Reached at the top, while waiting, or when the next level is free. The order of the cases
    // matters: a waiting item is also locked, so waits is tested before locked, or the button
    // would offer to unlock it.
    if (Orlenta::UITextLocalize* text = _txtButton.Get(); text && !priced) {
        text->key = row.atTop    ? "ui_manage_max"
                    : waits      ? "ui_manage_locked"
                    : row.locked ? "ui_upgrade_unlock"
                                 : "ui_upgrade_button";
        text->OnChangeLanguage();
        if (auto* label = text->GetNode()->GetComponent<engine::Label>())
            label->SetColor(row.atTop ? engine::Color::White() : waits ? kDimmed : kInk);
    }
}

void ManageItem::OnUpgrade() {
    // A cell that has not been given a row yet has id 0 and opens nothing, just like a header.
    if (_row.header || _row.id == 0 || !Orlenta::UIManager::HasInstance()) return;
    Orlenta::UIManager::Instance()->Open("UpgradeWindow", std::any(UpgradeInfo{_row.kind, _row.id}));
}

void ManageItem::Describe(engine::FieldVisitor& v) {
    LoopScrollItem::Describe(v);
    v.Field("_header", _header);
    v.Field("_headerIcon", _headerIcon);
    v.Field("_txtHeader", _txtHeader);
    v.Field("_item", _item);
    v.Field("_icon", _icon);
    v.Field("_lock", _lock);
    v.Field("_txtName", _txtName);
    v.Field("_txtLevel", _txtLevel);
    v.Field("_txtNotEnough", _txtNotEnough);
    v.Field("_btnUpgrade", _btnUpgrade);
    v.Field("_btnFace", _btnFace);
    v.Field("_price", _price);
    v.Field("_priceIcon", _priceIcon);
    v.Field("_txtPrice", _txtPrice);
    v.Field("_txtButton", _txtButton);
}

// ---- ManageView

void ManageView::OnLoad() {
    UIView::OnLoad();
    Orlenta::OnClick(_btnClose, this, [this] { CloseSelf(); });
}

void ManageView::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
    Refresh(true);
}

void ManageView::OnAddListener() {
    UIView::OnAddListener();
    // Until the view closes.
    _listening.Listen<GameEventType::IngredientLevelUp>(this, &ManageView::OnItemLevelUp);
    _listening.Listen<GameEventType::EquipmentLevelUp>(this, &ManageView::OnItemLevelUp);
    _listening.Listen<GameEventType::GetProp>(this, &ManageView::OnPropChange);
    _listening.Listen<GameEventType::UseProp>(this, &ManageView::OnPropChange);
}

void ManageView::OnLanguageChange() {
    UIView::OnLanguageChange();
    Refresh(false);
}

void ManageView::CloseSelf() {
    Orlenta::UIManager::Instance()->Close("ManageView");
}

// The id is not used: one level-up can also change a dish's picture or free items that waited for
// it, so all the rows are built again.
void ManageView::OnItemLevelUp(int32_t) {
    Refresh(false);
}

void ManageView::OnPropChange(int32_t, int32_t) {
    Refresh(false);
}

void ManageView::Refresh(bool fromTop) {
    // Set before the list is looked up, so Rows() is up to date even without a list.
    _rows = CurrentManageRows();
    Orlenta::LoopScrollList* list = _list.Get();
    if (!list) return;
    // Refilling in place needs the list to hold this view's own data object and the number of rows
    // to be unchanged; otherwise a new list is handed over below.
    engine::RecyclingList* scroll = list->ScrollRect();
    // The list shares the data: refilling its elements in place and redrawing
    // the cells shown keeps the scroll position.
    if (!fromTop && _data && scroll && list->DataList() == _data && _data->size() == _rows.size()) {
        for (size_t i = 0; i < _rows.size(); ++i) (*_data)[i] = _rows[i];
        scroll->RefreshCells();
        return;
    }
    // The view keeps the pointer it gives to the list, and the next Refresh compares the two to
    // recognise its own data.
    _data = std::make_shared<Orlenta::ScrollDataList>(_rows.begin(), _rows.end());
    list->UpdateList(_data);
}

void ManageView::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_list", _list);
    v.Field("_btnClose", _btnClose);
}

}  // namespace Chaatara::Game
