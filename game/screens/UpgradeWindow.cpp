/*
 * Shows one decoration, ingredient or piece of equipment with its stars, values and price, and
 * buys its next level. OnOpen stores the item in _curInfo, and Refresh passes its saved level
 * through the view model and on to the stars, the description lines and ShowPrice. ShowPrice also
 * stores the group in _priceGroup, which OnUpgrade reads and BuyLevel checks again after a
 * confirmation. A purchase redraws the window through the level-up events, then locks the button
 * for a moment while the celebration plays. OnUpdate ends the lock with another Refresh, so
 * _upgradeLockedUntil has to be changed before any redraw that depends on it.
 */
#include "game/screens/UpgradeWindow.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "framework/AAPath.h"
#include "framework/GameEvent.h"
#include "framework/LanguageUtility.h"
#include "framework/ResourceManager.h"
#include "framework/SoundManager.h"
#include "framework/ui/OnClick.h"
#include "framework/ui/UIManager.h"
#include "game/config/Tables.h"
#include "game/data/GameConstant.h"
#include "game/manage/BagManager.h"
#include "game/manage/ConsumeManager.h"
#include "game/manage/ManageManager.h"
#include "game/manage/ManageSupport.h"
#include "game/screens/ComPropCount.h"
#include "game/screens/ConfirmWindow.h"
#include "game/screens/CountText.h"
#include "game/screens/ManageView.h"
#include "game/screens/ViewRefs.h"

namespace Chaatara::Game {

namespace {

using Orlenta::GameEvent;
using Orlenta::GameEventType;

// Takes the nearest entry for an index out of range and a default value for an empty list. The
// result is a copy.
template <class T>
T At(const std::vector<T>& list, int32_t index) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(list.size()) - 1))];
}

}  // namespace

// ---- ComLevelStar

void ComLevelStar::UpdateData(const std::any& data) {
    // The payload is the lit level, the same for every star, and not the star's own state. Data of
    // another type leaves the star as it was.
    LoopScrollItem::UpdateData(data);
    GetNode()->SetName("Star" + std::to_string(index));
    if (const auto* level = std::any_cast<int32_t>(&data)) ShowLevel(*level);
}

void ComLevelStar::ShowLevel(int32_t level) {
    // Indexes start at 0 and levels at 1: at level 2 the stars with index 0 and 1 are lit and
    // index 2 is not.
    if (engine::Image* on = _on.Get()) on->SetEnabled(level >= index + 1);
}

void ComLevelStar::Describe(engine::FieldVisitor& v) {
    LoopScrollItem::Describe(v);
    v.Field("_on", _on);
}

// ---- ComLevelDescItem

namespace {
// The next value in the success green when it is better, the danger red when
// it is worse, ink when it is neither (both reach 4.5:1 on the cream row).
void PaintChange(const engine::Ref<engine::Label>& label, int change) {
    engine::Label* l = label.Get();
    if (!l) return;
    l->SetColor(change > 0   ? engine::Color{0x2E / 255.f, 0x7D / 255.f, 0x32 / 255.f, 1}
                : change < 0 ? engine::Color{0xB3 / 255.f, 0x26 / 255.f, 0x1E / 255.f, 1}
                             : engine::Color{0x3B / 255.f, 0x24 / 255.f, 0x18 / 255.f, 1});
}
}  // namespace

// The payload type picks the layout: RefreshAroundings sends UpgradeDescInfo, RefreshKitchen sends
// UpgradeValueLine. Texts arrive translated, so valuesAreKeys is not looked at here.
void ComLevelDescItem::UpdateData(const std::any& data) {
    LoopScrollItem::UpdateData(data);
    GetNode()->SetName("Line" + std::to_string(index));
    if (const auto* info = std::any_cast<UpgradeDescInfo>(&data)) {
        _info = *info;
        ShowDesc();
    } else if (const auto* line = std::any_cast<UpgradeValueLine>(&data)) {
        ShowLine(line->desc, line->oldValue, line->newValue, line->atTop, line->change);
    }
}

