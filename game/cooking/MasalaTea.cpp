/*
 * Carries one cup of tea from its place to a customer and prices it. Both ways out end in
 * RecycleSelf, but only Back runs the back callbacks first, so a served cup is not given back to
 * where it came from.
 */
#include "game/cooking/MasalaTea.h"

#include <fmt/format.h>

#include "engine/assets/TypeRegistry.h"
#include "framework/SoundManager.h"
#include "game/cooking/FoodIDMap.h"
#include "game/cooking/IngredientIDMap.h"
#include "game/cooking/IngredientManager.h"

namespace Chaatara::Game {

void MasalaTea::Init() {
    DragIngredient::Init();
    // Pooled cups are reused, so masala from an earlier serving must not raise the next price.
    haveMasala = false;
}

int32_t MasalaTea::GetFoodId() {
    return FoodIDMap::MasalaTea;
}

void MasalaTea::Back() {
    RunBackCallbacks();
    RecycleSelf();
}

void MasalaTea::OnReceived() {
    RecycleSelf();
}

int32_t MasalaTea::CalculatePrice() {
    auto* prices = IngredientManager::Instance();
    int32_t sum = prices->GetIngredientPrice(id);
    if (haveMasala) sum += prices->GetIngredientPrice(IngredientIDMap::Masala);
    return sum;
}

std::string MasalaTea::DebugState() const {
    return fmt::format("{} haveMasala={}", DragIngredient::DebugState(), haveMasala ? "true" : "false");
}

void MasalaTea::Describe(engine::FieldVisitor& v) {
    DragIngredient::Describe(v);
    v.Field("haveMasala", haveMasala);
}

}  // namespace Chaatara::Game
