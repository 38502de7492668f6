/*
 * Leads a new player through one curry and one tea for a single customer. Begin waits for the
 * kitchen to be in sight, fixes the order, brings in the customer, holds patience and clock, and
 * opens the GuideView. From then on OnUpdate polls the current step: its done() reads the state of
 * the kitchen, and its targets() names the nodes to point at. The guide changes no cooking state
 * itself, so players may work ahead of it. Both ways out, Finish and OnDestroy, release the holds
 * and close the guide window.
 */
#include "game/screens/FirstDayGuide.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "framework/GameLogger.h"
#include "framework/ui/UIManager.h"
#include "game/cooking/ChopVegetableEquipment.h"
#include "game/cooking/Customer.h"
#include "game/cooking/CustomerManager.h"
#include "game/cooking/ElectricCookerEquipment.h"
#include "game/cooking/FoodIDMap.h"
#include "game/cooking/GameController.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/OrderManager.h"
#include "game/cooking/SaucepanEquipment.h"
#include "game/cooking/TeaEquipment.h"
#include "game/cooking/Tray.h"
#include "game/cooking/VegetablePlace.h"
#include "game/screens/GameView.h"
#include "game/screens/GuideRecord.h"
#include "game/screens/GuideView.h"

namespace Chaatara::Game {

namespace {

// Node names joined by slashes, in the form PathOf builds. They must match the scene: a path that
// leads nowhere gives a null node, and a step that depends on it may never be done.
const std::string kVegetables = "Kitchen/Storages/RawVegetables";
const std::string kChopper = "Kitchen/Stations/VegetableChopper";
const std::string kChopped = "Kitchen/Stations/VegetableChopper/Place";
const std::string kPot = "Kitchen/Stations/VegetableSaucepan";
const std::string kRice = "Kitchen/Storages/RawRice";
const std::string kCooker = "Kitchen/Stations/RiceCooker";
const std::string kTray = "Kitchen/TrayPlace/Tray";
const std::string kTeaPot = "Kitchen/Stations/TeaPot";
const std::string kTeaCup = "Kitchen/Stations/TeaPot/TeaPlace";

// Searches the scenes in order and returns the first match. An empty path gives null, which is how
// a step without a second target reaches the view.
engine::Node* FindNode(const std::string& path) {
    engine::Engine* e = engine::Engine::Current();
    if (!e || path.empty()) return nullptr;
    for (const auto& scene : e->Scenes().Scenes())
        if (engine::Node* n = scene->FindNode(path)) return n;
    return nullptr;
}

// Looks the component up afresh on each call, so no pointer is kept that could outlive its node.
template <class T>
T* Find(const std::string& path) {
    engine::Node* n = FindNode(path);
    return n ? n->GetComponent<T>() : nullptr;
}

std::string PathOf(const engine::Node* node) {
    std::string path;
    // Climbs from the node to the root and puts each name in front: "C", then "B/C", then "A/B/C".
    for (const engine::Node* n = node; n; n = n->Parent())
        path = n->Name() + (path.empty() ? "" : "/" + path);
    return path;
}

bool TrayHolds(int32_t ingredientId) {
    const Tray* tray = Find<Tray>(kTray);
    if (!tray) return false;
    const auto& ids = tray->receiveIngredientIds;
    return std::find(ids.begin(), ids.end(), ingredientId) != ids.end();
}

}  // namespace

void FirstDayGuide::OnCreate() {
    BuildSteps();
}

void FirstDayGuide::BuildSteps() {
    // For steps that point at a single place: the second path stays empty, so there is no node to
    // drag to.
    auto one = [](std::string target) {
        return [target] { return std::pair<std::string, std::string>(target, {}); };
    };
    auto chopper = [] { return Find<ChopVegetableEquipment>(kChopper); };
    auto chopped = [] {
        const VegetablePlace* place = Find<VegetablePlace>(kChopped);
        return place ? place->GetCount() : 0;
    };
    auto pot = [] { return Find<SaucepanEquipment>(kPot); };
    auto cooker = [] { return Find<ElectricCookerEquipment>(kCooker); };
    auto servingsLeft = [this](int32_t dish) {
        const Customer* c = _customer.Get();
        if (!c) return 0;
        // A missing customer and a dish that is not in the order both count as 0 servings left,
        // the same as served. OnUpdate therefore checks that the customer is still there before it
        // asks a step whether it is done.
        const auto& foods = c->GetOrder().GetFoodMaps();
        const auto it = foods.find(dish);
        return it == foods.end() ? 0 : it->second;
    };
    // Each entry holds the text key, the targets and the test for being done. Targets and tests
    // are functions because both are evaluated again while the step is shown.
    _steps = {
        {"guide_tap_vegetables", one(kVegetables),
         [=] {
             const ChopVegetableEquipment* c = chopper();
             // Chopped vegetables count as well, so the step also passes if the player has already
             // gone on to chop.
             return (c && c->haveVegetable) || chopped() > 0;
         }},
        {"guide_chop", one(kChopper),
         [=] {
             const ChopVegetableEquipment* c = chopper();
             // Chopping is over when the board is empty and its place holds something; an empty
             // board alone would also be true before the start.
             return c && !c->haveVegetable && chopped() > 0;
         }},
        {"guide_into_pot", [] { return std::pair<std::string, std::string>(kChopped, kPot); },
         [=] {
             const SaucepanEquipment* p = pot();
             // Busy covers the cooking and outputNum the finished curry, so the step still passes
             // if the pot was done before the guide looked.
             return p && (p->IsBusy() || p->outputNum > 0);
         }},
        {"guide_tap_rice", one(kRice),
         [=] {
             const ElectricCookerEquipment* c = cooker();
             // Accepts raw rice, cooking and finished rice, so a player who is ahead is not sent
             // back.
             return c && (c->haveRawRice || c->IsBusy() || c->outputNum > 0);
         }},
        {"guide_slide_rice", one(kCooker),
         [=] {
             const ElectricCookerEquipment* c = cooker();
             // Raw rice no longer counts here: the cooker has to be running or already hold cooked
             // rice.
             return c && (c->IsBusy() || c->outputNum > 0);
         }},
        // The curry first, then the rice, each dragged from its pot.
        {"guide_fill_tray",
         [] {
             return std::pair<std::string, std::string>(
                 TrayHolds(IngredientIDMap::VegetableCurry) ? kCooker : kPot, kTray);
         },
         [] { return TrayHolds(IngredientIDMap::VegetableCurry) && TrayHolds(IngredientIDMap::Rice); }},
        {"guide_serve_tray", [this] { return std::pair<std::string, std::string>(kTray, _customerPath); },
         [=] { return servingsLeft(FoodIDMap::VegetableCurry) == 0; }},
        {"guide_brew_tea", one(kTeaPot),
         [] {
             const TeaEquipment* t = Find<TeaEquipment>(kTeaPot);
             return t && (t->IsBusy() || t->GetTeaNum() > 0);
         }},
        {"guide_serve_tea", [this] { return std::pair<std::string, std::string>(kTeaCup, _customerPath); },
         [=] { return servingsLeft(FoodIDMap::MasalaTea) == 0; }},
    };
}

GuideView* FirstDayGuide::View() const {
    auto* ui = Orlenta::UIManager::HasInstance() ? Orlenta::UIManager::Instance() : nullptr;
    return ui ? ui->GetView<GuideView>("GuideView") : nullptr;
}

// Returns false without side effects until the kitchen is ready, and OnUpdate calls it again on
// the next frame.
bool FirstDayGuide::Begin() {
    GameController* controller = GameController::Current();
    auto* ui = Orlenta::UIManager::HasInstance() ? Orlenta::UIManager::Instance() : nullptr;
    // The kitchen is in sight: the game screen is up and the loading screen gone.
    if (!controller || !controller->IsPlaying() || !ui || !ui->IsOpen("GameView") ||
        ui->IsOpen("LoadingView"))
        return false;
    CustomerManager* customers = CustomerManager::Instance();
    if (!customers) return false;
    // Set before the customer is created, so a failure further down is not tried again each frame.
    _begun = true;
    // Must come before GenerateCustomer so that the new customer can get this order. The dishes
    // are the two that the serving steps wait for.
    OrderManager::Instance()->SetFixedOrder({{FoodIDMap::VegetableCurry, 1}, {FoodIDMap::MasalaTea, 1}});
    Customer* customer = customers->GenerateCustomer();
    if (!customer) {
        Orlenta::GameLogger::LogError("新手引导开始失败 ---> 没有顾客");
        // Takes the fixed order back, so customers who come later are not bound to it.
        OrderManager::Instance()->SetFixedOrder({});
        Finish(true);
        return false;
    }
    _customer = engine::Ref<Customer>(customer);
    // Kept as a path because the serving steps name their targets by path, like the fixed places
    // of the kitchen.
    _customerPath = PathOf(customer->GetNode());
    // Patience and clock stand still while the player learns. ReleaseHolds has to undo both,
    // whichever way the guide ends.
    customer->HoldPatience(true);
    controller->HoldClock(true);
    ui->Open("GuideView");
    Orlenta::GameLogger::Log("===新手引导开始【FirstDay】===");
    return true;
}

void FirstDayGuide::ShowStep() {
    GuideView* view = View();
    if (!view || _current < 0 || _current >= static_cast<int>(_steps.size())) return;
    const Step& step = _steps[static_cast<size_t>(_current)];
    // Remembered so that OnUpdate can tell when the step's targets have changed.
    _shownTargets = step.targets();
    view->ShowSceneStep(step.textKey, FindNode(_shownTargets.first), FindNode(_shownTargets.second));
}

void FirstDayGuide::OnUpdate(float /*dt*/) {
    if (_finished) return;
    if (!_begun) {
        Begin();
        return;
    }
    GuideView* view = View();
    if (!view || !view->IsShown()) return;  // still loading
    // The pause window lies below the guide: while it is up the guide steps
    // aside, so its buttons can be reached.
    auto* ui = Orlenta::UIManager::Instance();
    const GameView* game = ui->GetView<GameView>("GameView");
    const bool paused = game && game->IsPauseWindowShown();
    // ActiveSelf equal to paused means the guide is in the wrong state, so SetActive is called
    // only when something has to change.
    if (engine::Node* root = view->GetNode(); root && root->ActiveSelf() == paused) root->SetActive(!paused);
    if (paused) return;
    // A negative index means that no step has been shown yet. The skip handler is set here because
    // the view exists only once it has loaded.
    if (_current < 0) {
        engine::Ref<FirstDayGuide> self(this);
        view->SetSkipHandler([self] {
            if (FirstDayGuide* g = self.Get()) g->Skip();
        });
        _current = 0;
        Orlenta::GameLogger::Log("[Guide]: step {0} {1}", _current, _steps[0].textKey);
        ShowStep();
        return;
    }
    // A customer who is gone cannot be served any more: the guide ends.
    const Customer* c = _customer.Get();
    // Pooled is checked too, since the customer object still exists then although the guest is
    // gone.
    if (!c || c->GetPhase() == Customer::Phase::Pooled || c->GetPhase() == Customer::Phase::Leaving) {
        Finish(false);
        return;
    }
    const Step& step = _steps[static_cast<size_t>(_current)];
    if (step.done()) {
        // Moves on by one step per frame, so a player who is ahead passes through the finished
        // steps on successive frames.
        if (++_current >= static_cast<int>(_steps.size())) {
            Finish(false);
            return;
        }
        Orlenta::GameLogger::Log("[Guide]: step {0} {1}", _current,
                                 _steps[static_cast<size_t>(_current)].textKey);
        ShowStep();
        return;
    }
    // Drawn again only when the targets differ, not on each frame.
    if (step.targets() != _shownTargets) ShowStep();
}

void FirstDayGuide::Skip() {
    if (_finished) return;
    Orlenta::GameLogger::Log("[Guide]: skipped at step {0}", _current);
    Finish(true);
}

void FirstDayGuide::ReleaseHolds() {
    // The customer and the controller are looked up separately, so one that is already gone does
    // not keep the other held.
    if (Customer* c = _customer.Get()) c->HoldPatience(false);
    if (GameController* controller = GameController::Current()) controller->HoldClock(false);
}

void FirstDayGuide::Finish(bool skipped) {
    if (_finished) return;
    // Set before the rest, so a call that comes back here during the cleanup returns at once and
    // OnDestroy does not clean up again.
    _finished = true;
    ReleaseHolds();
    // Recorded for a skipped guide as well as a completed one.
    GuideRecord::MarkDone(GuideKind::FirstDay);
    if (!skipped) Orlenta::GameLogger::Log("[Guide]: done");
    if (Orlenta::UIManager::HasInstance() && Orlenta::UIManager::Instance()->IsOpen("GuideView"))
        Orlenta::UIManager::Instance()->Close("GuideView");
}

void FirstDayGuide::OnDestroy() {
    // The scene is left mid-guide (exit, restart): nothing stays held, and the
    // guide comes again on the next first day.
    if (!_finished) ReleaseHolds();
    if (!_finished && Orlenta::UIManager::HasInstance() &&
        Orlenta::UIManager::Instance()->IsOpen("GuideView"))
        Orlenta::UIManager::Instance()->Close("GuideView");
}

std::string FirstDayGuide::DebugState() const {
    const GuideView* view = View();
    const engine::Node* root = view ? view->GetNode() : nullptr;
    // The step counts from 0: the first of the nine reads "step=0 of=9", and after the last one is
    // done it reads "step=9 of=9".
    return fmt::format("step={} of={} finished={} shown={}", _current, _steps.size(),
                       _finished ? "true" : "false", root && root->ActiveSelf() ? "true" : "false");
}

}  // namespace Chaatara::Game
