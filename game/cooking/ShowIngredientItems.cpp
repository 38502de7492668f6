/*
 * Switches ingredient pictures on and off by id. Showing only ever adds pictures, so a container
 * that has been emptied must call HideAll before it shows a new set.
 */
#include "game/cooking/ShowIngredientItems.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Node.h"

namespace Chaatara::Game {

void ShowIngredientItem::Show() {
    if (engine::Node* go = IngredientGo.Get()) go->SetActive(true);
}

void ShowIngredientItem::Hide() {
    if (engine::Node* go = IngredientGo.Get()) go->SetActive(false);
}

void ShowIngredientItem::Describe(engine::FieldVisitor& v) {
    v.Field("Id", Id);
    v.Field("IngredientGo", IngredientGo);
}

void ShowIngredientItems::Refresh(const std::vector<int32_t>& ingredientIds) {
    for (int32_t id : ingredientIds) ShowIngredient(id);
}

void ShowIngredientItems::HideAll() {
    for (auto& item : IngredientItemList) item.Hide();
}

// The search doesn't stop at the first match, so one ingredient may have several pictures. An id
// without an item changes nothing.
void ShowIngredientItems::ShowIngredient(int32_t id) {
    for (auto& item : IngredientItemList)
        if (item.Id == id) item.Show();
}

void ShowIngredientItems::Describe(engine::FieldVisitor& v) {
    v.Field("IngredientItemList", IngredientItemList);
}

}  // namespace Chaatara::Game
