#pragma once

namespace engine {
class TypeRegistry;
}

namespace Chaatara::Game {

// The components of the cooking scene: the working day (controller, customers,
// orders, the game screens' parts) and the kitchen (touch input, ingredients,
// containers, storages, equipment).
void RegisterCookingTypes(engine::TypeRegistry& registry);
void RegisterDayTypes(engine::TypeRegistry& registry);
void RegisterKitchenTypes(engine::TypeRegistry& registry);

}  // namespace Chaatara::Game
