#include "engine/assets/TypeRegistry.h"
#include "game/cooking/CookingRegistration.h"

namespace Chaatara::Game {

void RegisterDayTypes(engine::TypeRegistry& /*registry*/) {}

}  // namespace Chaatara::Game