// Going from 10 to 15 shows the old value, the arrow and 15 in the better colour. At the top only
// the completed label shows, holding the current value.
void ComLevelDescItem::ShowDesc() {
    SetText(_txtDesc, _info.desc);
    SetActive(_valueParent, _info.showValue);
    // The view model sets the next value to 0 at the top level, and that is the only sign of the
    // top in this kind of data.
    const bool hasNext = _info.newValue != 0;
    SetActive(_arrow, hasNext);
    SetActive(_txtLastValue, hasNext);
    SetActive(_txtNextValue, hasNext);
    SetActive(_txtCompletedValue, !hasNext);
    SetText(_txtLastValue, FormatNumber(_info.oldValue));
    SetText(_txtNextValue, FormatNumber(_info.newValue));
    SetText(_txtCompletedValue, FormatNumber(_info.oldValue));
    PaintChange(_txtNextValue,
                _info.newValue > _info.oldValue ? 1 : (_info.newValue < _info.oldValue ? -1 : 0));
}

// Three layouts: locked shows just the next value, between levels the old value, the arrow and the
// next one, and at the top just the completed label. The top comes from atTop and not from the
// value, since "0" can be a real next value. Each part is switched on or off every time, so a
// reused row keeps nothing from its last line.
void ComLevelDescItem::ShowLine(const std::string& desc, const std::string& oldValue,
                                const std::string& newValue, bool atTop, int change) {
    PaintChange(_txtNextValue, change);
    SetText(_txtDesc, desc);
    SetActive(_valueParent, true);
    const bool hasOld = !oldValue.empty();
    SetActive(_arrow, !atTop && hasOld);
    SetActive(_txtLastValue, !atTop && hasOld);
    SetActive(_txtNextValue, !atTop);
    SetActive(_txtCompletedValue, atTop);
    SetText(_txtLastValue, oldValue);
    SetText(_txtNextValue, newValue);
    SetText(_txtCompletedValue, oldValue);
}

void ComLevelDescItem::Describe(engine::FieldVisitor& v) {
    LoopScrollItem::Describe(v);
    v.Field("_txtDesc", _txtDesc);
    v.Field("_valueParent", _valueParent);
    v.Field("_txtLastValue", _txtLastValue);
    v.Field("_txtNextValue", _txtNextValue);
    v.Field("_arrow", _arrow);
    v.Field("_txtCompletedValue", _txtCompletedValue);
}

// ---- UpgradeWindow

void UpgradeWindow::OnLoad() {
    UIView::OnLoad();
    Orlenta::OnClick(_btnUpgrade, this, &UpgradeWindow::OnUpgrade);
    Orlenta::OnClick(_btnClose, this, &UpgradeWindow::CloseSelf);
    Orlenta::OnClick(_btnPrevItem, this, [this] { ShowOtherAroundings(-1); });
    Orlenta::OnClick(_btnNextItem, this, [this] { ShowOtherAroundings(1); });
    // The pieces' resting places are read once, before Celebrate first moves them, because they
    // are where each flight ends. A child without a rectangle still adds an entry, which keeps
    // entry i in step with child i.
    _pieceEnds.clear();
    if (engine::Node* burst = _celebration.Get()) {
        for (size_t i = 0; i < burst->ChildCount(); ++i) {
            const auto* rect = burst->Child(i)->GetComponent<engine::RectTransform>();
            _pieceEnds.push_back(rect ? rect->AnchoredPosition() : engine::Vec2{});
        }
        burst->SetActive(false);
    }
}

// Steps through the decorations in table order and wraps at both ends. Other item kinds are not
// stepped through.
void UpgradeWindow::ShowOtherAroundings(int32_t step) {
    const auto tables = Manage::CurrentTables();
    if (!tables || _curInfo.itemType != EUpgradeItem::Aroundings) return;
    const auto& rows = tables->TbAroundings().DataList();
    const auto n = static_cast<int32_t>(rows.size());
    if (n == 0) return;
    // An id that is not in the table counts as the first row.
    int32_t at = 0;
    for (int32_t i = 0; i < n; ++i)
        if (rows[static_cast<size_t>(i)].Id == _curInfo.id) at = i;
    // % keeps the sign of a negative number in C++, so n is added before the second %. With four
    // rows, one step back from row 0 gives (-1 + 4) % 4 = 3.
    _curInfo.id = rows[static_cast<size_t>(((at + step) % n + n) % n)].Id;
    // The lock belongs to the item just bought. It is cleared before Refresh because ShowPrice
    // reads it to decide whether the button can be pressed.
    _upgradeLockedUntil = 0;
    StopCelebration();
    Refresh();
}

