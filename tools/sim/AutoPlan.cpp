/*
 * Works out what the automatic player could buy next, from the loaded scene, the config tables and
 * the saved levels. ReadKitchenPieces needs the cooking scene, and its result is handed back later
 * to UpgradeChoices, which can then run on other screens. UpgradeChoices and DecorationChoices
 * look up the level held now, take the price of the one after it and sort the offers cheapest
 * first. Nothing is kept between calls, so a list is stale after a purchase and has to be asked
 * for again. Without tables or a ManageManager the lists come back empty.
 */
#include "AutoPlan.h"

#include <algorithm>

#include "Script.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "game/config/Tables.h"
#include "game/cooking/Equipment.h"
#include "game/cooking/Storage.h"
#include "game/data/GameConstant.h"
#include "game/manage/ManageManager.h"
#include "game/manage/ManageSupport.h"

namespace sim {

namespace {

// The components of that type on the children of a scene node (each child's own or its subtree's first).
template <typename T>
std::vector<T*> ChildComponents(const char* path) {
    // Activity is not tested on the children, so a station that is hidden still counts. A child
    // adds one component at most, its own before one from its subtree.
    std::vector<T*> out;
    engine::Engine* e = engine::Engine::Current();
    engine::Node* parent = e ? FindSceneNode(*e, path) : nullptr;
    if (!parent) return out;
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        engine::Node* child = parent->Child(i);
        T* c = child->GetComponent<T>();
        if (!c) c = child->GetComponentInChildren<T>(true);
        if (c) out.push_back(c);
    }
    return out;
}

// The coins a consume group asks for: 0 for none, -1 when it asks for anything else.
int32_t CoinPrice(const cfg::Tables& tables, int32_t group) {
    // Callers must test for a negative result before comparing prices, since -1 would pass as the
    // cheapest offer. A group with coin entries of 100 and 50 gives 150; a single entry of another
    // item makes the whole group -1.
    if (group == 0) return 0;
    const cfg::ConsumeGroup* g = tables.TbConsumeGroup().GetOrDefault(group);
    if (!g || g->Items.empty()) return -1;
    int32_t coins = 0;
    for (const auto& item : g->Items) {
        if (item.Id != GameConstant::Prop::CoinID) return -1;
        coins += item.Count;
    }
    return coins;
}

// The coins and diamonds a consume group asks for; false when it asks for anything else.
bool CoinsAndDiamonds(const cfg::Tables& tables, int32_t group, int32_t& coins, int32_t& diamonds) {
    // Both sums start from zero here, whatever the caller passed in. On false they may hold part
    // of a price, so the caller has to drop them.
    coins = diamonds = 0;
    if (group == 0) return true;
    const cfg::ConsumeGroup* g = tables.TbConsumeGroup().GetOrDefault(group);
    if (!g || g->Items.empty()) return false;
    for (const auto& item : g->Items) {
        if (item.Id == GameConstant::Prop::CoinID)
            coins += item.Count;
        else if (item.Id == GameConstant::Prop::DiamondID)
            diamonds += item.Count;
        else
            return false;
    }
    return true;
}

}  // namespace

std::vector<DecorationUpgrade> DecorationChoices(const std::set<int32_t>& skip) {
    std::vector<DecorationUpgrade> out;
    const auto tables = Chaatara::Manage::CurrentTables();
    if (!tables || !Chaatara::Manage::ManageManager::HasInstance()) return out;
    const auto* manage = Chaatara::Manage::ManageManager::Instance();
    for (const cfg::Aroundings& row : tables->TbAroundings().DataList()) {
        if (skip.count(row.Id)) continue;
        // Levels.Consumes is read one place further on than the kitchen's Levels: at level 2 the
        // price of level 3 is Consumes[3], so the list needs at least four entries. A negative
        // level, a decoration at its top or a list that is too short gives no offer.
        const int32_t level = manage->GetAroundingsLevel(row.Id);
        // The entry at index L is what reaching level L costs.
        if (level < 0 || level >= row.TopLevel() ||
            level + 1 >= static_cast<int32_t>(row.Levels.Consumes.size()))
            continue;
        // The two zeros are filled in through the references passed to CoinsAndDiamonds. The offer
        // is added only after that succeeds, so a partial price never reaches the list.
        DecorationUpgrade u{row.Id, level + 1, 0, 0};
        if (!CoinsAndDiamonds(*tables, row.Levels.Consumes[static_cast<size_t>(level + 1)], u.coins,
                              u.diamonds))
            continue;
        out.push_back(u);
    }
    // Diamonds outweigh coins however large the coin price is: 900 coins without diamonds comes
    // before 10 coins and 1 diamond. The id settles ties, so the order does not depend on the
    // table.
    std::stable_sort(out.begin(), out.end(), [](const DecorationUpgrade& a, const DecorationUpgrade& b) {
        if (a.diamonds != b.diamonds) return a.diamonds < b.diamonds;
        if (a.coins != b.coins) return a.coins < b.coins;
        return a.id < b.id;
    });
    return out;
}

// AutoPlayer::Shop puts this name into the node path it taps, so it has to match the names of the
// list's rows exactly.
std::string Upgrade::RowName() const {
    return (kind == Kind::Equipment ? "Equipment" : "Ingredient") + std::to_string(id);
}

