/*
 * Keeps the state and price of one portion of rice. Init clears the masala flag each time the
 * portion is set up, AddMasala raises it, and CalculatePrice reads it.
 */
#include "game/cooking/Rice.h"

#include "engine/assets/TypeRegistry.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/IngredientManager.h"

namespace Chaatara::Game {

void Rice::Init() {
    DragIngredient::Init();
    haveMasala = false;
}

// The callbacks run before recycling, while this portion is still in use.
void Rice::Back() {
    RunBackCallbacks();
    RecycleSelf();
}

int32_t Rice::CalculatePrice() {
    int32_t sum = IngredientManager::Instance()->GetIngredientPrice(id);
    if (haveMasala) sum += IngredientManager::Instance()->GetIngredientPrice(IngredientIDMap::Masala);
    return sum;
}

void Rice::Describe(engine::FieldVisitor& v) {
    DragIngredient::Describe(v);
    v.Field("haveMasala", haveMasala);
}

}  // namespace Chaatara::Game
