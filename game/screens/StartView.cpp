#include "game/screens/StartView.h"

#include <any>

#include "engine/assets/TypeRegistry.h"
#include "framework/ui/UIManager.h"
#include "game/flow/SceneUtility.h"
#include "game/screens/UpgradeViewModel.h"

namespace Chaatara::Game {

namespace {

void Bind(const engine::Ref<engine::Button>& button, StartView* view, void (StartView::*method)()) {
    if (engine::Button* b = button.Get()) b->onClick.AddListener(view, [view, method] { (view->*method)(); });
}

}  // namespace

void StartView::OnLoad() {
    UIView::OnLoad();
    Bind(_btnEnter, this, &StartView::OnEnterGame);
    Bind(_btnUpgrade, this, &StartView::OnUpgrade);
    Bind(_btnManage, this, &StartView::OnManage);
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
