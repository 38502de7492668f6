#include "engine/assets/TypeRegistry.h"
#include "game/cooking/Container.h"
#include "game/cooking/CookingRegistration.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/Ingredient.h"
#include "game/cooking/IngredientPoolManager.h"
#include "game/cooking/TouchController.h"
#include "game/cooking/Tray.h"

namespace Chaatara::Game {

void RegisterKitchenTypes(engine::TypeRegistry& registry) {
    registry.Add<TouchController>("TouchController");
    registry.Add<IngredientPoolManager>("IngredientPoolManager");
    registry.Add<EquipmentManager>("EquipmentManager");
    registry.Add<DragIngredient>("DragIngredient");
    registry.Add<ClickIngredient>("ClickIngredient");
    registry.Add<Tray>("Tray");
    registry.Add<ContainerDealPlatform>("ContainerDealPlatform");
}

}  // namespace Chaatara::Game
