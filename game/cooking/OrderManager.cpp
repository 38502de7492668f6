/*
 * Composes an order from a curry and some snacks, unless a fixed order is waiting, and steers the
 * mix by price. GenerateOrder compares the average value of the orders made so far with a band
 * derived from ingredient prices, and the result picks one of AddSnack's three ways of choosing.
 * Every order made, fixed ones included, enters the count and sum that steer the next. Init must
 * run first, since it loads the tables and sets the band.
 */
#include "game/cooking/OrderManager.h"

#include <algorithm>
#include <set>

#include "framework/GameLogger.h"
#include "framework/TableManager.h"
#include "game/cooking/FoodManager.h"
#include "game/cooking/GameController.h"
#include "game/cooking/KitchenLevels.h"
#include "game/manage/LevelManager.h"

namespace Chaatara::Game {

namespace {
constexpr int32_t kMeatSaucepan = 1005;
// Other dishes in an order without a menu board's say.
constexpr int32_t kOtherDishes = 2;
}  // namespace

void OrderManager::Init() {
    _tables = Orlenta::TableManager::Instance()->Tables();
    _foodTable = _tables ? &_tables->TbFood() : nullptr;
    _chain = _tables ? std::make_unique<Manage::UnlockChain>(*_tables) : nullptr;
    // AddSnack shuffles this list in place, so the starting order is restored here.
    _snackFoods = {1004, 1005, 1006, 1007};
    _fixedOrder.clear();
    Reset();
    CalculateAveragePriceRange();
}

void OrderManager::Reset() {
    _genCount = 0;
    _genTotalPrice = 0;
}

DayRandom& OrderManager::Random() {
    if (GameController* controller = GameController::Current()) return controller->Random();
    return _ownRandom;
}

float OrderManager::CalculateAveragePrice() const {
    if (_genCount <= 0) return 0.0f;
    return static_cast<float>(_genTotalPrice) / static_cast<float>(_genCount);
}

void OrderManager::CalculateAveragePriceRange() {
    std::set<int32_t> seen;
    std::vector<int32_t> ingredients;
    if (_foodTable)
        for (const cfg::FoodInfo& row : _foodTable->DataList()) {
            if (!IsFoodOffered(row.Id)) continue;
            // An ingredient shared by several offered dishes is counted once.
            for (int32_t id : row.IngredientIds)
                if (seen.insert(id).second) ingredients.push_back(id);
        }
    const KitchenLevels& kitchen = KitchenLevels::Current();
    int32_t sum = 0;
    for (int32_t id : ingredients) sum += kitchen.IngredientPrice(id);
    // Prices 4, 6 and 10 sum to 20 and give the band 19 to 25, which stays until this runs again.
    _averageMinPrice = static_cast<float>(sum - 1);
    _averageMaxPrice = static_cast<float>(sum + 5);
}

Order OrderManager::GenerateOrder() {
    Order order;
    if (!_fixedOrder.empty()) {
        // Fixed dishes skip the unlock check, but still go through AddFood's checks.
        for (const auto& [dish, servings] : _fixedOrder) order.AddFood(dish, servings);
        _fixedOrder.clear();
    } else if (_genCount > 0) {
        const float avg = CalculateAveragePrice();
        Orlenta::GameLogger::Log("[Order]:average: {0} min: {1} max:{2}", avg, _averageMinPrice,
                                 _averageMaxPrice);
        AddCurry(order);
        // With a band of 19 to 25, an average of 15 takes the needGreater way, 30 the opposite one
        // and 22 the balanced one; the edges themselves count as balanced.
        if (avg < _averageMinPrice)
            AddSnack(order, false, true);
        else if (avg > _averageMaxPrice)
            AddSnack(order, false, false);
        else
            AddSnack(order, true, false);
    } else {
        // No running average before the first order: it is composed balanced.
        AddCurry(order);
        AddSnack(order, true, false);
    }
    order.RecordOriginFoodMap();
    _genCount += 1;
    _genTotalPrice += order.CalculatePrice();
    return order;
}

bool OrderManager::IsFoodOffered(int32_t foodId) const {
    if (!FoodManager::Instance()->IsFoodUnlock(foodId)) return false;
    // Without tables there is no chain to ask, and the dish's own unlock decides.
    if (!_chain) return true;
    const KitchenLevels& kitchen = KitchenLevels::Current();
    return _chain->IsDishServable(foodId, [&kitchen](const cfg::ItemRef& item) {
        return item.Kind == cfg::ItemKind::Equipment ? kitchen.IsEquipmentUnlock(item.Id)
                                                     : kitchen.IsIngredientUnlock(item.Id);
    });
}

int32_t OrderManager::Capacity() const {
    return LevelManager::HasInstance() ? LevelManager::Instance()->OrderCapacity() : 0;
}

void OrderManager::AddCurry(Order& order) {
    // The curry is drawn among those whose chains are there: vegetable alone
    // (without a draw) until the meat curries can be cooked.
    std::vector<int32_t> offered;
    for (int32_t dish : _curryFoods)
        if (IsFoodOffered(dish)) offered.push_back(dish);
    // With no curry on offer the order is left to the snacks alone.
    if (offered.empty()) return;
    int32_t dish = offered.front();
    if (offered.size() > 1)
        dish = offered[static_cast<size_t>(Random().Range(0, static_cast<int>(offered.size())))];
    order.AddFood(dish, 1);
}

float OrderManager::GetFoodProbability(const cfg::FoodInfo& food) const {
    const KitchenLevels& kitchen = KitchenLevels::Current();
    int32_t level = 0;
    // The equipment's level decides when the dish names both.
    if (food.EquipmentId >= 1)
        level = kitchen.EquipmentLevel(food.EquipmentId);
    else if (food.IngredientId >= 1)
        level = kitchen.IngredientLevel(food.IngredientId);
    else
        return 0.0f;
    if (const float* chance = food.FindChance(level)) return *chance;
    Orlenta::GameLogger::LogError("[Order]: dish {0} has no chance for level {1}", food.Id, level);
    return 0.0f;
}

void OrderManager::AddSnack(Order& order, bool isBalance, bool needGreater) {
    DayRandom& random = Random();
    // Shuffled so that the limit on picks does not favour the same dishes each time.
    random.Shuffle(_snackFoods);
    // Fixed for the whole loop, while the order's own average moves as dishes are added.
    const float running = CalculateAveragePrice();
    // The menu board sets how many dishes an order holds, the curry one of them.
    const int32_t capacity = Capacity();
    // A capacity of 3 leaves room for two snacks beside the curry, a capacity of 1 for none.
    const int32_t maxPicks = capacity > 0 ? capacity - 1 : kOtherDishes;
    int32_t picks = 0;
    auto add = [&](int32_t dish) {
        // The upper end is exclusive, as in AddCurry's index draw, so a pick asks for 1 or 2
        // servings.
        order.AddFood(dish, random.Range(1, 3));
        picks += 1;
    };
    for (int32_t dish : _snackFoods) {
        const cfg::FoodInfo* food = _foodTable ? _foodTable->GetOrDefault(dish) : nullptr;
        if (picks >= maxPicks) break;
        if (food && IsFoodOffered(dish)) {
            const float p = GetFoodProbability(*food);
            if (isBalance) {
                if (random.Value() < p) add(dish);
            } else if (needGreater) {
                // Below the running average the dish goes in without a draw; otherwise its chance
                // decides as usual.
                if (order.CalculateAveragePrice() < running)
                    add(dish);
                else if (random.Value() < p)
                    add(dish);
            } else {
                // An order that has reached the running average gets no further snacks.
                if (order.CalculateAveragePrice() >= running) break;
                if (random.Value() < p) add(dish);
            }
        }
        if (picks >= maxPicks) break;
    }
}

}  // namespace Chaatara::Game
