#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class FieldVisitor;
class Node;
}  // namespace engine

namespace Chaatara::Game {

// The picture of one ingredient lying in a container or pot.
struct ShowIngredientItem {
    int32_t Id = 0;
    engine::Ref<engine::Node> IngredientGo;
    void Show();
    void Hide();
    void Describe(engine::FieldVisitor& v);
};

// The pictures of the ingredients a container can hold.
struct ShowIngredientItems {
    std::vector<ShowIngredientItem> IngredientItemList;
    // Shows the pictures of every id of the list; others stay as they are.
    void Refresh(const std::vector<int32_t>& ingredientIds);
    void HideAll();
    // Shows every item of that id.
    void ShowIngredient(int32_t id);
    void Describe(engine::FieldVisitor& v);
};

}  // namespace Chaatara::Game