void UpgradeWindow::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
    // Opening without an UpgradeInfo keeps the item shown last.
    if (const auto* info = std::any_cast<UpgradeInfo>(&userData)) _curInfo = *info;
    StopCelebration();
    Refresh();
}

// The arrows appear only for decorations, and only when there is another one to go to. Without
// tables they stay hidden.
void UpgradeWindow::Refresh() {
    const bool truck = _curInfo.itemType == EUpgradeItem::Aroundings;
    const auto tables = Manage::CurrentTables();
    const bool others = truck && tables && tables->TbAroundings().DataList().size() > 1;
    SetActive(_btnPrevItem, others);
    SetActive(_btnNextItem, others);
    SetTitle(truck ? "ui_upgrade_title" : "ui_upgrade_title_kitchen");
    if (truck)
        RefreshAroundings();
    else
        RefreshKitchen();
}

void UpgradeWindow::OnAddListener() {
    UIView::OnAddListener();
    // Until the window closes.
    _listening.Listen<GameEventType::AroundingsLevelUp>(this, &UpgradeWindow::OnAroundinsgLevelUp);
    _listening.Listen<GameEventType::IngredientLevelUp>(this, &UpgradeWindow::OnIngredientLevelUp);
    _listening.Listen<GameEventType::EquipmentLevelUp>(this, &UpgradeWindow::OnEquipmentLevelUp);
    // Gaining or spending props can change whether the price can be paid, even when no level
    // changes.
    _listening.Listen<GameEventType::GetProp>(this, &UpgradeWindow::OnPropChange);
    _listening.Listen<GameEventType::UseProp>(this, &UpgradeWindow::OnPropChange);
}

// Names, lines and shortage texts are looked up while drawing and stored as plain text, so a new
// language needs a full redraw.
void UpgradeWindow::OnLanguageChange() {
    UIView::OnLanguageChange();
    Refresh();
}

void UpgradeWindow::CloseSelf() {
    Orlenta::UIManager::Instance()->Close("UpgradeWindow");
}

// The kind is checked along with the id, since an id alone does not tell which table it belongs
// to. The two handlers below follow the same rule.
void UpgradeWindow::OnAroundinsgLevelUp(int32_t id) {
    if (_curInfo.itemType == EUpgradeItem::Aroundings && id == _curInfo.id) RefreshAroundings();
}

void UpgradeWindow::OnIngredientLevelUp(int32_t id) {
    if (_curInfo.itemType == EUpgradeItem::Ingredient && id == _curInfo.id) RefreshKitchen();
}

void UpgradeWindow::OnEquipmentLevelUp(int32_t id) {
    if (_curInfo.itemType == EUpgradeItem::Equipment && id == _curInfo.id) RefreshKitchen();
}

void UpgradeWindow::OnPropChange(int32_t, int32_t) {
    Refresh();
}

// Levels that cost diamonds ask first, all others are bought at once. That includes a free level,
// whose group is missing or has no items.
void UpgradeWindow::OnUpgrade() {
    if (!Manage::ManageManager::HasInstance()) return;
    const int64_t frame = engine::Time::FrameCount();
    // A second call in the same frame is dropped. The frame is noted before the lock is looked at,
    // so a press refused by the lock uses up its frame too.
    if (frame == _upgradeFrame) return;
    _upgradeFrame = frame;
    if (engine::Time::UnscaledTimeSinceStart() < _upgradeLockedUntil) return;
    const auto tables = Manage::CurrentTables();
    const cfg::ConsumeGroup* group = tables ? tables->TbConsumeGroup().GetOrDefault(_priceGroup) : nullptr;
    // Adds up all diamond entries of the group: 500 coins and 20 diamonds lead to a question about
    // 20 diamonds.
    int64_t diamonds = 0;
    if (group)
        for (const auto& item : group->Items)
            if (item.Id == GameConstant::Prop::DiamondID) diamonds += item.Count;
    if (diamonds <= 0) {
        BuyLevel(_priceGroup);
        return;
    }
    const std::string name = _txtName.Get() ? _txtName->Text() : std::string();
    // The answer can come after the window is gone, so the callback holds a Ref and the group as
    // it was when the question was asked. BuyLevel compares that group with the one shown by then.
    engine::Ref<UpgradeWindow> self(this);
    const int32_t priceGroup = _priceGroup;
    ConfirmWindow::Ask({"ui_confirm_spend_title",
                        "ui_confirm_spend_message",
                        {name, GetTextCount(diamonds)},
                        "ui_upgrade_button",
                        [self, priceGroup] {
                            if (UpgradeWindow* window = self.Get()) window->BuyLevel(priceGroup);
                        }});
}

