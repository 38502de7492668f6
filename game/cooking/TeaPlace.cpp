/*
 * Lets a finger carry a tea out of the pot's first full cup and ties that tea to the cup with two
 * callbacks. GetIngredient creates the tea and sets the cup to Leave; after that, the back
 * callback makes the cup Full again, while the received callback empties it for a new brew.
 */
#include "game/cooking/TeaPlace.h"

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "framework/GameLogger.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/IngredientPoolManager.h"
#include "game/cooking/MasalaTea.h"
#include "game/cooking/TeaCupItem.h"
#include "game/cooking/TeaEquipment.h"

namespace Chaatara::Game {

bool TeaPlace::CanClick() {
    TeaEquipment* pot = teaEquip.Get();
    return pot && pot->GetTeaNum() > 0;
}

Ingredient* TeaPlace::GetIngredient() {
    TeaEquipment* pot = teaEquip.Get();
    TeaCupItem* cup = pot ? pot->GetFullTeaCupItem() : nullptr;
    if (!cup) return nullptr;
    auto* pools = IngredientPoolManager::Instance();
    // Without a set spot the tea appears at this node.
    engine::Node* at = teaGenTrans.Get() ? teaGenTrans.Get() : GetNode();
    Ingredient* made = pools ? pools->Get(IngredientIDMap::MasalaTea, at) : nullptr;
    auto* tea = dynamic_cast<MasalaTea*>(made);
    if (!tea) {
        if (made) {
            Orlenta::GameLogger::LogError("TeaPlace: ingredient {0} is not a MasalaTea",
                                          IngredientIDMap::MasalaTea);
            pools->Recycle(made);
        }
        return nullptr;
    }
    // Done once the tea exists, so a failed creation leaves the cup Full with its masala.
    cup->GenTea(tea);
    engine::Ref<TeaCupItem> from(cup);
    engine::Ref<MasalaTea> carried(tea);
    tea->SetBackCallback([from, carried]() {
        TeaCupItem* c = from.Get();
        if (!c) return;
        // GenTea took the masala out of the cup, so a returning tea has to give it back.
        if (MasalaTea* t = carried.Get(); t && t->HaveMasala()) c->AddMasala();
        c->SetState(TeaCupState::Full);
    });
    tea->SetReceivedCallback([from]() {
        if (TeaCupItem* c = from.Get()) c->Init();
    });
    return tea;
}

std::string TeaPlace::DebugState() const {
    const TeaEquipment* pot = teaEquip.Get();
    return fmt::format("teaNum={}", pot ? pot->GetTeaNum() : 0);
}

void TeaPlace::Describe(engine::FieldVisitor& v) {
    v.Field("teaGenTrans", teaGenTrans);
    v.Field("teaEquip", teaEquip);
}

}  // namespace Chaatara::Game
