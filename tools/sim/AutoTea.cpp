#include "AutoPlan.h"
#include "Script.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/cooking/Customer.h"
#include "game/cooking/FoodIDMap.h"
#include "game/cooking/TeaEquipment.h"
#include "game/cooking/TeaPlace.h"

namespace sim {

namespace {

using namespace Chaatara::Game;

template <typename T>
T* TeaStation() {
    engine::Engine* e = engine::Engine::Current();
    engine::Node* n = e ? FindSceneNode(*e, "Kitchen/Stations/TeaPot") : nullptr;
    if (!n || !n->ActiveInHierarchy() || n->IsDestroyRequested()) return nullptr;
    T* c = n->GetComponent<T>();
    return c && c->GetNode()->ActiveInHierarchy() ? c : n->GetComponentInChildren<T>();
}

int32_t TeaWanted(const std::vector<Customer*>& waiting) {
    int32_t n = 0;
    for (const Customer* c : waiting) {
        const auto& maps = c->GetOrder().GetFoodMaps();
        if (const auto it = maps.find(FoodIDMap::MasalaTea); it != maps.end()) n += it->second;
    }
    return n;
}

}  // namespace

bool DeliverTea(const KitchenHands& hands, const std::vector<Customer*>& waiting) {
    auto* tea = TeaStation<TeaEquipment>();
    auto* teaPlace = TeaStation<TeaPlace>();
    if (!tea || !teaPlace || !tea->GetFullTeaCupItem()) return false;
    // A full cup to the first customer who wants tea.
    for (Customer* c : waiting) {
        const auto& maps = c->GetOrder().GetFoodMaps();
        const auto it = maps.find(FoodIDMap::MasalaTea);
        if (it != maps.end() && it->second > 0 && hands.drag(teaPlace->GetNode(), c->GetNode(), "tea"))
            return true;
    }
    return false;
}

bool BrewTea(const KitchenHands& hands, const std::vector<Customer*>& waiting) {
    auto* tea = TeaStation<TeaEquipment>();
    // Brew while more tea is wanted than the pot holds.
    return tea && tea->CanClick() && TeaWanted(waiting) > tea->GetHeldTeaNum() &&
           hands.tap(tea->GetNode(), "brew tea");
}

}  // namespace sim