// -1 stands for an unknown level: no manager, or a decoration without saved data. BuyLevel calls
// this before and after a purchase and looks only at whether the result changed.
int32_t UpgradeWindow::CurrentLevel() const {
    if (!Manage::ManageManager::HasInstance()) return -1;
    auto* manage = Manage::ManageManager::Instance();
    switch (_curInfo.itemType) {
        case EUpgradeItem::Aroundings: {
            const ::AroundingsData* data = manage->GetAroundingsData(_curInfo.id);
            return data ? data->level() : -1;
        }
        case EUpgradeItem::Ingredient:
            return manage->GetIngredientLevel(_curInfo.id);
        case EUpgradeItem::Equipment:
            return manage->GetEquipmentLevel(_curInfo.id);
    }
    return -1;
}

void UpgradeWindow::BuyLevel(int32_t priceGroup) {
    // The window moved on (another item, a level bought meanwhile): the price
    // that was agreed to is no longer the one shown.
    if (!Manage::ManageManager::HasInstance() || priceGroup != _priceGroup) return;
    // A confirmation may be answered while the window is hidden, and then nothing is bought.
    if (!GetNode()->ActiveInHierarchy()) return;
    auto* manage = Manage::ManageManager::Instance();
    // Success is judged by comparing levels, whatever the reason for a refusal may be.
    const int32_t before = CurrentLevel();
    switch (_curInfo.itemType) {
        case EUpgradeItem::Aroundings:
            manage->AroundingsLevelUp(_curInfo.id);
            break;
        case EUpgradeItem::Ingredient:
            manage->IngredientLevelUp(_curInfo.id);
            break;
        case EUpgradeItem::Equipment:
            manage->EquipmentLevelUp(_curInfo.id);
            break;
    }
    // A refused purchase sets no lock and plays nothing, so the button stays as it was.
    if (CurrentLevel() == before) return;
    // Set after the level-up, so the redraw made by its event ran without the lock and may have
    // left the button enabled. That is why the next line turns it off directly.
    _upgradeLockedUntil = engine::Time::UnscaledTimeSinceStart() + kUpgradeLockSeconds;
    if (engine::Button* b = _btnUpgrade.Get()) b->SetInteractable(false);
    // The level-up's event has already drawn the new level's look.
    Celebrate();
}

// Ends a celebration at any point and can be called when none is running. Killing what is linked
// to the burst also removes the delayed call that hides it, which would otherwise cut short a
// burst started soon after.
void UpgradeWindow::StopCelebration() {
    if (engine::Node* burst = _celebration.Get()) {
        engine::Tweens::KillLinked(burst);
        for (size_t i = 0; i < burst->ChildCount(); ++i) engine::Tweens::KillLinked(burst->Child(i));
        burst->SetActive(false);
    }
    if (engine::Image* icon = _icon.Get()) {
        engine::Tweens::KillLinked(icon->GetNode());
        // A pop stopped halfway would leave the icon enlarged. The pieces need no such reset,
        // because Celebrate sets their start state each time.
        icon->GetNode()->SetLocalScale({1, 1, 1});
    }
}

// The burst node is active exactly as long as the celebration lasts, so its own flag serves as the
// state.
bool UpgradeWindow::Celebrating() const {
    const engine::Node* burst = _celebration.Get();
    return burst && burst->ActiveSelf();
}

