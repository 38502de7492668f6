/*
 * Makes the component types of a working day known to the type registry, each under a string equal
 * to its class name.
 */
#include "engine/assets/TypeRegistry.h"
#include "game/cooking/Coin.h"
#include "game/cooking/CookingRegistration.h"
#include "game/cooking/Customer.h"
#include "game/cooking/CustomerManager.h"
#include "game/cooking/CustomerPoolManager.h"
#include "game/cooking/FoodImage.h"
#include "game/cooking/FoodSlot.h"
#include "game/cooking/GameController.h"
#include "game/cooking/PatienceFace.h"

namespace Chaatara::Game {

// Nothing here registers itself at program start: these entries reach `r` only when this is
// called, so it must run before any of the names is looked up there.
void RegisterDayTypes(engine::TypeRegistry& r) {
    r.Add<GameController>("GameController");
    r.Add<CustomerManager>("CustomerManager");
    r.Add<CustomerPoolManager>("CustomerPoolManager");
    r.Add<Customer>("Customer");
    r.Add<FoodSlot>("FoodSlot");
    r.Add<FoodImage>("FoodImage");
    r.Add<PatienceFace>("PatienceFace");
    r.Add<Coin>("Coin");
    r.Add<CoinGenerator>("CoinGenerator");
}

}  // namespace Chaatara::Game
