#pragma once

// What must be unlocked before an ingredient or a piece of equipment can be
// unlocked, derived from the tables alone:
// - a piece of equipment waits for whatever supplies its inputs: the
//   equipment that produces an input, or, for raw goods, the ingredient;
// - a product waits for the equipment that produces it;
// - the item that unlocks a dish (its EquipmentId, else its IngredientId)
//   also waits for the suppliers of every ingredient of the dish.
// An upgrade screen that unlocks an item (level 0 to 1) only after its
// prerequisites keeps every unlocked dish servable; a new save must start
// with the same property.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cfg {

class Tables;
struct FoodInfo;

enum class ItemKind { Ingredient, Equipment };

struct ItemRef {
    ItemKind Kind = ItemKind::Ingredient;
    int32_t Id = 0;

    friend bool operator==(const ItemRef&, const ItemRef&) = default;
};

// "equipment 1004" / "ingredient 100013".
std::string Describe(const ItemRef& item);

class UnlockGraph {
public:
    explicit UnlockGraph(const Tables& tables);

    // Every equipment row, then every ingredient row, in file order.
    const std::vector<ItemRef>& Items() const { return _items; }

    // The direct prerequisites of `item` (empty for an unknown item).
    const std::vector<ItemRef>& Prerequisites(const ItemRef& item) const;

    // Equipment whose output is `ingredientId` and which does not also take
    // it in (a grill that cooks skewers does not supply them).
    std::vector<int32_t> Producers(int32_t ingredientId) const;

    // What supplies `ingredientId`: its producers, or the ingredient itself
    // when nothing produces it.
    std::vector<ItemRef> Sources(int32_t ingredientId) const;

    // The item whose unlock unlocks the dish, or none when the dish names
    // neither an equipment nor an ingredient.
    static std::optional<ItemRef> Gate(const FoodInfo& food);

    // The items in an order where every prerequisite comes first. Items on
    // a cycle of prerequisites are left out and listed by Cycle().
    const std::vector<ItemRef>& Order() const { return _order; }
    const std::vector<ItemRef>& Cycle() const { return _cycle; }

    // The prerequisites of `item`, direct and indirect.
    std::vector<ItemRef> Closure(const ItemRef& item) const;

private:
    size_t IndexOf(const ItemRef& item) const;

    const Tables& _tables;
    std::vector<ItemRef> _items;
    std::vector<std::vector<ItemRef>> _prerequisites;
    std::vector<ItemRef> _order;
    std::vector<ItemRef> _cycle;
};

}  // namespace cfg
