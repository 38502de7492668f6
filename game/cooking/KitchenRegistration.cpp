#include "engine/assets/TypeRegistry.h"
#include "game/cooking/CookingRegistration.h"

namespace Chaatara::Game {

void RegisterKitchenTypes(engine::TypeRegistry& /*registry*/) {}

}  // namespace Chaatara::Game
