#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace engine {
class Node;
}

namespace Chaatara::Game {

// One customer's order: dish id -> servings still wanted, and the coins the
// dishes handed over have brought. A dish occurs at most twice, crisp balls
// (both sauces together) at most twice.
class Order {
public:
    using ReceiveCallback = std::function<void(int32_t foodId)>;

    // Adds `num` servings: crisp balls beyond two in all are refused; a dish
    // already present stops at 2. False when nothing was added.
    bool AddFood(int32_t foodId, int32_t num);
    void RemoveFood(int32_t foodId);
    // Keeps a copy of the servings as composed.
    void RecordOriginFoodMap() { _originFoodMaps = _foodMaps; }
    // The object is a dish whose id is still wanted.
    bool CanReceive(engine::Node* obj) const;
    // One serving of the object's dish: the count falls, its current price is
    // added to the coins, the dish is told it was taken, then the callbacks
    // run with its id.
    void ReceiveFood(engine::Node* obj);
    int32_t GetCoins() const { return _getCoins; }
    bool IsCompleted() const;
    // Dish price times servings wanted, summed.
    int32_t CalculatePrice() const;
    // CalculatePrice over the servings wanted; 0 for an empty order.
    float CalculateAveragePrice() const;
    const std::map<int32_t, int32_t>& GetFoodMaps() const { return _foodMaps; }
    const std::map<int32_t, int32_t>& GetOriginFoodMaps() const { return _originFoodMaps; }
    // Chains `callback` after those set before.
    void SetReceiveFoodCallback(ReceiveCallback callback);
    // Servings of both crisp balls together.
    int32_t GetCrispNum() const;
    // The dish ids in the order they were first added (the bubble's order).
    const std::vector<int32_t>& GetFoodOrder() const { return _foodOrder; }

private:
    std::map<int32_t, int32_t> _originFoodMaps;
    std::map<int32_t, int32_t> _foodMaps;
    int32_t _getCoins = 0;
    std::vector<ReceiveCallback> _receiveFoodCallback;
    std::vector<int32_t> _foodOrder;
};

}  // namespace Chaatara::Game
