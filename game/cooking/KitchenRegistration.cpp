/*
 * Ties each kitchen component class to the text name by which scenes and templates ask for it.
 * RegisterKitchenTypes fills the registry its caller passes in, with one Add call per type, and
 * keeps no state of its own. Each string equals its class name, but the compiler does not check
 * that: after renaming a class, the string must stay as it is for as long as stored data uses it.
 */
#include "engine/assets/TypeRegistry.h"
#include "game/cooking/BarbecueEquipment.h"
#include "game/cooking/BarbecuePlace.h"
#include "game/cooking/ChopMeatEquipment.h"
#include "game/cooking/ChopVegetableEquipment.h"
#include "game/cooking/BigPancake.h"
#include "game/cooking/BigPancakeInOven.h"
#include "game/cooking/Container.h"
#include "game/cooking/CutPancakeEquipment.h"
#include "game/cooking/CookingRegistration.h"
#include "game/cooking/CrispBall.h"
#include "game/cooking/CrispBallItem.h"
#include "game/cooking/ElectricCookerEquipment.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/GarbageCan.h"
#include "game/cooking/IceCreamEquipment.h"
#include "game/cooking/Ingredient.h"
#include "game/cooking/IngredientPoolManager.h"
#include "game/cooking/Masala.h"
#include "game/cooking/MasalaEquipment.h"
#include "game/cooking/MasalaTea.h"
#include "game/cooking/MeatBlock.h"
#include "game/cooking/MeatBlockPlace.h"
#include "game/cooking/MeatBunch.h"
#include "game/cooking/MeatCurry.h"
#include "game/cooking/OvenEquipment.h"
#include "game/cooking/Pancake.h"
#include "game/cooking/MeatStateItem.h"
#include "game/cooking/Rice.h"
#include "game/cooking/Rocker.h"
#include "game/cooking/Sauce.h"
#include "game/cooking/SauceItem.h"
#include "game/cooking/SauceStorage.h"
#include "game/cooking/SaucepanEquipment.h"
#include "game/cooking/Skin.h"
#include "game/cooking/StickEquipment.h"
#include "game/cooking/Storage.h"
#include "game/cooking/TeaCupItem.h"
#include "game/cooking/TeaEquipment.h"
#include "game/cooking/TeaPlace.h"
#include "game/cooking/TouchController.h"
#include "game/cooking/Tray.h"
#include "game/cooking/Vegetable.h"
#include "game/cooking/VegetableCurry.h"
#include "game/cooking/VegetablePlace.h"
#include "game/cooking/VegetableStateItem.h"

namespace Chaatara::Game {

// The kitchen's component types by the names templates and scenes use. A new
// ingredient kind or equipment family adds its one line here.
void RegisterKitchenTypes(engine::TypeRegistry& registry) {
    // Input and pools.
    registry.Add<TouchController>("TouchController");
    // Recycle parents idle objects to the node that carries this component, so that node has to
    // outlive their stay there.
    registry.Add<IngredientPoolManager>("IngredientPoolManager");
    // Ingredients.
    registry.Add<DragIngredient>("DragIngredient");
    // The general drag and click kinds are registered beside the specific ones, so a template can
    // use them directly when it needs no behaviour of its own.
    registry.Add<ClickIngredient>("ClickIngredient");
    // IngredientPoolManager::Get looks for an Ingredient component on the pooled object and gives
    // up without one, so a pooled template has to carry a type of that family.
    registry.Add<Rice>("Rice");
    registry.Add<MasalaTea>("MasalaTea");
    // The portion that is dragged about; the grinder that hands it out is MasalaEquipment,
    // registered further down.
    registry.Add<Masala>("Masala");
    registry.Add<Vegetable>("Vegetable");
    registry.Add<VegetableCurry>("VegetableCurry");
    registry.Add<MeatCurry>("MeatCurry");
    registry.Add<CrispBall>("CrispBall");
    registry.Add<Sauce>("Sauce");
    // Containers, storages and the bin.
    registry.Add<Tray>("Tray");
    registry.Add<ContainerDealPlatform>("ContainerDealPlatform");
    registry.Add<ClickStorage>("ClickStorage");
    registry.Add<CrispBallStorage>("CrispBallStorage");
    registry.Add<DragStorage>("DragStorage");
    registry.Add<SauceStorage>("SauceStorage");
    registry.Add<IngredientStorage>("IngredientStorage");
    registry.Add<StoragePlace>("StoragePlace");
    registry.Add<GarbageCan>("GarbageCan");
    // Equipment and skins.
    registry.Add<EquipmentManager>("EquipmentManager");
    registry.Add<ElectricCookerEquipment>("ElectricCookerEquipment");
    registry.Add<TeaEquipment>("TeaEquipment");
    registry.Add<TeaCupItem>("TeaCupItem");
    registry.Add<TeaPlace>("TeaPlace");
    registry.Add<MasalaEquipment>("MasalaEquipment");
    // MasalaEquipment refers to one of these in its rocker field and hooks its turning callback to
    // it in Init.
    registry.Add<Rocker>("Rocker");
    registry.Add<ChopVegetableEquipment>("ChopVegetableEquipment");
    registry.Add<VegetablePlace>("VegetablePlace");
    registry.Add<VegetableStateItem>("VegetableStateItem");
    // MeatBlockPlace finds its pot by equipment id and then casts it to this class, so the object
    // under that id must be of this type or derived from it.
    registry.Add<SaucepanEquipment>("SaucepanEquipment");
    registry.Add<ChopMeatEquipment>("ChopMeatEquipment");
    registry.Add<MeatBlockPlace>("MeatBlockPlace");
    registry.Add<MeatStateItem>("MeatStateItem");
    // Adds nothing to ClickIngredient, yet needs its own entry because data asks for it by this
    // name.
    registry.Add<MeatBlock>("MeatBlock");
    registry.Add<MeatBunch>("MeatBunch");
    registry.Add<StickEquipment>("StickEquipment");
    // MeatBunch::Init casts the equipment it finds under the barbecue id to this class; another
    // type there leaves the skewer without a grill.
    registry.Add<BarbecueEquipment>("BarbecueEquipment");
    registry.Add<BarbecuePlace>("BarbecuePlace");
    registry.Add<IceCreamEquipment>("IceCreamEquipment");
    registry.Add<CrispBallItem>("CrispBallItem");
    registry.Add<SauceItem>("SauceItem");
    registry.Add<OvenEquipment>("OvenEquipment");
    registry.Add<BigPancakeInOven>("BigPancakeInOven");
    registry.Add<CutPancakeEquipment>("CutPancakeEquipment");
    registry.Add<BigPancake>("BigPancake");
    registry.Add<Pancake>("Pancake");
    registry.Add<FoodGoSkin>("FoodGoSkin");
    registry.Add<FoodSpriteSkin>("FoodSpriteSkin");
}

}  // namespace Chaatara::Game
