/*
 * Carries an ingredient object through its life: Init records where it belongs and what it is,
 * Back or a tap moves it on, and Reset clears it for reuse. Other objects hook in through two
 * callback chains, one run on return and one on being received. The drag and click kinds build on
 * this base, adding a drag flag and a search for equipment that accepts the ingredient.
 */
#include "game/cooking/Ingredient.h"

#include <fmt/format.h>

#include <utility>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "game/cooking/Equipment.h"
#include "game/cooking/EquipmentManager.h"
#include "game/cooking/IngredientManager.h"
#include "game/cooking/IngredientPoolManager.h"

namespace Chaatara::Game {

namespace {
// Runs a chain that a callback may clear or extend (an object recycled from
// its own callback): the chain is taken out first.
void RunChain(std::vector<std::function<void()>>& chain) {
    if (chain.empty()) return;
    std::vector<std::function<void()>> running;
    // After the swap a callback that registers another one grows the emptied member vector, not
    // the one being looped over, so the iteration stays valid.
    running.swap(chain);
    for (auto& callback : running)
        if (callback) callback();
    // Callbacks added while running stay for the next run.
    if (!chain.empty()) running.insert(running.end(), chain.begin(), chain.end());
    // Running does not use callbacks up. If A and B are set and B adds C, this run calls A and B,
    // and the chain then holds A, B, C.
    chain.swap(running);
}
}  // namespace

void Ingredient::Init() {
    // The parent is read at this moment, so the object must already be under its intended parent
    // when Init runs.
    RefreshOriginParent();
    _isBusy = false;
    const cfg::IngredientInfo* info = IngredientManager::Instance()->FindIngredient(id);
    // Without a table row the food flag and the price keep their earlier values.
    if (info) {
        _isFood = info->IsFood;
        price = IngredientManager::Instance()->GetIngredientPrice(id);
    }
}

void Ingredient::RefreshOriginParent() {
    originParentTrans = GetNode() ? GetNode()->Parent() : nullptr;
}

void Ingredient::ReturnToOrigin() {
    engine::Node* node = GetNode();
    if (!node) return;
    if (engine::Node* origin = originParentTrans.Get()) node->SetParent(origin, false);
    // Zeroed after the parent changes, so the position is relative to the origin. If the origin no
    // longer exists, the object is centred on its present parent instead.
    node->SetLocalPosition({0, 0, 0});
}

void Ingredient::RunBackCallbacks() {
    RunChain(_backCallback);
}

void Ingredient::RecycleSelf() {
    if (auto* pools = IngredientPoolManager::Instance()) pools->Recycle(this);
}

void Ingredient::Back() {
    // The move comes first, so back callbacks find the object already at its origin.
    ReturnToOrigin();
    RunBackCallbacks();
}

void Ingredient::SetBackCallback(std::function<void()> callback) {
    _backCallback.push_back(std::move(callback));
}

void Ingredient::SetReceivedCallback(std::function<void()> callback) {
    _receivedCallback.push_back(std::move(callback));
}

void Ingredient::TriggerReceivedCallback() {
    RunChain(_receivedCallback);
}

void Ingredient::Reset() {
    _backCallback.clear();
    _receivedCallback.clear();
}

int32_t Ingredient::CalculatePrice() {
    // Looks the price up again, so a level gained since Init counts here although the price field
    // still has the older value.
    return IngredientManager::Instance()->GetIngredientPrice(id);
}

std::string Ingredient::DebugState() const {
    return fmt::format("id={} busy={}", id, _isBusy ? "true" : "false");
}

void Ingredient::Describe(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("price", price);
    v.Field("originParentTrans", originParentTrans);
    v.Field("IsFood", _isFood);
    v.Field("IsBusy", _isBusy);
}

void DragIngredient::Reset() {
    Ingredient::Reset();
    // A flag left set would make CanDrag refuse the object after it is taken from the pool again.
    _isDragging = false;
}

void DragIngredient::Describe(engine::FieldVisitor& v) {
    Ingredient::Describe(v);
    v.Field("IsDragging", _isDragging);
}

void ClickIngredient::Click() {
    if (id <= 0) return;
    auto* manager = EquipmentManager::Instance();
    if (!manager) return;
    for (int32_t equipmentId : targetEquipmentIdList) {
        Equipment* equipment = nullptr;
        if (!manager->TryGetEquipment(equipmentId, equipment) || !equipment) continue;
        auto* taker = dynamic_cast<ICanAddIngredient*>(equipment);
        // Equipment that is absent from the scene, takes no ingredients or refuses this one is
        // passed over for the next id in the list. If none accepts, the object stays where it is.
        if (!taker || !taker->CanAdd(id)) continue;
        taker->AddIngredient(id);
        // Recycling comes last, once the id has been handed over, and the return keeps a second
        // machine from receiving the same ingredient.
        RecycleSelf();
        return;
    }
}

void ClickIngredient::Describe(engine::FieldVisitor& v) {
    Ingredient::Describe(v);
    v.Field("targetEquipmentIdList", targetEquipmentIdList);
}

}  // namespace Chaatara::Game
