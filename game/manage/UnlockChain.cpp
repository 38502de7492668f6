/*
 * Works out the dish chains once, from the tables alone, and answers unlock questions against a
 * predicate the caller passes in, so no player state is kept here. The constructor flattens what a
 * dish needs into one list, which DishChain and IsDishServable read. The other queries combine the
 * graph's closure and order with HasFreeFirstLevel: Missing feeds WaitsFor, and Users tells
 * WaitsFor and FreeToUnlock which items a free one depends on.
 */
#include "game/manage/UnlockChain.h"

#include <algorithm>

#include "game/config/Tables.h"

namespace Chaatara::Manage {

namespace {

using cfg::ItemKind;
using cfg::ItemRef;

bool Contains(const std::vector<ItemRef>& list, const ItemRef& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool Takes(const cfg::EquipmentInfo& equipment, int32_t ingredientId) {
    return std::find(equipment.InputIds.begin(), equipment.InputIds.end(), ingredientId) !=
           equipment.InputIds.end();
}

}  // namespace

// The tables are kept by reference and must outlive this object. Chains are not rebuilt, so
// changed tables need a new UnlockChain.
UnlockChain::UnlockChain(const cfg::Tables& tables) : _tables(tables), _graph(tables) {
    auto known = [&tables](const ItemRef& item) {
        return item.Kind == ItemKind::Equipment ? tables.TbEquipment().GetOrDefault(item.Id) != nullptr
                                                : tables.TbIngredient().GetOrDefault(item.Id) != nullptr;
    };
    for (const cfg::FoodInfo& food : tables.TbFood().DataList()) {
        std::vector<ItemRef> chain;
        std::vector<ItemRef> stack;
        if (const auto gate = cfg::UnlockGraph::Gate(food)) {
            stack.push_back(*gate);
            for (int32_t id : food.IngredientIds) stack.push_back({ItemKind::Ingredient, id});
        }
        std::reverse(stack.begin(), stack.end());  // the gate comes out first
        while (!stack.empty()) {
            const ItemRef item = stack.back();
            stack.pop_back();
            // An item's own needs are pushed only when it first joins the chain, so shared
            // supplies are listed once and a cycle in the tables still ends.
            if (Contains(chain, item) || !known(item)) continue;
            chain.push_back(item);
            // Equipment works on its inputs, so they belong to the chain
            // themselves, not only what supplies them.
            if (item.Kind == ItemKind::Equipment)
                for (int32_t input : tables.TbEquipment().Get(item.Id).InputIds)
                    stack.push_back({ItemKind::Ingredient, input});
            for (const ItemRef& before : _graph.Prerequisites(item)) stack.push_back(before);
        }
        // Both vectors grow together, even for an empty chain, because DishChain uses the index
        // found in one to read the other.
        _dishIds.push_back(food.Id);
        _dishChains.push_back(std::move(chain));
    }
}

const std::vector<ItemRef>& UnlockChain::DishChain(int32_t foodId) const {
    static const std::vector<ItemRef> kNone;
    const auto it = std::find(_dishIds.begin(), _dishIds.end(), foodId);
    return it == _dishIds.end() ? kNone : _dishChains[static_cast<size_t>(it - _dishIds.begin())];
}

bool UnlockChain::IsDishServable(int32_t foodId, const IsUnlocked& unlocked) const {
    const std::vector<ItemRef>& chain = DishChain(foodId);
    // all_of is true for an empty range, so a dish without a chain passes here.
    return std::all_of(chain.begin(), chain.end(), unlocked);
}

bool UnlockChain::HasFreeFirstLevel(const ItemRef& item) const {
    if (item.Kind == ItemKind::Equipment) {
        const cfg::EquipmentInfo* row = _tables.TbEquipment().GetOrDefault(item.Id);
        return row && !row->Levels.empty() && row->Levels.front().UnlockConsume == 0;
    }
    const cfg::IngredientInfo* row = _tables.TbIngredient().GetOrDefault(item.Id);
    return row && !row->Levels.empty() && row->Levels.front().UnlockConsume == 0;
}

std::vector<ItemRef> UnlockChain::Missing(const ItemRef& item, const IsUnlocked& unlocked) const {
    std::vector<ItemRef> missing;
    for (const ItemRef& before : _graph.Closure(item))
        if (!unlocked(before) && !HasFreeFirstLevel(before)) missing.push_back(before);
    // The graph's order puts what comes first first.
    const auto& order = _graph.Order();
    // Sorts by position in the graph's order; an item not found there compares as the end and goes
    // last.
    std::stable_sort(missing.begin(), missing.end(), [&order](const ItemRef& a, const ItemRef& b) {
        return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
    });
    return missing;
}

std::vector<ItemRef> UnlockChain::Users(const ItemRef& item) const {
    std::vector<ItemRef> users;
    if (item.Kind != ItemKind::Ingredient) return users;
    for (const cfg::EquipmentInfo& e : _tables.TbEquipment().DataList())
        if (e.OutputId == item.Id || Takes(e, item.Id)) users.push_back({ItemKind::Equipment, e.Id});
    for (const cfg::FoodInfo& food : _tables.TbFood().DataList()) {
        const auto gate = cfg::UnlockGraph::Gate(food);
        // Several dishes can share a gate, which is listed once. An item that gates a dish is not
        // its own user.
        if (!gate || *gate == item || Contains(users, *gate)) continue;
        if (std::find(food.IngredientIds.begin(), food.IngredientIds.end(), item.Id) !=
            food.IngredientIds.end())
            users.push_back(*gate);
    }
    return users;
}

std::optional<ItemRef> UnlockChain::WaitsFor(const ItemRef& item, const IsUnlocked& unlocked) const {
    if (unlocked(item)) return std::nullopt;
    const std::vector<ItemRef> missing = Missing(item, unlocked);
    if (!missing.empty()) return missing.front();
    // A paid item with nothing missing waits for its purchase alone, so there is no item to name.
    if (!HasFreeFirstLevel(item)) return std::nullopt;
    for (const ItemRef& user : Users(item))
        if (!unlocked(user)) return user;
    return std::nullopt;
}

std::vector<ItemRef> UnlockChain::FreeToUnlock(const IsUnlocked& unlocked) const {
    std::vector<ItemRef> added;
    // Counts items added during this call as unlocked, so one free unlock can bring on the next.
    auto now = [&](const ItemRef& item) { return unlocked(item) || Contains(added, item); };
    bool grew = true;
    // Repeats because an item passed over as unwanted can become wanted by one added later in the
    // same pass. If A precedes B and only B outputs A, the first pass can add B and the second A.
    // It ends because a pass must add an item to be followed by another, and added items are
    // skipped.
    while (grew) {
        grew = false;
        for (const ItemRef& item : _graph.Order()) {
            if (now(item) || !HasFreeFirstLevel(item)) continue;
            const std::vector<ItemRef> before = _graph.Closure(item);
            if (!std::all_of(before.begin(), before.end(), now)) continue;
            // Wanted: something unlocked outputs it, takes it in, or waits for it.
            bool wanted = false;
            for (const ItemRef& user : Users(item)) wanted = wanted || now(user);
            // Users is empty for equipment, so free equipment can be wanted only as a prerequisite
            // of something unlocked.
            for (const ItemRef& other : _graph.Items()) {
                if (wanted) break;
                if (now(other) && Contains(_graph.Prerequisites(other), item)) wanted = true;
            }
            if (!wanted) continue;
            added.push_back(item);
            grew = true;
        }
    }
    return added;
}

}  // namespace Chaatara::Manage