// Starts from a stopped state, so a quick second level-up replays the burst from its beginning.
// The burst, the icon's pop and the sound do not depend on each other: a missing burst or icon
// skips only its own part.
void UpgradeWindow::Celebrate() {
    StopCelebration();
    constexpr float fly = kCelebrationSeconds * 0.6f, fade = kCelebrationSeconds - fly;
    if (engine::Node* burst = _celebration.Get()) {
        burst->SetActive(true);
        // Bounded by _pieceEnds too, because a child added after loading has no recorded end to
        // fly to.
        for (size_t i = 0; i < burst->ChildCount() && i < _pieceEnds.size(); ++i) {
            engine::Node* piece = burst->Child(i);
            auto* rect = piece->GetComponent<engine::RectTransform>();
            auto* image = piece->GetComponent<engine::Image>();
            if (!rect || !image) continue;
            // Out from the icon's middle to where the template put the piece, turning, then fading.
            rect->SetAnchoredPosition({_pieceEnds[i].x * 0.2f, _pieceEnds[i].y * 0.2f});
            piece->SetLocalScale({0.4f, 0.4f, 1});
            piece->SetLocalRotation(0);
            // The last run faded the piece out, so its alpha has to return to 1 or it would fly
            // unseen.
            engine::Color c = image->GetColor();
            c.a = 1;
            image->SetColor(c);
            // Neighbours turn in opposite directions by different amounts: the first six pieces
            // turn 120, -160, 200, -120, 160 and -200 degrees.
            const float turn = (i % 2 == 0 ? 1.0f : -1.0f) * (120.0f + 40.0f * static_cast<float>(i % 3));
            // Linked to the piece itself, which is why StopCelebration goes through the children
            // one by one. Unscaled time matches the clock of the purchase lock, so both go on
            // while game time is slowed or paused.
            engine::Tweens::MakeSequence()
                .Append(engine::Tweens::AnchorPos(rect, _pieceEnds[i], fly).SetEase(engine::Ease::OutQuad))
                .Join(engine::Tweens::Scale(piece, 1.0f, fly))
                .Join(engine::Tweens::RotateLocal(piece, turn, kCelebrationSeconds))
                .Append(engine::Tweens::Fade(image, 0.0f, fade))
                .SetUnscaledTime()
                .SetLink(piece);
        }
        engine::Ref<engine::Node> ref(burst);
        // Hides the burst after the full duration, which also makes Celebrating false again.
        engine::Tweens::DelayedCall(
            kCelebrationSeconds,
            [ref] {
                if (engine::Node* n = ref.Get()) n->SetActive(false);
            },
            true)
            .SetLink(burst);
    }
    if (engine::Image* icon = _icon.Get()) {
        engine::Node* node = icon->GetNode();
        // The icon grows to 1.22 in 0.12 s and returns in 0.3 s. OutBack carries it slightly past
        // its normal size before it settles.
        engine::Tweens::MakeSequence()
            .Append(engine::Tweens::Scale(node, 1.22f, 0.12f).SetEase(engine::Ease::OutQuad))
            .Append(engine::Tweens::Scale(node, 1.0f, 0.3f).SetEase(engine::Ease::OutBack))
            .SetUnscaledTime()
            .SetLink(node);
    }
    if (Orlenta::SoundManager::HasInstance()) Orlenta::SoundManager::Instance()->PlayEffect(kLevelUpSound);
}

// Runs down the lock that BuyLevel set. Zero means no lock, which is the usual case and costs
// nothing more.
void UpgradeWindow::OnUpdate(float dt) {
    UIView::OnUpdate(dt);
    if (_upgradeLockedUntil <= 0) return;
    if (const double left = _upgradeLockedUntil - engine::Time::UnscaledTimeSinceStart(); left > 0) {
        engine::WakeWithin(left);
        return;
    }
    // Cleared before Refresh, so that ShowPrice can enable the button again if the bag can pay for
    // the next level.
    _upgradeLockedUntil = 0;
    Refresh();
}

namespace {
// The key is stored before the text is asked to update, so the new key is the one looked up now
// and at later language changes.
void SetKey(const engine::Ref<Orlenta::UITextLocalize>& ref, const char* key) {
    if (Orlenta::UITextLocalize* text = ref.Get()) {
        text->key = key;
        text->OnChangeLanguage();
    }
}
}  // namespace

