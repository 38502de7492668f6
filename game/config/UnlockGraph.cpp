/*
 * Works out which equipment and ingredients must come before which, from equipment inputs,
 * ingredient producers and the items that gate dishes. The constructor lists the items, collects
 * direct prerequisites in a vector parallel to that list, then sorts the items into an order and a
 * remainder that cannot be ordered. Producers and Sources read the tables again on later calls, so
 * the tables must outlive the graph.
 */
#include "game/config/UnlockGraph.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/config/Tables.h"

namespace cfg {

namespace {

void AddUnique(std::vector<ItemRef>& list, const ItemRef& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

std::string Describe(const ItemRef& item) {
    return fmt::format("{} {}", item.Kind == ItemKind::Equipment ? "equipment" : "ingredient", item.Id);
}

UnlockGraph::UnlockGraph(const Tables& tables) : _tables(tables) {
    for (const EquipmentInfo& e : tables.TbEquipment().DataList())
        _items.push_back({ItemKind::Equipment, e.Id});
    for (const IngredientInfo& i : tables.TbIngredient().DataList())
        _items.push_back({ItemKind::Ingredient, i.Id});
    _prerequisites.resize(_items.size());

    // Leaves out the item itself, so that it never waits for itself through its own inputs or
    // dishes.
    auto addSources = [this](std::vector<ItemRef>& into, int32_t ingredientId, const ItemRef& self) {
        for (const ItemRef& source : Sources(ingredientId))
            if (!(source == self)) AddUnique(into, source);
    };

    for (size_t n = 0; n < _items.size(); ++n) {
        const ItemRef item = _items[n];
        std::vector<ItemRef>& pre = _prerequisites[n];
        if (item.Kind == ItemKind::Equipment) {
            for (int32_t input : tables.TbEquipment().Get(item.Id).InputIds) addSources(pre, input, item);
        } else {
            for (int32_t producer : Producers(item.Id)) AddUnique(pre, {ItemKind::Equipment, producer});
        }
    }
    // A dish puts the sources of all its ingredients ahead of the item that gates it.
    for (const FoodInfo& food : tables.TbFood().DataList()) {
        const std::optional<ItemRef> gate = Gate(food);
        if (!gate) continue;
        const size_t n = IndexOf(*gate);
        // A gate id that its table does not hold has no slot, so the dish adds nothing.
        if (n == _items.size()) continue;
        for (int32_t ingredient : food.IngredientIds) addSources(_prerequisites[n], ingredient, *gate);
    }

    // Kahn's order over the known items; what is left lies on a cycle.
    std::vector<int> waiting(_items.size(), 0);
    std::vector<std::vector<size_t>> dependants(_items.size());
    for (size_t n = 0; n < _items.size(); ++n)
        for (const ItemRef& p : _prerequisites[n]) {
            const size_t m = IndexOf(p);
            // A prerequisite outside the list could never be placed; counting it would keep the
            // item waiting for good.
            if (m == _items.size()) continue;
            ++waiting[n];
            dependants[m].push_back(n);
        }
    std::vector<bool> placed(_items.size(), false);
    bool progress = true;
    while (progress) {
        progress = false;
        // Counts drop during the pass: if item 1 needs item 0, both are placed in the first pass,
        // but if item 0 needs item 1, item 0 has to wait for the second.
        for (size_t n = 0; n < _items.size(); ++n) {
            if (placed[n] || waiting[n] != 0) continue;
            placed[n] = true;
            progress = true;
            _order.push_back(_items[n]);
            for (size_t d : dependants[n]) --waiting[d];
        }
    }
    // Besides the items on a cycle, this takes in those that depend on one, as their count never
    // reaches zero either.
    for (size_t n = 0; n < _items.size(); ++n)
        if (!placed[n]) _cycle.push_back(_items[n]);
}

// Returns the item count when the item is unknown; callers must test for that before indexing.
size_t UnlockGraph::IndexOf(const ItemRef& item) const {
    return static_cast<size_t>(std::find(_items.begin(), _items.end(), item) - _items.begin());
}

const std::vector<ItemRef>& UnlockGraph::Prerequisites(const ItemRef& item) const {
    // Static, so the reference returned for an unknown item stays valid after the call.
    static const std::vector<ItemRef> kNone;
    const size_t n = IndexOf(item);
    return n == _items.size() ? kNone : _prerequisites[n];
}

std::vector<int32_t> UnlockGraph::Producers(int32_t ingredientId) const {
    std::vector<int32_t> out;
    for (const EquipmentInfo& e : _tables.TbEquipment().DataList()) {
        if (e.OutputId != ingredientId) continue;
        // Equipment that also consumes the ingredient does not count as making it: output 5 with 5
        // among the inputs is skipped.
        if (std::find(e.InputIds.begin(), e.InputIds.end(), ingredientId) != e.InputIds.end()) continue;
        out.push_back(e.Id);
    }
    return out;
}

// Producers stand in for the ingredient. It is its own source only when no equipment makes it and
// the ingredient table holds it; otherwise, without producers, the list is empty.
std::vector<ItemRef> UnlockGraph::Sources(int32_t ingredientId) const {
    std::vector<ItemRef> out;
    for (int32_t producer : Producers(ingredientId)) out.push_back({ItemKind::Equipment, producer});
    if (out.empty() && _tables.TbIngredient().GetOrDefault(ingredientId))
        out.push_back({ItemKind::Ingredient, ingredientId});
    return out;
}

// Equipment wins when both ids are set; ids below 1 count as unset.
std::optional<ItemRef> UnlockGraph::Gate(const FoodInfo& food) {
    if (food.EquipmentId >= 1) return ItemRef{ItemKind::Equipment, food.EquipmentId};
    if (food.IngredientId >= 1) return ItemRef{ItemKind::Ingredient, food.IngredientId};
    return std::nullopt;
}

// Walks the prerequisites depth first. Skipping items already in the output ends the walk on a
// cycle, and the starting item is left out even if a cycle leads back to it.
std::vector<ItemRef> UnlockGraph::Closure(const ItemRef& item) const {
    std::vector<ItemRef> out;
    std::vector<ItemRef> stack = Prerequisites(item);
    while (!stack.empty()) {
        const ItemRef next = stack.back();
        stack.pop_back();
        if (next == item || std::find(out.begin(), out.end(), next) != out.end()) continue;
        out.push_back(next);
        for (const ItemRef& p : Prerequisites(next)) stack.push_back(p);
    }
    return out;
}

}  // namespace cfg
