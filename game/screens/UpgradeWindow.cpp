#include "game/screens/UpgradeWindow.h"

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/GameEvent.h"
#include "framework/LanguageUtility.h"
#include "framework/ui/UIManager.h"
#include "game/config/Tables.h"
#include "game/flow/SceneUtility.h"
#include "game/manage/ManageManager.h"
#include "game/manage/ManageSupport.h"
#include "game/screens/ComPropCount.h"
#include "game/screens/CountText.h"

namespace Chaatara::Game {

namespace {

using Orlenta::GameEvent;
using Orlenta::GameEventType;

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.Get()) l->SetText(text);
}

template <class T>
void SetNodeActive(const engine::Ref<T>& ref, bool active) {
    if (T* t = ref.Get()) t->GetNode()->SetActive(active);
}

void SetNodeActive(const engine::Ref<engine::Node>& ref, bool active) {
    if (engine::Node* n = ref.Get()) n->SetActive(active);
}

template <class V>
void Bind(const engine::Ref<engine::Button>& button, V* view, void (V::*method)()) {
    if (engine::Button* b = button.Get()) b->onClick.AddListener(view, [view, method] { (view->*method)(); });
}

template <class T>
T At(const std::vector<T>& list, int32_t index) {
    if (list.empty()) return T{};
    return list[static_cast<size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(list.size()) - 1))];
}

}  // namespace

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

// ---- ComLevelDescItem

void ComLevelDescItem::UpdateData(const UpgradeDescInfo& info) {
    _info = info;
    ShowDesc();
}

void ComLevelDescItem::ShowDesc() {
    SetText(_txtDesc, _info.desc);
    SetNodeActive(_valueParent, _info.showValue);
    const bool hasNext = _info.newValue != 0;
    SetNodeActive(_arrow, hasNext);
    SetNodeActive(_txtLastValue, hasNext);
    SetNodeActive(_txtNextValue, hasNext);
    SetNodeActive(_txtCompletedValue, !hasNext);
    SetText(_txtLastValue, std::to_string(_info.oldValue));
    SetText(_txtNextValue, std::to_string(_info.newValue));
    SetText(_txtCompletedValue, std::to_string(_info.oldValue));
}

void ComLevelDescItem::Describe(engine::FieldVisitor& v) {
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
    Bind(_btnUpgrade, this, &UpgradeWindow::OnUpgrade);
    Bind(_btnClose, this, &UpgradeWindow::CloseSelf);
}

void UpgradeWindow::OnOpen(const std::any& userData) {
    UIView::OnOpen(userData);
    if (const auto* info = std::any_cast<UpgradeInfo>(&userData)) _curInfo = *info;
    if (_curInfo.itemType == EUpgradeItem::Aroundings) RefreshAroundings();
}

void UpgradeWindow::OnAddListener() {
    UIView::OnAddListener();
    GameEvent::Instance()->AddListener(GameEventType::AroundingsLevelUp, this,
                                       &UpgradeWindow::OnAroundinsgLevelUp);
}

void UpgradeWindow::OnRemoveListener() {
    UIView::OnRemoveListener();
    if (GameEvent::HasInstance())
        GameEvent::Instance()->RemoveListener(GameEventType::AroundingsLevelUp, this,
                                              &UpgradeWindow::OnAroundinsgLevelUp);
}

void UpgradeWindow::CloseSelf() {
    Orlenta::UIManager::Instance()->Close("UpgradeWindow");
}

void UpgradeWindow::OnAroundinsgLevelUp(int32_t id) {
    if (_curInfo.itemType == EUpgradeItem::Aroundings && id == _curInfo.id) RefreshAroundings();
}

void UpgradeWindow::OnUpgrade() {
    if (_curInfo.itemType == EUpgradeItem::Aroundings && Manage::ManageManager::HasInstance())
        Manage::ManageManager::Instance()->AroundingsLevelUp(_curInfo.id);
}

void UpgradeWindow::RefreshAroundings() {
    if (!Manage::ManageManager::HasInstance()) return;
    auto* manage = Manage::ManageManager::Instance();
    const cfg::Aroundings* row = manage->GetAroundingsConfig(_curInfo.id);
    const ::AroundingsData* data = row ? manage->GetAroundingsData(_curInfo.id) : nullptr;
    if (!row || !data) return;
    SetText(_txtName, Orlenta::LanguageUtility::GetLocalText(row->Name));
    GetIconToImage(_icon.Get(), row->Icon);

    AroundingsUpgradeView view = MakeAroundingsUpgradeView(*row, data->level());
    for (size_t i = 0; i < _levelStarList.size(); ++i) {
        engine::Image* on = _levelStarList[i].Get();
        if (!on) continue;
        const auto index = static_cast<int32_t>(i);
        // The star's frame is the lit image's parent.
        if (engine::Node* star = on->GetNode()->Parent()) star->SetActive(index < view.stars);
        on->SetEnabled(view.litStars >= index + 1);
    }
    view.desc.desc = Orlenta::LanguageUtility::GetLocalText(view.desc.desc);
    if (ComLevelDescItem* item = _levelDescItem.Get()) item->UpdateData(view.desc);
    SetNodeActive(_completedEffect, view.atMax);
    SetNodeActive(_btnUpgrade, !view.atMax);

    const auto tables = Manage::CurrentTables();
    const cfg::ConsumeGroup* group =
        tables ? tables->TbConsumeGroup().GetOrDefault(view.consumeGroup) : nullptr;
    if (!group || group->Items.empty()) return;
    SetText(_consumeCount, GetTextCount(group->Items.front().Count));
    const auto propTables = tables;
    if (propTables->TbProp().GetOrDefault(group->Items.front().Id))
        GetIconToImage(_consumeIcon.Get(), PropIconId(group->Items.front().Id));
}

void UpgradeWindow::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_txtName", _txtName);
    v.Field("_icon", _icon);
    v.Field("_levelStarList", _levelStarList);
    v.Field("_levelDescItem", _levelDescItem);
    v.Field("_btnUpgrade", _btnUpgrade);
    v.Field("_btnClose", _btnClose);
    v.Field("_consumeCount", _consumeCount);
    v.Field("_consumeIcon", _consumeIcon);
    v.Field("_completedEffect", _completedEffect);
}

// ---- StartView

void StartView::OnLoad() {
    UIView::OnLoad();
    Bind(_btnEnter, this, &StartView::OnEnterGame);
    Bind(_btnUpgrade, this, &StartView::OnUpgrade);
    for (size_t i = 0; i < _btnAroundings.size() && i < _aroundingsIds.size(); ++i) {
        const int32_t id = _aroundingsIds[i];
        if (engine::Button* b = _btnAroundings[i].Get())
            b->onClick.AddListener(this, [this, id] { OpenUpgrade(id); });
    }
}

void StartView::OnEnterGame() {
    SceneUtility::EnterMainScene();
}

void StartView::OnUpgrade() {
    OpenUpgrade(1001);
}

void StartView::OpenUpgrade(int32_t aroundingsId) {
    Orlenta::UIManager::Instance()->Open("UpgradeWindow",
                                         std::any(UpgradeInfo{EUpgradeItem::Aroundings, aroundingsId}));
}

void StartView::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_btnEnter", _btnEnter);
    v.Field("_btnUpgrade", _btnUpgrade);
    v.Field("_btnAroundings", _btnAroundings);
    v.Field("_aroundingsIds", _aroundingsIds);
}

}  // namespace Chaatara::Game