void UpgradeWindow::SetUpgradeLabel(const char* key) {
    SetKey(_txtUpgrade, key);
}

void UpgradeWindow::SetTitle(const char* key) {
    SetKey(_txtTitle, key);
}

// Draws an ingredient or a piece of equipment. If the manager or the item's row is missing, the
// window keeps what it showed before.
void UpgradeWindow::RefreshKitchen() {
    if (!Manage::ManageManager::HasInstance()) return;
    auto* manage = Manage::ManageManager::Instance();
    KitchenUpgradeView view;
    std::string nameKey, sprite;
    if (_curInfo.itemType == EUpgradeItem::Ingredient) {
        const cfg::IngredientInfo* row = manage->GetIngredientConfig(_curInfo.id);
        if (!row) return;
        view = MakeIngredientUpgradeView(*row, manage->GetIngredientLevel(_curInfo.id));
        nameKey = "ingredient_name_" + std::to_string(row->Id);
        // Entry i is level i + 1, so 3 lit stars use entry 2. A locked item has none lit and shows
        // the look of its first level.
        if (!row->Levels.empty()) sprite = At(row->Levels, std::max(0, view.litStars - 1)).SpritePath;
    } else {
        const cfg::EquipmentInfo* row = manage->GetEquipmentConfig(_curInfo.id);
        if (!row) return;
        view = MakeEquipmentUpgradeView(*row, manage->GetEquipmentLevel(_curInfo.id));
        nameKey = row->Name;
        if (!row->Levels.empty()) sprite = At(row->Levels, std::max(0, view.litStars - 1)).SpritePath;
    }
    SetText(_txtName, Orlenta::LanguageUtility::GetLocalText(nameKey));
    if (engine::Image* icon = _icon.Get()) {
        std::shared_ptr<engine::Sprite> found;
        if (const auto atlas = Orlenta::AAPathPrefix::SceneAtlas("Food"); atlas && !sprite.empty())
            found = Orlenta::ResourceManager::Instance()->LoadSprite(*atlas, sprite);
        // Read before the sprite is moved into the icon, since found is empty afterwards. Without
        // a sprite the icon is switched off.
        const bool has = found != nullptr;
        icon->SetSprite(std::move(found));
        icon->SetEnabled(has);
    }
    ShowStars(view.stars, view.litStars);
    // The lines with their texts in the current language.
    std::vector<UpgradeValueLine> lines;
    for (const UpgradeValueLine& line : view.lines) {
        // An empty value stays empty instead of being looked up, because ShowLine reads an empty
        // old value as locked.
        auto text = [&line](const std::string& v) {
            return line.valuesAreKeys && !v.empty() ? Orlenta::LanguageUtility::GetLocalText(v) : v;
        };
        // valuesAreKeys becomes false here, as the values are now finished text.
        lines.push_back({Orlenta::LanguageUtility::GetLocalText(line.desc), text(line.oldValue),
                         text(line.newValue), line.atTop, false, line.change});
    }
    ShowDescLines(Orlenta::MakeScrollData(lines));
    SetActive(_completedEffect, view.atMax);
    SetActive(_btnUpgrade, !view.atMax);
    SetUpgradeLabel(view.locked ? "ui_upgrade_unlock" : "ui_upgrade_button");
    // At the top there is nothing to pay for, so group 0 is passed. This has to come before
    // ShowNeeds, which overrides the price, the shortage text and the button.
    ShowPrice(view.atMax ? 0 : view.consumeGroup);
    // An item that waits for a supplier is not for sale here either.
    if (view.locked) {
        const cfg::ItemRef item{_curInfo.itemType == EUpgradeItem::Equipment ? cfg::ItemKind::Equipment
                                                                             : cfg::ItemKind::Ingredient,
                                _curInfo.id};
        if (const auto waits = manage->WaitsFor(item)) ShowNeeds(*waits);
    }
}

