/*
 * Turns taps on the start screen into a scene change or an opened window. OnLoad wires the
 * buttons, and both the upgrade button and the decoration buttons end in OpenUpgrade, which passes
 * the chosen id to the window.
 */
#include "game/screens/StartView.h"

#include <any>

#include "engine/assets/TypeRegistry.h"
#include "framework/ui/OnClick.h"
#include "framework/ui/UIManager.h"
#include "game/flow/SceneUtility.h"
#include "game/screens/UpgradeViewModel.h"

namespace Chaatara::Game {

namespace {}  // namespace

void StartView::OnLoad() {
    UIView::OnLoad();
    Orlenta::OnClick(_btnEnter, this, &StartView::OnEnterGame);
    Orlenta::OnClick(_btnUpgrade, this, &StartView::OnUpgrade);
    Orlenta::OnClick(_btnManage, this, &StartView::OnManage);
    // Buttons and ids pair up by index, and the shorter list ends the loop: with three buttons and
    // two ids the third button gets no handler.
    for (size_t i = 0; i < _btnAroundings.size() && i < _aroundingsIds.size(); ++i) {
        // Copied into the handler, so later changes to the id list don't reach it.
        const int32_t id = _aroundingsIds[i];
        Orlenta::OnClick(_btnAroundings[i], this, [this, id] { OpenUpgrade(id); });
    }
}

void StartView::OnEnterGame() {
    SceneUtility::EnterMainScene();
}

void StartView::OnUpgrade() {
    OpenUpgrade(1001);
}

void StartView::OnManage() {
    Orlenta::UIManager::Instance()->Open("ManageView");
}

void StartView::OpenUpgrade(int32_t aroundingsId) {
    Orlenta::UIManager::Instance()->Open("UpgradeWindow",
                                         std::any(UpgradeInfo{EUpgradeItem::Aroundings, aroundingsId}));
}

void StartView::Describe(engine::FieldVisitor& v) {
    UIView::Describe(v);
    v.Field("_btnEnter", _btnEnter);
    v.Field("_btnUpgrade", _btnUpgrade);
    v.Field("_btnManage", _btnManage);
    v.Field("_btnAroundings", _btnAroundings);
    v.Field("_aroundingsIds", _aroundingsIds);
}

}  // namespace Chaatara::Game
