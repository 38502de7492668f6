/*
 * Automatic play for crisp balls and ice cream, in three steps that each read the scene afresh and
 * keep nothing between calls. Demand is summed from the orders of the waiting customers, and
 * supply is counted from the balls lying on the plate. A step ends at the first drag or tap that
 * the hands report as done and returns true; false means that no move was made.
 */
#include <algorithm>
#include <vector>

#include "AutoPlan.h"
#include "Script.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/cooking/CrispBall.h"
#include "game/cooking/Customer.h"
#include "game/cooking/FoodIDMap.h"
#include "game/cooking/IceCreamEquipment.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/SauceStorage.h"
#include "game/cooking/Storage.h"
#include "game/cooking/Tray.h"

namespace sim {

namespace {

using namespace Chaatara::Game;

// Paths of nodes in the scene. If a node is renamed or moved there, its lookup gives null and the
// move that needs it is passed over without an error.
const char* const kMachine = "Kitchen/Stations/IceCreamMachine";
const char* const kBasket = "Kitchen/Storages/CrispBalls";
// The plate lies under the basket, so hiding the basket hides the plate and its balls too.
const char* const kPlate = "Kitchen/Storages/CrispBalls/Plate";
const char* const kYoghurt = "Kitchen/Storages/Yoghurt";
const char* const kChutney = "Kitchen/Storages/Chutney";

// Gives null without a current engine, and for a node that is missing, hidden or due to be
// destroyed, so callers need only one test.
engine::Node* Shown(const char* path) {
    engine::Engine* e = engine::Engine::Current();
    engine::Node* n = e ? FindSceneNode(*e, path) : nullptr;
    return n && n->ActiveInHierarchy() && !n->IsDestroyRequested() ? n : nullptr;
}

template <typename T>
T* ShownComponent(const char* path) {
    engine::Node* n = Shown(path);
    return n ? n->GetComponent<T>() : nullptr;
}

// A customer who is not waiting wants nothing, whatever the order says, and a dish missing from
// the order counts as 0.
int32_t Wanted(const Customer& c, int32_t foodId) {
    if (!c.IsWaiting()) return 0;
    const auto& maps = c.GetOrder().GetFoodMaps();
    const auto it = maps.find(foodId);
    return it == maps.end() ? 0 : it->second;
}

int32_t WantedOf(const std::vector<Customer*>& waiting, int32_t foodId) {
    int32_t n = 0;
    for (const Customer* c : waiting) n += Wanted(*c, foodId);
    return n;
}

// The crisp balls lying on the plate's places, not in a finger.
std::vector<CrispBall*> BallsOnPlate() {
    std::vector<CrispBall*> out;
    auto* plate = ShownComponent<StoragePlace>(kPlate);
    if (!plate) return out;
    for (const auto& ref : plate->placeTransList) {
        engine::Node* place = ref.Get();
        // Only the first child of a place is looked at, so a place yields at most one ball.
        if (!place || place->ChildCount() == 0) continue;
        auto* ball = place->Child(0)->GetComponent<CrispBall>();
        if (ball && !ball->IsDragging() && ball->GetNode()->ActiveInHierarchy()) out.push_back(ball);
    }
    return out;
}

int32_t DressedWith(const std::vector<CrispBall*>& balls, int32_t sauceId) {
    return static_cast<int32_t>(
        std::count_if(balls.begin(), balls.end(), [&](const CrispBall* b) { return b->sauceId == sauceId; }));
}

}  // namespace

bool IceCreamToTray(const KitchenHands& hands, const std::vector<Customer*>&, engine::Node* trayNode) {
    Tray* tray = trayNode ? trayNode->GetComponent<Tray>() : nullptr;
    auto* machine = ShownComponent<IceCreamEquipment>(kMachine);
    // Onto a tray that carries a curry, before it is handed over.
    if (!tray || !machine || tray->IsDragging() || tray->GetCurryType() == CurryType::None) return false;
    for (const auto& ref : machine->placeFoodTransList) {
        engine::Node* place = ref.Get();
        if (!place || place->ChildCount() == 0) continue;
        engine::Node* iceCream = place->Child(0);
        // The first ice cream the tray can receive decides the result: if that drag is refused, no
        // other place is tried in this call.
        if (tray->CanReceive(iceCream)) return hands.drag(iceCream, trayNode, "ice cream to the tray");
    }
    return false;
}

bool DeliverCrispBalls(const KitchenHands& hands, const std::vector<Customer*>& waiting) {
    // A dressed ball to the first customer who wants its dish.
    for (CrispBall* ball : BallsOnPlate()) {
        if (!ball->haveSauce) continue;
        const int32_t dish = ball->GetFoodId();
        // Customers are tried in the order of the list. A refused drag moves on to the next
        // customer, and then to the next ball.
        for (Customer* c : waiting)
            if (Wanted(*c, dish) > 0 && hands.drag(ball->GetNode(), c->GetNode(), "crisp ball to a customer"))
                return true;
    }
    return false;
}

bool CookCrispBallsAndIceCream(const KitchenHands& hands, const std::vector<Customer*>& waiting) {
    // Taken once for the whole call. The counts below stay right because the function returns as
    // soon as a move succeeds.
    const std::vector<CrispBall*> balls = BallsOnPlate();
    const int32_t yoghurtWanted = WantedOf(waiting, FoodIDMap::YoghurtCrispBall);
    const int32_t chutneyWanted = WantedOf(waiting, FoodIDMap::ChutneyCrispBall);
    auto undressed =
        std::find_if(balls.begin(), balls.end(), [](const CrispBall* b) { return !b->haveSauce; });

    // A sauce onto an undressed ball while more of its dish is wanted than is dressed.
    if (undressed != balls.end()) {
        // Yoghurt comes first, and chutney gets its turn when yoghurt is covered, its bowl is not
        // shown or its drag is refused. With 2 yoghurt balls wanted and 1 dressed, 2 > 1 brings
        // yoghurt; with 2 dressed, chutney is considered.
        const struct {
            const char* storage;
            int32_t sauce;
            int32_t wanted;
        } sauces[] = {{kYoghurt, IngredientIDMap::Yoghurt, yoghurtWanted},
                      {kChutney, IngredientIDMap::Chutney, chutneyWanted}};
        for (const auto& s : sauces) {
            engine::Node* bowl = Shown(s.storage);
            if (bowl && s.wanted > DressedWith(balls, s.sauce) &&
                hands.drag(bowl, (*undressed)->GetNode(), "sauce on a crisp ball"))
                return true;
        }
    }

    // Lay out balls once none waits undressed and more are wanted than lie dressed.
    auto* basket = ShownComponent<CrispBallStorage>(kBasket);
    // Both dishes are weighed together: with 2 yoghurt and 1 chutney wanted, 2 dressed balls give
    // 3 > 2 and the basket is tapped, while 3 dressed balls leave it alone.
    const int32_t dressed =
        DressedWith(balls, IngredientIDMap::Yoghurt) + DressedWith(balls, IngredientIDMap::Chutney);
    if (basket && undressed == balls.end() && yoghurtWanted + chutneyWanted > dressed && basket->CanClick() &&
        hands.tap(basket->GetNode(), "crisp balls"))
        return true;

    // The machine worked by hand while a curry, which carries the ice cream, is wanted.
    auto* machine = ShownComponent<IceCreamEquipment>(kMachine);
    // Reached only when no sauce was dragged and no balls were laid out. The number of curries
    // does not matter, only that at least one of the three kinds is wanted.
    const int32_t curryWanted = WantedOf(waiting, FoodIDMap::VegetableCurry) +
                                WantedOf(waiting, FoodIDMap::MeatCurry) +
                                WantedOf(waiting, FoodIDMap::MixCurry);
    return machine && curryWanted > 0 && machine->CanClick() && hands.tap(machine->GetNode(), "ice cream");
}

}  // namespace sim
