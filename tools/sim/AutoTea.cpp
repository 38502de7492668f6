/*
 * Runs the tea side as three independent steps that share the pot's state: hand out a full cup,
 * add masala, brew. Each looks its stations up again and returns true only when its gesture was
 * accepted, so the caller can try another step after false. Adding masala and brewing use the same
 * demand test, wanted tea above what the pot holds.
 */
#include "AutoPlan.h"
#include "Script.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/cooking/Customer.h"
#include "game/cooking/FoodIDMap.h"
#include "game/cooking/MasalaEquipment.h"
#include "game/cooking/Rocker.h"
#include "game/cooking/TeaEquipment.h"
#include "game/cooking/TeaPlace.h"

namespace sim {

namespace {

using namespace Chaatara::Game;

// Gives null without a running engine or when the node is missing, hidden or being destroyed. The
// default path serves both the pot and its cup place, found on that node or below it.
template <typename T>
T* TeaStation(const char* path = "Kitchen/Stations/TeaPot") {
    engine::Engine* e = engine::Engine::Current();
    engine::Node* n = e ? FindSceneNode(*e, path) : nullptr;
    if (!n || !n->ActiveInHierarchy() || n->IsDestroyRequested()) return nullptr;
    T* c = n->GetComponent<T>();
    return c && c->GetNode()->ActiveInHierarchy() ? c : n->GetComponentInChildren<T>();
}

}  // namespace

bool DeliverTea(const KitchenHands& hands, const std::vector<Customer*>& waiting) {
    auto* tea = TeaStation<TeaEquipment>();
    auto* teaPlace = TeaStation<TeaPlace>();
    if (!tea || !teaPlace || !tea->GetFullTeaCupItem()) return false;
    // A full cup to the first customer who wants tea.
    for (Customer* c : waiting) {
        // A customer whose drag is refused is passed over for the next one.
        const auto& maps = c->GetOrder().GetFoodMaps();
        const auto it = maps.find(FoodIDMap::MasalaTea);
        if (it != maps.end() && it->second > 0 && hands.drag(teaPlace->GetNode(), c->GetNode(), "tea"))
            return true;
    }
    return false;
}

// With 3 teas wanted and 2 held it brews; with 2 and 2 it waits.
bool BrewTea(const KitchenHands& hands, const std::vector<Customer*>& waiting) {
    auto* tea = TeaStation<TeaEquipment>();
    // Brew while more tea is wanted than the pot holds.
    return tea && tea->CanClick() && WantedOf(waiting, FoodIDMap::MasalaTea) > tea->GetHeldTeaNum() &&
           hands.tap(tea->GetNode(), "brew tea");
}

bool AddMasala(const KitchenHands& hands, const std::vector<Customer*>& waiting) {
    auto* tea = TeaStation<TeaEquipment>();
    auto* grinder = TeaStation<MasalaEquipment>("Kitchen/Stations/MasalaGrinder");
    if (!tea || !grinder || tea->haveMasala || !tea->CanClick() ||
        WantedOf(waiting, FoodIDMap::MasalaTea) <= tea->GetHeldTeaNum())
        return false;
    // Ground portions are used up before the crank is turned again.
    if (grinder->PortionCount() > 0)
        return hands.drag(grinder->GetNode(), tea->GetNode(), "masala to the pot");
    // An automatic grinder is left alone, and false lets the caller go on to brewing.
    Rocker* crank = grinder->rocker.Get();
    if (grinder->IsAuto() || !crank || !crank->topTrans.Get()) return false;
    // A turn and a half grinds at least one portion at the first level.
    return hands.turn(crank->GetNode(), crank->topTrans.Get(), 1.5f, "turn the crank");
}

}  // namespace sim
