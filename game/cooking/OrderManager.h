#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/Singleton.h"
#include "game/config/Tables.h"
#include "game/cooking/DayRandom.h"
#include "game/cooking/Order.h"
#include "game/manage/UnlockChain.h"

namespace Chaatara::Game {

// Composes the customers' orders: one curry and at most two other dishes,
// drawn by each dish's chance at its level, pushed up or down while the
// running average of the day's orders is outside the band set by the prices
// of the unlocked ingredients.
class OrderManager : public Orlenta::Singleton<OrderManager> {
public:
    // Takes TbFood, starts the running average afresh and sets the band.
    void Init() override;
    Order GenerateOrder();
    // The next order made is exactly these dishes (id, servings), once.
    void SetFixedOrder(std::vector<std::pair<int32_t, int32_t>> foods) { _fixedOrder = std::move(foods); }
    bool HasFixedOrder() const { return !_fixedOrder.empty(); }
    // Zeroes the count and the sum of the orders made.
    void Reset();
    // Sum of the orders' values over their count; 0 before the first order.
    float CalculateAveragePrice() const;
    void CalculateAveragePriceRange();
    void AddCurry(Order& order);
    void AddSnack(Order& order, bool isBalance, bool needGreater);

    // A dish is offered when it is unlocked and everything of its chain is
    // (see Manage::UnlockChain): no customer asks for what cannot be made.
    bool IsFoodOffered(int32_t foodId) const;
    // The most dishes in one order, the curry included (the menu board's
    // level); 0 without level data.
    int32_t Capacity() const;

    // The chance of a dish at its current level: 0 without a level, and 0
    // with an error line for a level its ProbabilityMap lacks.
    float GetFoodProbability(const cfg::FoodInfo& food) const;

    // The random stream the draws come from: the day's while a day runs,
    // else this manager's own.
    DayRandom& Random();

    int32_t GenCount() const { return _genCount; }
    int32_t GenTotalPrice() const { return _genTotalPrice; }
    float AverageMinPrice() const { return _averageMinPrice; }
    float AverageMaxPrice() const { return _averageMaxPrice; }
    const std::vector<int32_t>& SnackFoods() const { return _snackFoods; }

private:
    std::shared_ptr<const cfg::Tables> _tables;
    std::unique_ptr<Manage::UnlockChain> _chain;
    const cfg::game::TbFood* _foodTable = nullptr;
    std::vector<int32_t> _curryFoods{1001, 1002, 1003};
    std::vector<int32_t> _snackFoods{1004, 1005, 1006, 1007};
    int32_t _genCount = 0;
    int32_t _genTotalPrice = 0;
    float _averageMinPrice = 0.0f;
    float _averageMaxPrice = 0.0f;
    DayRandom _ownRandom;
    std::vector<std::pair<int32_t, int32_t>> _fixedOrder;
};

}  // namespace Chaatara::Game
