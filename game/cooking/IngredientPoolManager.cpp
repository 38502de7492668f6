/*
 * Lends out ingredient objects from one pool per ingredient id and takes them back. Get and
 * Recycle both reach the pool through PoolOf, which creates it on first use. A drop is bracketed
 * by BeginDrop and EndDrop: if the marked ingredient is recycled in between, its received
 * callbacks run once and EndDrop reports that.
 */
#include "game/cooking/IngredientPoolManager.h"

#include "engine/core/Node.h"
#include "framework/GameLogger.h"
#include "framework/PrefabPool.h"
#include "game/cooking/Ingredient.h"
#include "game/cooking/IngredientManager.h"
#include "game/cooking/TouchController.h"

namespace Chaatara::Game {

namespace {
// The asset is looked up only when no pool of that name exists yet. Null means the id has no asset
// to build one from.
std::shared_ptr<Orlenta::PrefabPool> PoolOf(int32_t ingredientId) {
    const std::string name = IngredientPoolManager::PoolName(ingredientId);
    if (auto pool = Orlenta::PrefabPool::Get(name)) return pool;
    auto asset = IngredientManager::Instance()->GetIngredientAsset(ingredientId);
    if (!asset) return nullptr;
    return Orlenta::PrefabPool::Create(std::move(asset), name);
}
}  // namespace

Ingredient* IngredientPoolManager::Get(int32_t ingredientId, engine::Node* parent) {
    auto pool = PoolOf(ingredientId);
    if (!pool) return nullptr;
    engine::Node* go = pool->Get(parent ? parent : GetNode());
    if (!go) return nullptr;
    Ingredient* ingredient = go->GetComponent<Ingredient>();
    if (!ingredient) {
        Orlenta::GameLogger::LogError("Ingredient {0}: its template has no Ingredient component",
                                      ingredientId);
        // The object has already left the pool, so it goes back before the failure is reported to
        // the caller.
        pool->Recycle(go);
        return nullptr;
    }
    if (parent) ingredient->Init();
    return ingredient;
}

void IngredientPoolManager::Recycle(Ingredient* ingredient) {
    if (!ingredient || !ingredient->GetNode()) return;
    engine::Node* go = ingredient->GetNode();
    auto pool = PoolOf(ingredient->GetId());
    if (!pool) {
        engine::Destroy(go);
        return;
    }
    // The flag is set before the callbacks run, so a callback that recycles the same ingredient
    // again does not start them a second time.
    if (_dropping.Get() == ingredient && !_dropCallbacksRan) {
        _dropCallbacksRan = true;
        ingredient->TriggerReceivedCallback();
    }
    // A refused object is neither moved nor reset here.
    if (!pool->Recycle(go)) return;
    go->SetParent(GetNode(), false);
    ingredient->Reset();
    // A finger that still carries it lets go of it.
    if (auto* touches = TouchController::Instance()) touches->ForgetDragged(go);
}

void IngredientPoolManager::BeginDrop(Ingredient* ingredient) {
    _dropping = ingredient;
    _dropCallbacksRan = false;
}

bool IngredientPoolManager::EndDrop() {
    // Read before the clearing below, which would otherwise always make the answer false.
    const bool ran = _dropCallbacksRan;
    _dropping.Reset();
    _dropCallbacksRan = false;
    return ran;
}

void IngredientPoolManager::OnDestroy() {
    // The table is needed to list the ids. Pools are fetched with PrefabPool::Get, not PoolOf, so
    // none is created just to be destroyed.
    IngredientManager::Instance()->Init();
    if (const auto* table = IngredientManager::Instance()->IngredientTable()) {
        for (const auto& info : table->DataList())
            if (auto pool = Orlenta::PrefabPool::Get(PoolName(info.Id))) pool->Destroy();
    }
    Orlenta::SingletonDestroyMono<IngredientPoolManager>::OnDestroy();
}

}  // namespace Chaatara::Game
