/*
 * Keeps the list of ingredient ids a carried container holds and shows their pictures. An offered
 * object passes through CanReceive, which asks ContainerManager about the mix; Receive then stores
 * the id, redraws and gives the object to the pool. Init must run before Back, since it records
 * the parent to return to.
 */
#include "game/cooking/Container.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"
#include "game/cooking/ContainerManager.h"
#include "game/cooking/Ingredient.h"
#include "game/cooking/IngredientPoolManager.h"

namespace Chaatara::Game {

void Container::OnStart() {
    Init();
}

void Container::Init() {
    originParentTrans = GetNode() ? GetNode()->Parent() : nullptr;
    showIngredientItems.HideAll();
}

bool Container::CanReceive(engine::Node* obj) {
    Ingredient* ingredient = obj ? obj->GetComponent<Ingredient>() : nullptr;
    if (!ingredient) return false;
    const int32_t ingredientId = ingredient->GetId();
    // A repeat is refused here: holding 3 and 5, a second 5 fails before the table is asked.
    if (std::find(receiveIngredientIds.begin(), receiveIngredientIds.end(), ingredientId) !=
        receiveIngredientIds.end())
        return false;
    return ContainerManager::Instance()->IsCompatible(id, receiveIngredientIds, ingredientId);
}

bool Container::Receive(engine::Node* obj) {
    if (!CanReceive(obj)) return false;
    Ingredient* ingredient = obj->GetComponent<Ingredient>();
    receiveIngredientIds.push_back(ingredient->GetId());
    showIngredientItems.Refresh(receiveIngredientIds);
    // Recycled last, because the id has to be read while the ingredient is still ours.
    if (auto* pools = IngredientPoolManager::Instance()) pools->Recycle(ingredient);
    return true;
}

void Container::Back() {
    engine::Node* node = GetNode();
    if (!node) return;
    // If the original parent is gone, the node keeps its current parent and is only moved to that
    // parent's origin.
    if (engine::Node* origin = originParentTrans.Get()) node->SetParent(origin, false);
    node->SetLocalPosition({0, 0, 0});
}

void Container::Reset() {
    receiveIngredientIds.clear();
    showIngredientItems.HideAll();
}

std::string Container::DebugState() const {
    std::string ids;
    for (size_t i = 0; i < receiveIngredientIds.size(); ++i)
        ids += (i ? "," : "") + std::to_string(receiveIngredientIds[i]);
    return fmt::format("id={} ids=[{}]", id, ids);
}

void Container::Describe(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("receiveIngredientIds", receiveIngredientIds);
    v.Field("originParentTrans", originParentTrans);
    v.Field("showIngredientItems", showIngredientItems);
    v.Field("IsDragging", _isDragging);
}

}  // namespace Chaatara::Game
