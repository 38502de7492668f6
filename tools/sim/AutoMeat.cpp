#include <algorithm>

#include "AutoPlan.h"
#include "Script.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/cooking/BarbecueEquipment.h"
#include "game/cooking/BarbecuePlace.h"
#include "game/cooking/ChopMeatEquipment.h"
#include "game/cooking/Customer.h"
#include "game/cooking/FoodIDMap.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/MasalaEquipment.h"
#include "game/cooking/MeatBlockPlace.h"
#include "game/cooking/MeatBunch.h"
#include "game/cooking/SaucepanEquipment.h"
#include "game/cooking/StickEquipment.h"
#include "game/cooking/Storage.h"
#include "game/cooking/TeaEquipment.h"
#include "game/cooking/Tray.h"

namespace sim {

namespace {

using namespace Chaatara::Game;

engine::Node* Shown(const char* path) {
    engine::Engine* e = engine::Engine::Current();
    engine::Node* n = e ? FindSceneNode(*e, path) : nullptr;
    return n && n->ActiveInHierarchy() && !n->IsDestroyRequested() ? n : nullptr;
}

template <typename T>
T* MeatStation(const char* path) {
    engine::Node* n = Shown(path);
    return n ? n->GetComponent<T>() : nullptr;
}

ChopMeatEquipment* Board() {
    return MeatStation<ChopMeatEquipment>("Kitchen/Stations/MeatChopper");
}
StickEquipment* Stand() {
    return MeatStation<StickEquipment>("Kitchen/Stations/SkewerStand");
}
BarbecueEquipment* Grill() {
    return MeatStation<BarbecueEquipment>("Kitchen/Stations/Barbecue");
}
SaucepanEquipment* MeatPot() {
    return MeatStation<SaucepanEquipment>("Kitchen/Stations/MeatSaucepan");
}

int32_t WantedOf(const std::vector<Customer*>& waiting, int32_t foodId) {
    int32_t n = 0;
    for (const Customer* c : waiting) {
        const auto& maps = c->GetOrder().GetFoodMaps();
        if (const auto it = maps.find(foodId); it != maps.end()) n += it->second;
    }
    return n;
}

bool Holds(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Every skewer lying on the grill and on its serving place.
std::vector<MeatBunch*> Skewers(const BarbecueEquipment* grill) {
    std::vector<MeatBunch*> out;
    if (!grill) return out;
    auto collect = [&out](const std::vector<engine::Ref<engine::Node>>& places) {
        for (const auto& ref : places)
            if (engine::Node* p = ref.Get(); p && p->ChildCount() > 0)
                if (auto* s = p->Child(0)->GetComponent<MeatBunch>(); s && !s->IsDragging()) out.push_back(s);
    };
    collect(grill->meatBunchTransList);
    if (const BarbecuePlace* place = grill->barbecuePlace.Get()) collect(place->placeFoodTransList);
    return out;
}

// Skewers cooked or on their way: on the grill and its serving place, and one
// being skewered at the stand.
int32_t SkewersComing(const BarbecueEquipment* grill, const StickEquipment* stand) {
    int32_t n = stand && stand->IsBusy() ? 1 : 0;
    for (const MeatBunch* s : Skewers(grill))
        if (s->GetState() == MeatBunchState::WithRawMeat || s->GetState() == MeatBunchState::Cooked) ++n;
    return n;
}

// Meat curry the tray is to take: mixed curry, or meat curry on a tray
// without vegetable curry.
bool TrayWantsMeatCurry(const std::vector<Customer*>& waiting, const Tray& tray) {
    if (Holds(tray.receiveIngredientIds, IngredientIDMap::MeatCurry)) return false;
    return WantedOf(waiting, FoodIDMap::MixCurry) > 0 ||
           (WantedOf(waiting, FoodIDMap::MeatCurry) > 0 &&
            !Holds(tray.receiveIngredientIds, IngredientIDMap::VegetableCurry));
}

engine::Node* StorageOf(int32_t ingredientId) {
    engine::Node* storages = Shown("Kitchen/Storages");
    if (!storages) return nullptr;
    for (size_t i = 0; i < storages->ChildCount(); ++i) {
        engine::Node* child = storages->Child(i);
        const auto* s = child->GetComponent<ClickStorage>();
        if (s && child->ActiveInHierarchy() && s->GetIngredientId() == ingredientId) return child;
    }
    return nullptr;
}

}  // namespace

bool DeliverSkewers(const KitchenHands& hands, const std::vector<Customer*>& waiting) {
    const std::vector<MeatBunch*> skewers = Skewers(Grill());
    // A cooked skewer (the serving place's first) to the first customer who wants one.
    for (MeatBunch* s : skewers) {
        if (s->GetFoodId() != FoodIDMap::MeatBunch || !s->CanDrag()) continue;
        for (Customer* c : waiting) {
            const auto& maps = c->GetOrder().GetFoodMaps();
            const auto it = maps.find(FoodIDMap::MeatBunch);
            if (it != maps.end() && it->second > 0 && hands.drag(s->GetNode(), c->GetNode(), "skewer"))
                return true;
        }
    }
    // A burnt one into the bin.
    engine::Node* bin = Shown("Kitchen/Bin");
    for (MeatBunch* s : skewers)
        if (s->GetState() == MeatBunchState::Burnt && s->CanDrag() && bin &&
            hands.drag(s->GetNode(), bin, "burnt skewer to the bin"))
            return true;
    return false;
}

bool CookMeat(const KitchenHands& hands, const std::vector<Customer*>& waiting, engine::Node* trayNode) {
    Tray* tray = trayNode ? trayNode->GetComponent<Tray>() : nullptr;
    ChopMeatEquipment* board = Board();
    MeatBlockPlace* blocks = board ? board->meatBlockPlace.Get() : nullptr;
    SaucepanEquipment* pot = MeatPot();
    StickEquipment* stand = Stand();
    BarbecueEquipment* grill = Grill();

    // A tray with meat curry that became a dish nobody waiting wants (and
    // that no curry still to come turns into one) goes into the bin.
    if (tray && !tray->IsDragging() && Holds(tray->receiveIngredientIds, IngredientIDMap::MeatCurry)) {
        const int32_t dish = tray->GetFoodId();
        const bool becomesMix = dish == FoodIDMap::MeatCurry && WantedOf(waiting, FoodIDMap::MixCurry) > 0;
        int32_t curryDishes = 0;
        for (int32_t food : {FoodIDMap::VegetableCurry, FoodIDMap::MeatCurry, FoodIDMap::MixCurry})
            curryDishes += WantedOf(waiting, food);
        engine::Node* bin = Shown("Kitchen/Bin");
        if (dish != 0 && WantedOf(waiting, dish) == 0 && !becomesMix && curryDishes > 0 && bin &&
            hands.drag(trayNode, bin, "unwanted tray to the bin"))
            return true;
    }

    // Meat curry onto the tray.
    const int32_t curryWanted =
        WantedOf(waiting, FoodIDMap::MeatCurry) + WantedOf(waiting, FoodIDMap::MixCurry);
    if (pot && tray && !tray->IsDragging() && pot->outputNum > 0 && TrayWantsMeatCurry(waiting, *tray) &&
        hands.drag(pot->GetNode(), trayNode, "meat curry to the tray"))
        return true;

    // A block into the pot while meat curry is wanted and the pot is empty.
    const int32_t blocksLeft = blocks ? blocks->GetCount() : 0;
    if (pot && blocks && curryWanted > 0 && blocksLeft > 0 && pot->outputNum == 0 &&
        pot->CanAdd(blocks->ingredientId) && hands.tap(blocks->GetNode(), "block to the meat pot"))
        return true;

    // A skewer while more are wanted than are coming.
    const int32_t skewersWanted = WantedOf(waiting, FoodIDMap::MeatBunch);
    const bool moreSkewers = skewersWanted > SkewersComing(grill, stand);
    if (stand && board && grill && moreSkewers && blocksLeft > 0 && !stand->CanAuto() && stand->CanClick() &&
        hands.drag(stand->GetNode(), board->GetNode(), "skewer onto the board"))
        return true;

    // Masala on a raw skewer when a portion is ready and the tea does not wait for it.
    auto* grinder = MeatStation<MasalaEquipment>("Kitchen/Stations/MasalaGrinder");
    auto* tea = MeatStation<TeaEquipment>("Kitchen/Stations/TeaPot");
    const bool teaWants =
        tea && !tea->haveMasala && WantedOf(waiting, FoodIDMap::MasalaTea) > tea->GetHeldTeaNum();
    if (grinder && grinder->PortionCount() > 0 && !teaWants)
        for (MeatBunch* s : Skewers(grill))
            if (s->GetState() == MeatBunchState::WithRawMeat && !s->haveMasala &&
                hands.drag(grinder->GetNode(), s->GetNode(), "masala on a skewer"))
                return true;

    // The board: chop what lies on it, or fetch raw meat once its blocks are gone.
    if (board && !board->IsBusy() && !board->CanAuto()) {
        if (board->haveMeat) return board->CanClick() && hands.tap(board->GetNode(), "chop meat");
        const bool meatWanted = curryWanted > 0 || moreSkewers;
        if (blocksLeft == 0 && meatWanted)
            for (int32_t id : board->inputIds)
                if (engine::Node* storage = StorageOf(id);
                    storage && board->CanAdd(id) && hands.tap(storage, "raw meat"))
                    return true;
    }
    return false;
}

}  // namespace sim
