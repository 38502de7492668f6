/*
 * Fans one registration call out to the day types, then the kitchen types.
 */
#include "game/cooking/CookingRegistration.h"

namespace Chaatara::Game {

void RegisterCookingTypes(engine::TypeRegistry& registry) {
    RegisterDayTypes(registry);
    RegisterKitchenTypes(registry);
}

}  // namespace Chaatara::Game