// Replaces the price with the name of what the item waits for and turns the button off. With
// _priceGroup at 0, a confirmation still open for another group no longer matches in BuyLevel.
void UpgradeWindow::ShowNeeds(const cfg::ItemRef& item) {
    _priceGroup = 0;
    SetActive(_priceParent, false);
    SetActive(_consumeCount, false);
    SetActive(_consumeIcon, false);
    const auto tables = Manage::CurrentTables();
    SetActive(_txtNotEnough, true);
    SetText(_txtNotEnough,
            Orlenta::LanguageUtility::GetLocalText(
                "ui_manage_needs",
                {Orlenta::LanguageUtility::GetLocalText(tables ? ItemNameKey(*tables, item) : "")}));
    if (engine::Button* b = _btnUpgrade.Get()) b->SetInteractable(false);
}

namespace {

// Sizes a list along its axis to `count` cells, so that a short list stays
// centred where its rectangle's pivot is.
void FitToCells(Orlenta::LoopScrollList& list, int32_t count) {
    engine::RecyclingList* scroll = list.ScrollRect();
    engine::RectTransform* rect = list.GetNode()->GetComponent<engine::RectTransform>();
    engine::Node* item = list.item.Get();
    engine::RectTransform* cell = item ? item->GetComponent<engine::RectTransform>() : nullptr;
    if (!scroll || !rect || !cell || count <= 0) return;
    const auto n = static_cast<float>(count);
    const engine::LayoutPadding& pad = scroll->padding;
    if (scroll->verticalList)
        rect->SetSizeWithCurrentAnchors(
            engine::RectAxis::Vertical,
            n * cell->SizeDelta().y + (n - 1) * scroll->spacing.y + pad.top + pad.bottom);
    else
        rect->SetSizeWithCurrentAnchors(
            engine::RectAxis::Horizontal,
            n * cell->SizeDelta().x + (n - 1) * scroll->spacing.x + pad.left + pad.right);
}

}  // namespace

// Builds one entry per star, each holding the lit level: 3 stars with 2 lit become {2, 2, 2}, and
// each star compares that with its own index.
void UpgradeWindow::ShowStars(int32_t stars, int32_t lit) {
    Orlenta::LoopScrollList* list = _levelStarList.Get();
    if (!list) return;
    list->UpdateList(std::vector<int32_t>(static_cast<size_t>(std::max(0, stars)), lit));
    FitToCells(*list, stars);
}

void UpgradeWindow::ShowDescLines(const Orlenta::ScrollDataListPtr& lines) {
    Orlenta::LoopScrollList* list = _levelDescList.Get();
    if (!list) return;
    list->UpdateList(lines);
    FitToCells(*list, Orlenta::ScrollDataCount(lines));
}

// Shows the price of a group, or hides it when the group is unknown or empty. An unpriced level
// lacks nothing, so the button stays usable for a free level unless the lock is running.
void UpgradeWindow::ShowPrice(int32_t consumeGroup) {
    // Stored even when the group turns out to be unknown, so that OnUpgrade and BuyLevel work with
    // the same number the window was drawn from.
    _priceGroup = consumeGroup;
    const auto tables = Manage::CurrentTables();
    const cfg::ConsumeGroup* group = tables ? tables->TbConsumeGroup().GetOrDefault(consumeGroup) : nullptr;
    const bool priced = group && !group->Items.empty();
    SetActive(_priceParent, priced);
    SetActive(_consumeCount, priced);
    SetActive(_consumeIcon, priced);
    // The first prop of the group the bag lacks, if any.
    const int32_t lacking =
        priced && ::BagManager::HasInstance()
            ? ConsumeManager::LackingProp(
                  *group, [](int32_t id) -> int64_t { return ::BagManager::Instance()->GetPropCount(id); })
            : 0;
    SetActive(_txtNotEnough, lacking != 0);
    // A price the bag cannot pay greys the button out; so does a level just bought, until it has been shown.
    if (engine::Button* b = _btnUpgrade.Get()) b->SetInteractable(lacking == 0 && _upgradeLockedUntil <= 0);
    if (lacking != 0) {
        // How much of it is missing: what the group asks of that prop beyond the bag's count.
        int64_t asked = 0;
        // A group may name the same prop in several entries, so they are added up: 300 and 200
        // asked with 450 in the bag leaves 50 missing. The result is held at 1 or more, so a
        // shortage is never shown as 0.
        for (const auto& item : group->Items)
            if (item.Id == lacking) asked += item.Count;
        const int64_t missing = std::max<int64_t>(1, asked - ::BagManager::Instance()->GetPropCount(lacking));
        SetText(_txtNotEnough,
                Orlenta::LanguageUtility::GetLocalText(
                    "ui_not_enough_by",
                    {Orlenta::LanguageUtility::GetLocalText(PropNameKey(lacking)), FormatNumber(missing)}));
    }
    if (!priced) return;
    // The label and icon show the group's first entry. A priced group came out of the tables, so
    // tables cannot be null from here on.
    SetText(_consumeCount, GetTextCount(group->Items.front().Count));
    if (tables->TbProp().GetOrDefault(group->Items.front().Id))
        GetIconToImage(_consumeIcon.Get(), PropIconId(group->Items.front().Id));
}

