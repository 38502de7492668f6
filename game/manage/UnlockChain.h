#pragma once
// What the kitchen must have unlocked before a dish can be made or an item
// can be unlocked, worked out from the tables (through cfg::UnlockGraph) and
// the levels of the moment:
// - a dish is servable when everything of its chain is unlocked: the item that
//   unlocks it, its ingredients, the equipment that outputs each of them, that
//   equipment's inputs and whatever supplies those, down to the raw goods of
//   the storages;
// - an ingredient or a piece of equipment can be unlocked when every paid item
//   it waits for is unlocked; items whose first level is free are looked
//   through, since they come along by themselves;
// - an item with a free first level unlocks by itself once what it waits for
//   is unlocked and something unlocked outputs or takes it.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/config/UnlockGraph.h"

namespace cfg {
class Tables;
}

namespace Chaatara::Manage {

// Whether an item is unlocked now (level above 0).
using IsUnlocked = std::function<bool(const cfg::ItemRef&)>;

class UnlockChain {
public:
    explicit UnlockChain(const cfg::Tables& tables);

    // Every item the dish needs that the tables hold, its gate first; empty
    // for a dish the tables do not know or that names no gate.
    const std::vector<cfg::ItemRef>& DishChain(int32_t foodId) const;
    // Every item of the dish's chain is unlocked. Whether the dish itself is
    // unlocked (its gate) is the food manager's question.
    bool IsDishServable(int32_t foodId, const IsUnlocked& unlocked) const;

    // The item's first level costs nothing (its ladder's first entry has no price).
    bool HasFreeFirstLevel(const cfg::ItemRef& item) const;

    // The locked paid items that must be bought before `item` can be
    // unlocked, in the graph's order; empty when it can be.
    std::vector<cfg::ItemRef> Missing(const cfg::ItemRef& item, const IsUnlocked& unlocked) const;

    // What a locked item waits for, first of all: the first item it is
    // missing, else (for an item with a free first level) the first locked
    // item that would output or take it. None when it waits for nothing.
    std::optional<cfg::ItemRef> WaitsFor(const cfg::ItemRef& item, const IsUnlocked& unlocked) const;

    // The locked items with a free first level that would unlock by
    // themselves now, each after what it waits for, in the graph's order.
    std::vector<cfg::ItemRef> FreeToUnlock(const IsUnlocked& unlocked) const;

    const cfg::UnlockGraph& Graph() const { return _graph; }

private:
    // Items that output `item` (an ingredient) or take it in, and gates of dishes made with it.
    std::vector<cfg::ItemRef> Users(const cfg::ItemRef& item) const;

    const cfg::Tables& _tables;
    cfg::UnlockGraph _graph;
    std::vector<int32_t> _dishIds;
    std::vector<std::vector<cfg::ItemRef>> _dishChains;
};

}  // namespace Chaatara::Manage