KitchenPieces ReadKitchenPieces() {
    KitchenPieces pieces;
    const auto tables = Chaatara::Manage::CurrentTables();
    if (!tables) return pieces;
    // Starts with what the storages hand out and grows by the output of each piece found to work.
    std::set<int32_t> supplied;
    for (const auto* storage : ChildComponents<Chaatara::Game::Storage>("Kitchen/Storages"))
        supplied.insert(storage->GetIngredientId());
    std::vector<const cfg::EquipmentInfo*> built;
    for (const auto* equipment : ChildComponents<Chaatara::Game::Equipment>("Kitchen/Stations"))
        if (const cfg::EquipmentInfo* row = tables->TbEquipment().GetOrDefault(equipment->GetId()))
            built.push_back(row);
    // A piece works once everything it takes is supplied; what it makes supplies others.
    for (bool grew = true; grew;) {
        // Passes repeat until one adds nothing, so the order of the stations does not matter. With
        // a storage of 1, a piece turning 2 into 3 listed before one turning 1 into 2 is passed
        // over at first and added in the second pass. Each further pass needs a new id in the set,
        // so the loop ends. Two pieces that can only feed each other are never added.
        grew = false;
        for (const cfg::EquipmentInfo* row : built) {
            if (pieces.equipment.count(row->Id)) continue;
            // A piece without inputs counts as fed at once, because all_of is true for an empty
            // list.
            const bool fed = std::all_of(row->InputIds.begin(), row->InputIds.end(),
                                         [&supplied](int32_t id) { return supplied.count(id) > 0; });
            if (!fed) continue;
            pieces.equipment.insert(row->Id);
            // An output of 0 stands for no product and must not count as a supply.
            if (row->OutputId) supplied.insert(row->OutputId);
            grew = true;
        }
    }
    // A storage's goods that go into a dish are pieces too (crisp balls and their sauces), locked or not.
    for (int32_t id : supplied)
        for (const cfg::FoodInfo& food : tables->TbFood().DataList())
            if (std::count(food.IngredientIds.begin(), food.IngredientIds.end(), id) &&
                tables->TbIngredient().GetOrDefault(id))
                pieces.ingredients.insert(id);
    // Pieces that never got all their inputs are left out, and so are ids without a row in the
    // ingredient table, as they have no levels to buy.
    for (const cfg::EquipmentInfo* row : built) {
        if (!pieces.equipment.count(row->Id)) continue;
        for (int32_t id : row->InputIds)
            if (tables->TbIngredient().GetOrDefault(id)) pieces.ingredients.insert(id);
        if (row->OutputId && tables->TbIngredient().GetOrDefault(row->OutputId))
            pieces.ingredients.insert(row->OutputId);
    }
    return pieces;
}

// The -1 without a manager works for both uses: UpgradeChoices drops negative levels, and a check
// whether a purchase went through sees a level that was not reached.
int32_t CurrentLevel(Upgrade::Kind kind, int32_t id) {
    if (!Chaatara::Manage::ManageManager::HasInstance()) return -1;
    const auto* manage = Chaatara::Manage::ManageManager::Instance();
    return kind == Upgrade::Kind::Equipment ? manage->GetEquipmentLevel(id) : manage->GetIngredientLevel(id);
}

std::vector<Upgrade> UpgradeChoices(const KitchenPieces& pieces,
                                    const std::set<std::pair<int, int32_t>>& skip) {
    std::vector<Upgrade> out;
    const auto tables = Chaatara::Manage::CurrentTables();
    if (!tables || !Chaatara::Manage::ManageManager::HasInstance()) return out;
    auto consider = [&](Upgrade::Kind kind, int32_t id, const auto& levels) {
        // The kind is part of the key, so skipping equipment 5 leaves ingredient 5 on offer.
        if (skip.count({static_cast<int>(kind), id})) return;
        // With five entries, level 2 reads index 2 and offers level 3, while level 5 is the top
        // and offers nothing.
        const int32_t level = CurrentLevel(kind, id);
        // The entry at index `level` describes the next level.
        if (level < 0 || level >= static_cast<int32_t>(levels.size())) return;
        // A locked item that waits for a supplier (or, free, for its station) is not for sale yet.
        const cfg::ItemRef item{
            kind == Upgrade::Kind::Equipment ? cfg::ItemKind::Equipment : cfg::ItemKind::Ingredient, id};
        if (level == 0 && Chaatara::Manage::ManageManager::Instance()->WaitsFor(item)) return;
        const int32_t price = CoinPrice(*tables, levels[static_cast<size_t>(level)].UnlockConsume);
        // Drops prices that are not in coins alone. A free level has price 0 and stays.
        if (price < 0) return;
        out.push_back({kind, id, level + 1, price});
    };
    for (int32_t id : pieces.equipment)
        if (const cfg::EquipmentInfo* row = tables->TbEquipment().GetOrDefault(id))
            consider(Upgrade::Kind::Equipment, id, row->Levels);
    for (int32_t id : pieces.ingredients)
        if (const cfg::IngredientInfo* row = tables->TbIngredient().GetOrDefault(id))
            consider(Upgrade::Kind::Ingredient, id, row->Levels);
    // Free levels come first. A caller that takes the first offer it can pay for therefore gets
    // the cheapest one.
    std::stable_sort(out.begin(), out.end(), [](const Upgrade& a, const Upgrade& b) {
        if (a.price != b.price) return a.price < b.price;
        if (a.kind != b.kind) return a.kind == Upgrade::Kind::Equipment;
        return a.id < b.id;
    });
    return out;
}

}  // namespace sim