// Draws a decoration, which needs both its table row and its saved data. If either is missing,
// nothing is changed.
void UpgradeWindow::RefreshAroundings() {
    if (!Manage::ManageManager::HasInstance()) return;
    auto* manage = Manage::ManageManager::Instance();
    const cfg::Aroundings* row = manage->GetAroundingsConfig(_curInfo.id);
    const ::AroundingsData* data = row ? manage->GetAroundingsData(_curInfo.id) : nullptr;
    if (!row || !data) return;
    SetText(_txtName, Orlenta::LanguageUtility::GetLocalText(row->Name));
    SetUpgradeLabel("ui_upgrade_button");
    AroundingsUpgradeView view = MakeAroundingsUpgradeView(*row, data->level());
    // The decoration as it looks at the level shown, drawn at the icon's size.
    const auto tables = Manage::CurrentTables();
    const cfg::Icon* iconRow = tables ? tables->TbIcon().GetOrDefault(row->Icon) : nullptr;
    std::shared_ptr<engine::Sprite> look;
    // Uses the clamped level from the view and not the saved one, so a level above the top still
    // asks for the top level's picture. If there is no such sprite, the row's plain icon is drawn
    // instead.
    if (iconRow)
        look = Orlenta::ResourceManager::Instance()->LoadSprite(
            Orlenta::AAPathAtlas::IconAtlasPath, AroundingsLevelIconName(iconRow->IconName, view.litStars));
    if (engine::Image* icon = _icon.Get(); icon && look) {
        icon->SetSprite(std::move(look));
        icon->SetEnabled(true);
    } else {
        GetIconToImage(_icon.Get(), row->Icon);
    }
    ShowStars(view.stars, view.litStars);
    // The view carries a text key, and ComLevelDescItem writes the text as it gets it, so it is
    // translated before it is sent.
    view.desc.desc = Orlenta::LanguageUtility::GetLocalText(view.desc.desc);
    ShowDescLines(Orlenta::MakeScrollData(std::vector<UpgradeDescInfo>{view.desc}));
    SetActive(_completedEffect, view.atMax);
    SetActive(_btnUpgrade, !view.atMax);
    // At the top the view still holds the current level's price, so 0 is passed in its place.
    ShowPrice(view.atMax ? 0 : view.consumeGroup);
}

// Covers the nodes and components the window draws on. The item, its price group and the lock are
// left out, as they are set while the window runs.
void UpgradeWindow::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_txtName", _txtName);
    v.Field("_icon", _icon);
    v.Field("_levelStarList", _levelStarList);
    v.Field("_levelDescList", _levelDescList);
    v.Field("_txtNotEnough", _txtNotEnough);
    v.Field("_priceParent", _priceParent);
    v.Field("_btnUpgrade", _btnUpgrade);
    v.Field("_btnClose", _btnClose);
    v.Field("_btnPrevItem", _btnPrevItem);
    v.Field("_btnNextItem", _btnNextItem);
    v.Field("_consumeCount", _consumeCount);
    v.Field("_consumeIcon", _consumeIcon);
    v.Field("_completedEffect", _completedEffect);
    v.Field("_txtUpgrade", _txtUpgrade);
    v.Field("_txtTitle", _txtTitle);
    v.Field("_celebration", _celebration);
}

}  // namespace Chaatara::Game
