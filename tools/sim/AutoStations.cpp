/*
 * Picks at most one gesture per call for the curry and tea side of the kitchen and reports whether
 * one was accepted. Steps near the customer come first: tea out, curry to the tray, then filling
 * the pot, chopping and fetching, with masala and brewing last. No progress is kept between calls;
 * each one reads the stations afresh, and a refused gesture falls through to the next step.
 */
#include <algorithm>

#include "AutoPlan.h"
#include "Script.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/cooking/ChopVegetableEquipment.h"
#include "game/cooking/Customer.h"
#include "game/cooking/FoodIDMap.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/SaucepanEquipment.h"
#include "game/cooking/Storage.h"
#include "game/cooking/Tray.h"
#include "game/cooking/VegetablePlace.h"

namespace sim {

namespace {

using namespace Chaatara::Game;

// The component on a shown station of the cooking scene, or none.
template <typename T>
T* Station(const char* path) {
    engine::Engine* e = engine::Engine::Current();
    engine::Node* n = e ? FindSceneNode(*e, path) : nullptr;
    if (!n || !n->ActiveInHierarchy() || n->IsDestroyRequested()) return nullptr;
    T* c = n->GetComponent<T>();
    return c ? c : n->GetComponentInChildren<T>();
}

// Null counts as not shown, so a failed lookup can be passed straight in. The component may sit on
// a child of the station, whose node can be hidden on its own.
bool Shown(const engine::Component* c) {
    return c && c->GetNode() && c->GetNode()->ActiveInHierarchy();
}

}  // namespace

bool PlayCurryAndTea(const KitchenHands& hands, const std::vector<Customer*>& waiting,
                     engine::Node* trayNode) {
    Tray* tray = trayNode ? trayNode->GetComponent<Tray>() : nullptr;

    if (DeliverTea(hands, waiting)) return true;

    // Curry onto a tray that has none, while curry is wanted.
    const int32_t curryWanted =
        WantedOf(waiting, FoodIDMap::VegetableCurry) + WantedOf(waiting, FoodIDMap::MixCurry);
    auto* pot = Station<SaucepanEquipment>("Kitchen/Stations/VegetableSaucepan");
    // Both curry dishes draw on this pot: one order of each makes curryWanted 2. A tray already
    // holding curry gets no second portion.
    if (Shown(pot) && tray && !tray->IsDragging() && curryWanted > 0 && pot->outputNum > 0 &&
        !Holds(tray->receiveIngredientIds, IngredientIDMap::VegetableCurry) &&
        hands.drag(pot->GetNode(), trayNode, "curry to the tray"))
        return true;

    // The pot takes chopped vegetables from the board's place.
    auto* chopper = Station<ChopVegetableEquipment>("Kitchen/Stations/VegetableChopper");
    VegetablePlace* place = chopper ? chopper->vegetablePlace.Get() : nullptr;
    // Cooked curry must leave the pot before new vegetables go in.
    if (Shown(pot) && place && place->GetCount() > 0 && !pot->IsBusy() && pot->outputNum == 0 &&
        pot->CanAdd(place->ingredientId) && hands.tap(place->GetNode(), "vegetables to the pot"))
        return true;

    // The board: chop what lies on it, or fetch raw vegetables while its place is empty.
    if (Shown(chopper) && !chopper->IsBusy()) {
        if (chopper->haveVegetable) {
            if (chopper->CanClick() && hands.tap(chopper->GetNode(), "chop")) return true;
        } else if ((!place || place->GetCount() == 0) && curryWanted > 0) {
            // The first input whose storage exists and accepts the tap wins.
            for (int32_t id : chopper->inputIds)
                if (engine::Node* storage = StorageOf(id); storage && hands.tap(storage, "raw vegetables"))
                    return true;
        }
    }

    // Masala goes before brewing, because both need the pot clickable.
    if (AddMasala(hands, waiting)) return true;
    return BrewTea(hands, waiting);
}

}  // namespace sim
