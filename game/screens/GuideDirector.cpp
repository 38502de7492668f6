/*
 * Watches the open screens frame by frame and starts a guide when its screen is ready and the save
 * does not yet mark it done. The first-day guide is handed over to a component on the game
 * controller's node, while the greetings are run here through GuideView. _greeting names the
 * screen being greeted and works as a lock: while it is set, OnUpdate just checks that this screen
 * is still there. A press or a skip marks the greeting done and frees the lock; losing the screen
 * frees it without marking.
 */
#include "game/screens/GuideDirector.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewLogic.h"
#include "game/cooking/GameController.h"
#include "game/screens/FirstDayGuide.h"
#include "game/screens/GuideRecord.h"
#include "game/screens/GuideView.h"

namespace Chaatara::Game {

namespace {

// Asks HasInstance first, so callers get null when there is no manager.
Orlenta::UIManager* UI() {
    return Orlenta::UIManager::HasInstance() ? Orlenta::UIManager::Instance() : nullptr;
}

// Open, loaded and shown.
engine::Node* ShownViewRoot(const std::string& name) {
    // An open view can still be loading, so being open is not enough: its logic must have finished
    // loading and its root must be active in the hierarchy.
    Orlenta::UIManager* ui = UI();
    if (!ui || !ui->IsOpen(name)) return nullptr;
    Orlenta::UIViewLogic* logic = ui->GetViewLogic(name);
    if (!logic || logic->isLoading || !logic->isOpen) return nullptr;
    engine::Node* root = logic->Instance();
    return root && root->ActiveInHierarchy() ? root : nullptr;
}

}  // namespace

// Calling it again is harmless: a director already found in the scenes ends the call before a
// second node is made.
void GuideDirector::Install() {
    engine::Engine* e = engine::Engine::Current();
    if (!e || e->Scenes().FindComponent<GuideDirector>(true)) return;
    engine::Node* node = engine::Node::Create("GuideDirector");
    node->AddComponent<GuideDirector>();
    e->Scenes().KeepAcrossScenes(node);
}

void GuideDirector::OnUpdate(float /*dt*/) {
    Orlenta::UIManager* ui = UI();
    if (!ui) return;
    if (!_greeting.empty()) {
        // The greeted screen went away before its button was pressed: it comes again next time.
        if (!ShownViewRoot(_greeting)) {
            _greeting.clear();
            if (ui->IsOpen("GuideView")) ui->Close("GuideView");
        }
        return;
    }
    StartFirstDay();
    // A greeting waits until its screen is in sight.
    if (ui->IsOpen("LoadingView")) return;
    // The upgrade window comes first. The start screen's greeting also waits while that window is
    // open but not yet shown, so it cannot slip in during loading.
    if (!GuideRecord::IsDone(GuideKind::FirstUpgrade) && ShownViewRoot("UpgradeWindow"))
        Greet("UpgradeWindow", "Panel/BtnUpgrade", "guide_first_upgrade", GuideKind::FirstUpgrade);
    else if (!GuideRecord::IsDone(GuideKind::OutSide) && ShownViewRoot("StartView") &&
             !ui->IsOpen("UpgradeWindow"))
        Greet("StartView", "BtnUpgrade", "guide_outside", GuideKind::OutSide);
}

std::string GuideDirector::DebugState() const {
    Orlenta::UIManager* ui = UI();
    const bool open = ui && ui->IsOpen("GuideView");
    return "greeting=" + (_greeting.empty() ? std::string("-") : _greeting) +
           " guideView=" + (open ? "open" : "closed");
}

// Runs on frames without a greeting, so it must be repeatable: the component already on the
// controller's node stops a second guide, and a new controller node on day 1 gets its own until
// the save says done.
void GuideDirector::StartFirstDay() {
    GameController* controller = GameController::Current();
    if (!controller || controller->Day() != 1 || GuideRecord::IsDone(GuideKind::FirstDay)) return;
    engine::Node* node = controller->GetNode();
    if (!node || node->GetComponent<FirstDayGuide>()) return;
    node->AddComponent<FirstDayGuide>();
}

void GuideDirector::Greet(const std::string& viewName, const std::string& buttonPath,
                          const std::string& textKey, GuideKind guide) {
    // Needs no null check of its own: without a manager ShownViewRoot gives null, and the function
    // returns before ui is used.
    Orlenta::UIManager* ui = UI();
    engine::Node* root = ShownViewRoot(viewName);
    engine::Node* buttonNode = root ? root->Find(buttonPath) : nullptr;
    auto* button = buttonNode ? buttonNode->GetComponent<engine::Button>() : nullptr;
    if (!button || !buttonNode->ActiveInHierarchy()) return;
    if (!ui->IsOpen("GuideView")) ui->Open("GuideView");
    GuideView* view = ui->GetView<GuideView>("GuideView");
    if (!view || !view->IsShown()) return;  // loading: tried again next frame
    // Set once the guide view is shown; setting it earlier would stop OnUpdate from calling Greet
    // again while the view loads.
    _greeting = viewName;
    engine::Ref<GuideDirector> self(this);
    // Shared by the skip button and the greeted button. It holds a Ref, not this, so the save is
    // still marked and the view closed if the director is gone by then.
    auto end = [self, guide] {
        GuideRecord::MarkDone(guide);
        if (GuideDirector* d = self.Get()) d->_greeting.clear();
        if (Orlenta::UIManager* u = UI(); u && u->IsOpen("GuideView")) u->Close("GuideView");
    };
    view->SetSkipHandler(end);
    view->ShowButtonStep(textKey, button, end);
}

}  // namespace Chaatara::Game
