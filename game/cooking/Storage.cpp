/*
 * Passes ingredients on from the truck's stores, either by tap into a target or into a finger's
 * hand. ClickStorage walks its target list and gives to the first one that accepts; StoragePlace
 * is one such taker, which puts a pooled ingredient under a free place. No counts are kept:
 * whether a place is free is read from its child nodes at the moment of asking.
 */
#include "game/cooking/Storage.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "game/cooking/IngredientManager.h"
#include "game/cooking/IngredientPoolManager.h"

namespace Chaatara::Game {

void Storage::Describe(engine::FieldVisitor& v) {
    v.Field("ingredientId", ingredientId);
}

ICanAddIngredient* ClickStorage::FindTaker() const {
    for (const auto& ref : targetList) {
        engine::Node* node = ref.Get();
        if (!node || !node->ActiveInHierarchy()) continue;
        auto* taker = node->GetComponent<ICanAddIngredient>();
        if (taker && taker->CanAdd(ingredientId)) return taker;
    }
    return nullptr;
}

bool ClickStorage::CanClick() {
    return FindTaker() != nullptr;
}

void ClickStorage::Click() {
    if (ingredientId <= 0) return;
    if (ICanAddIngredient* taker = FindTaker()) taker->AddIngredient(ingredientId);
}

void ClickStorage::Describe(engine::FieldVisitor& v) {
    Storage::Describe(v);
    v.Field("targetList", targetList);
}

void CrispBallStorage::OnStart() {
    if (GetNode()) GetNode()->SetActive(IngredientManager::Instance()->IsIngredientUnlock(ingredientId));
}

void CrispBallStorage::Click() {
    if (ingredientId <= 0) return;
    // The taker is looked up again for each ball: if the first target accepts four and then
    // refuses, balls five and six go to the next that can take them, or nowhere.
    for (int i = 0; i < kBallsPerTap; ++i)
        if (ICanAddIngredient* taker = FindTaker()) taker->AddIngredient(ingredientId);
}

Ingredient* DragStorage::GetIngredient() {
    auto* pools = IngredientPoolManager::Instance();
    return pools ? pools->Get(ingredientId, GetNode()) : nullptr;
}

bool StoragePlace::CanAdd(int32_t id) {
    return id == ingredientId && GetFreePlaceTrans() != nullptr;
}

void StoragePlace::AddIngredient(int32_t id) {
    if (!CanAdd(id)) return;
    if (auto* pools = IngredientPoolManager::Instance()) pools->Get(id, GetFreePlaceTrans());
}

// An unset place counts as neither free nor full: of four entries, one unset and one with a child,
// the result is 2.
int32_t StoragePlace::GetFreePlaceCount() const {
    int32_t count = 0;
    for (const auto& ref : placeTransList)
        if (engine::Node* place = ref.Get(); place && place->ChildCount() == 0) ++count;
    return count;
}

engine::Node* StoragePlace::GetFreePlaceTrans() const {
    for (const auto& ref : placeTransList)
        if (engine::Node* place = ref.Get(); place && place->ChildCount() == 0) return place;
    return nullptr;
}

void StoragePlace::Describe(engine::FieldVisitor& v) {
    v.Field("ingredientId", ingredientId);
    v.Field("placeTransList", placeTransList);
}

}  // namespace Chaatara::Game
