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

bool Shown(const engine::Component* c) {
    return c && c->GetNode() && c->GetNode()->ActiveInHierarchy();
}

int32_t WantedOf(const std::vector<Customer*>& waiting, int32_t foodId) {
    int32_t n = 0;
    for (const Customer* c : waiting) {
        const auto& maps = c->GetOrder().GetFoodMaps();
        if (const auto it = maps.find(foodId); it != maps.end()) n += it->second;
    }
    return n;
}

// The shown storage that hands out `ingredientId` by tap.
engine::Node* StorageOf(int32_t ingredientId) {
    engine::Engine* e = engine::Engine::Current();
    engine::Node* storages = e ? FindSceneNode(*e, "Kitchen/Storages") : nullptr;
    if (!storages) return nullptr;
    for (size_t i = 0; i < storages->ChildCount(); ++i) {
        engine::Node* child = storages->Child(i);
        const auto* s = child->GetComponent<ClickStorage>();
        if (s && child->ActiveInHierarchy() && s->GetIngredientId() == ingredientId) return child;
    }
    return nullptr;
}

bool Holds(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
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
    if (Shown(pot) && tray && !tray->IsDragging() && curryWanted > 0 && pot->outputNum > 0 &&
        !Holds(tray->receiveIngredientIds, IngredientIDMap::VegetableCurry) &&
        hands.drag(pot->GetNode(), trayNode, "curry to the tray"))
        return true;

    // The pot takes chopped vegetables from the board's place.
    auto* chopper = Station<ChopVegetableEquipment>("Kitchen/Stations/VegetableChopper");
    VegetablePlace* place = chopper ? chopper->vegetablePlace.Get() : nullptr;
    if (Shown(pot) && place && place->GetCount() > 0 && !pot->IsBusy() && pot->outputNum == 0 &&
        pot->CanAdd(place->ingredientId) && hands.tap(place->GetNode(), "vegetables to the pot"))
        return true;

    // The board: chop what lies on it, or fetch raw vegetables while its place is empty.
    if (Shown(chopper) && !chopper->IsBusy()) {
        if (chopper->haveVegetable) {
            if (chopper->CanClick() && hands.tap(chopper->GetNode(), "chop")) return true;
        } else if ((!place || place->GetCount() == 0) && curryWanted > 0) {
            for (int32_t id : chopper->inputIds)
                if (engine::Node* storage = StorageOf(id); storage && hands.tap(storage, "raw vegetables"))
                    return true;
        }
    }

    if (AddMasala(hands, waiting)) return true;
    return BrewTea(hands, waiting);
}

}  // namespace sim
